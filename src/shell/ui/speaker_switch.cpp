/*
 * Shows a clickable speaker icon that mirrors the core's sound settings. Sync copies place,
 * visibility, tooltip and picture from the core into the label, and remembers the last state and
 * path so that the image is read again only when one of them changes. A left press runs Toggle,
 * which changes the core first and then calls Sync.
 */
#include "shell/ui/speaker_switch.h"

#include <QMouseEvent>
#include <QPixmap>

#include "base/file_io.h"
#include "config/paths.h"
#include "config/sounds.h"
#include "core/korva.h"
#include "platform/qt_controls.h"
#include "platform/twips.h"
#include "skins/ui/face_paint.h"
#include "themes/button_images.h"
#include "platform/widget_commands.h"

namespace korva {

namespace {

}  // namespace

SpeakerSwitch::SpeakerSwitch(Korva& k, QWidget* window) : QLabel(window), k_(k) {
  setObjectName(QStringLiteral("Sound"));
  setAlignment(Qt::AlignCenter);
  setScaledContents(true);
  setCursor(Qt::PointingHandCursor);
  Sync();
}

void SpeakerSwitch::Sync() {
  const SoundSettings& s = k_.config.sounds;
  const Control& place = k_.shell.layout.Sound;
  const QRect r = TwipsRect(place.Left, place.Top, place.Width, place.Height);
  if (geometry() != r) setGeometry(r);
  setVisible(s.SpeakerShown);
  // The sound-on or sound-off picture the button images chose.
  const std::string& path = SpeakerPicture(k_);
  // The members start as false and an empty path, which could match a real state; synced_ lets the
  // first call through.
  if (synced_ && shownOn_ == s.SoundOn && shownPicture_ == path) return;
  synced_ = true;
  shownOn_ = s.SoundOn;
  shownPicture_ = path;
  setToolTip(shownOn_ ? QStringLiteral("Sons") : QStringLiteral("Silence"));
  setPixmap(QPixmap::fromImage(ReadButtonPicture(path)));
}

// Korva.Sound.Click
void SpeakerSwitch::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) AfterHandler(this, [this] { Toggle(); });
}

void SpeakerSwitch::Toggle() {
  ToggleSound(k_);
  Sync();
}

}  // namespace korva
