// The wait window EcranWait on screen: a borderless window, not in the task bar and never
// modal, 570 x 570 twips centred on the main window, its picture box Picture1 showing the
// frame the core names (shell/wait_window.h) over the background &H00FFC0C0&.
#pragma once

#include <QWidget>
#include <string>

class QLabel;

namespace korva {

class WaitWindow : public QWidget {
  Q_OBJECT
 public:
  explicit WaitWindow(QWidget* mainWindow);

  // Centres the window on the main window, as it is now.
  void CentreOn(const QWidget* mainWindow);
  // Shows the picture at path; "" or a picture that cannot be loaded shows the plain
  // background.
  void SetFrame(const std::string& path);

  QLabel* picture() const { return picture_; }

 private:
  QLabel* picture_ = nullptr;  // Picture1
};

}  // namespace korva
