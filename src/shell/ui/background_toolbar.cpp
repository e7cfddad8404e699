/*
 * Sets up a row of three tools, each joining a glyph and a command to its control in the core;
 * wallpaperButton() takes index 2, so the wallpaper tool must stay third.
 */
#include "shell/ui/background_toolbar.h"

#include "core/korva.h"
#include "docs/card_colours.h"
#include "themes/themes_chooser.h"

namespace korva {

BackgroundToolbar::BackgroundToolbar(Korva& k, QWidget* window)
    : ToolButtonRow(k, window,
                    {Tool{"Picture44", QStringLiteral("\u21BA"), ResetCardOrBackgroundColour, &k.shell.menus.Picture44},
                     Tool{"Picture45", QStringLiteral("\u25A0"), ChooseCardOrBackgroundColour, &k.shell.menus.Picture45},
                     Tool{"Picture48", QStringLiteral("\u25A6"), WallpaperButtonClick, &k.shell.menus.Picture48}}) {}

}  // namespace korva
