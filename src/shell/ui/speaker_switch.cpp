#include "shell/ui/speaker_switch.h"

#include <QMouseEvent>
#include <QPixmap>

#include "base/file_io.h"
#include "config/paths.h"
#include "config/sounds.h"
#include "core/korva.h"
#include "platform/qt_controls.h"
#include "platform/twips.h"

namespace korva {

namespace {

constexpr const char* kOnPicture = "son_yes.ico";
constexpr const char* kOffPicture = "son_no.ico";

}  // namespace

SpeakerSwitch::SpeakerSwitch(Korva& k, QWidget* window) : QLabel(window), k_(k) {
  setObjectName(QStringLiteral("Sound"));
  setAlignment(Qt::AlignCenter);
  setScaledContents(true);
  setCursor(Qt::PointingHandCursor);
  ExtractPackagedResources(k_, kOnPicture);
  ExtractPackagedResources(k_, kOffPicture);
  Sync();
}

void SpeakerSwitch::Sync() {
  const SoundSettings& s = k_.config.sounds;
  const Control& place = k_.shell.layout.Sound;
  const QRect r = TwipsRect(place.Left, place.Top, place.Width, place.Height);
  if (geometry() != r) setGeometry(r);
  setVisible(s.SpeakerShown);
  if (synced_ && shownOn_ == s.SoundOn) return;
  synced_ = true;
  shownOn_ = s.SoundOn;
  setToolTip(shownOn_ ? QStringLiteral("Sons") : QStringLiteral("Silence"));
  const std::string path = JoinPath(k_.config.TempFolder, shownOn_ ? kOnPicture : kOffPicture);
  setPixmap(QPixmap(ToQString(ExistingFilePath(path))));
}

// Korva.Sound.Click
void SpeakerSwitch::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Toggle();
}

void SpeakerSwitch::Toggle() {
  ToggleSound(k_);
  Sync();
}

}  // namespace korva
