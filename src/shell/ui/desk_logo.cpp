/*
 * Shows the mark as a label that copies its place, visibility and picture from the core. The
 * constructor calls Sync once, and the main window calls it again in frames where the face has
 * changed; a left press passes the theme menu command to AfterHandler.
 */
#include "shell/ui/desk_logo.h"

#include <QMouseEvent>
#include <QPixmap>

#include "base/file_io.h"
#include "config/paths.h"
#include "core/korva.h"
#include "platform/qt_controls.h"
#include "platform/twips.h"
#include "shell/look_shortcuts.h"
#include "skins/ui/face_paint.h"
#include "platform/widget_commands.h"

namespace korva {

DeskLogo::DeskLogo(Korva& k, QWidget* window) : QLabel(window), k_(k) {
  setObjectName(QStringLiteral("TIlogo"));
  setAlignment(Qt::AlignCenter);
  setScaledContents(true);
  setCursor(Qt::PointingHandCursor);
  setToolTip(QStringLiteral("Korva"));
  Sync();
}

void DeskLogo::Sync() {
  const Control& place = k_.shell.layout.TIlogo;
  const QRect r = TwipsRect(place.Left, place.Top, place.Width, place.Height);
  if (geometry() != r) setGeometry(r);
  setVisible(place.Visible);
  // The built-in mark or the look's own picture for it.
  const std::string& picture = k_.themes.pictures.TIlogo;
  // The picture is read again only when its name changes; synced_ forces the first read, as an
  // empty name would equal the initial shownPicture_.
  if (synced_ && picture == shownPicture_) return;
  synced_ = true;
  shownPicture_ = picture;
  setPixmap(QPixmap::fromImage(ReadButtonPicture(picture)));
}

// Korva.TIlogo.Click: the theme menu.
void DeskLogo::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) AfterHandler(this, [this] { ThemeLogoClick(k_); });
}

}  // namespace korva
