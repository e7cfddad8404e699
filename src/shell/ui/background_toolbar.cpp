#include "shell/ui/background_toolbar.h"

#include "core/korva.h"
#include "themes/themes_chooser.h"

namespace korva {
namespace {

// The background's own colour buttons come with the card colours.
void ResetBackgroundColour(Korva& k) { k.notBuilt.Record("ResetBackgroundColour"); }
void ChooseBackgroundColour(Korva& k) { k.notBuilt.Record("ChooseBackgroundColour"); }

}  // namespace

BackgroundToolbar::BackgroundToolbar(Korva& k, QWidget* window)
    : ToolButtonRow(k, window,
                    {Tool{"Picture44", QStringLiteral("\u21BA"), ResetBackgroundColour, &k.shell.menus.Picture44},
                     Tool{"Picture45", QStringLiteral("\u25A0"), ChooseBackgroundColour, &k.shell.menus.Picture45},
                     Tool{"Picture48", QStringLiteral("\u25A6"), WallpaperButtonClick, &k.shell.menus.Picture48}}) {}

}  // namespace korva
