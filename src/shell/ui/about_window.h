// The About content on screen: AboutPageView paints the core's About page model
// (shell/about.h) with its labels Lang(12), Label15, Lang(14), Label18 and the pictures
// Picture22 and Picture32; the parameters panel shows it as its page Fenetre(0), and the
// About window shows it alone when the main window is narrow.
#pragma once

#include <QDialog>
#include <QWidget>

#include "shell/about.h"

class QLabel;

namespace korva {

class Korva;

class AboutPageView : public QWidget {
  Q_OBJECT
 public:
  // The pictures are unpacked from the resource archive when the view is made.
  AboutPageView(Korva& k, QWidget* parent);

  // Paints the model; what did not change is left alone.
  void Show(const AboutPageModel& model);

 private:
  std::array<QLabel*, 4> labels_{};  // Lang(12), Label15, Lang(14), Label18
  AboutPageModel shown_;
  bool painted_ = false;
};

// About: modal, centred on the screen, with only a close box; it copies its texts and
// colours from the About page model when it opens and writes nothing.
class AboutWindow : public QDialog {
  Q_OBJECT
 public:
  AboutWindow(Korva& k, QWidget* parent);
};

}  // namespace korva
