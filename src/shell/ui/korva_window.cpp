#include "shell/ui/korva_window.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>

#include "platform/qt_host.h"
#include "platform/twips.h"
#include "program/ui/program_listing_panel.h"
#include "core/korva.h"
#include "skins/ui/calculator_face.h"

namespace korva {

KorvaWindow::KorvaWindow(Korva& calculator, QtHost& host, QWidget* parent)
    : QWidget(parent), calculator_(calculator), host_(host) {
  setObjectName(QStringLiteral("Korva"));
  setWindowTitle(QStringLiteral("Korva"));
  setFixedSize(TwipsSize(kDesignWidthTwips, kDesignHeightTwips));
  host_.Attach(&calculator_, this);
  face_ = new CalculatorFace(calculator_, this);
  listing_ = new ProgramListingPanel(calculator_, this);
  host_.RegisterPanel(QStringLiteral("Prog"), listing_->list());
  PlaceOnScreen();
}

void KorvaWindow::PlaceOnScreen() {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  move(area.left() + (area.width() - width()) / 2, area.top());
}

}  // namespace korva
