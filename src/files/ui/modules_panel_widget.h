// The panels of the module slot beside the calculator: the modules panel SSS_ML (the
// catalogue's options OML(0..15) with the help icon HelpSSL, the scroll arrows
// OMLupdown(0..1), OK_ML and the back / close button Picture13, or the plugged module's
// program list List2), the module parameters panel Params2 (the folder Text3 with the
// browse button Picture16, the sub-folders choice Option3, the catalogue List1 with the
// entry fields Text7, Text8, Text9 and the buttons Picture6, Picture15, Picture12,
// Picture14) and its folder chooser Picture17 (Label9, Dir1, Picture18, Picture19). They
// show the core's model (k.files.modules) and hand the clicks to files/module_catalogue.h.
#pragma once

#include <QObject>
#include <array>
#include <string>

class QEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace korva {

class Korva;
struct ModulesPanel;

class ModulesPanelWidget : public QObject {
  Q_OBJECT
 public:
  // Builds the panels, hidden, as children of window.
  ModulesPanelWidget(Korva& k, QWidget* window);

  // One of the three panels shows; all hidden, the window need not build them.
  static bool Shown(const Korva& k);

  // Follows the core now; the main window's frame calls it when the panels changed.
  void Sync();

  QFrame* modulesPanel() const { return sss_; }
  QRadioButton* option(int index) const { return options_[static_cast<std::size_t>(index)]; }
  QPushButton* helpButton() const { return help_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* scrollButton(int index) const { return scroll_[static_cast<std::size_t>(index)]; }
  QPushButton* backButton() const { return back_; }
  QListWidget* programList() const { return list2_; }

  QFrame* parametersPanel() const { return params_; }
  QListWidget* catalogue() const { return list1_; }
  QLineEdit* folderField() const { return text3_; }
  QLineEdit* numberField() const { return text7_; }
  QLineEdit* codeField() const { return text8_; }
  QLineEdit* titleField() const { return text9_; }
  QRadioButton* subfolders(int index) const { return option3_[static_cast<std::size_t>(index)]; }
  QPushButton* addButton() const { return add_; }
  QPushButton* deleteButton() const { return delete_; }

  QFrame* folderChooser() const { return chooser_; }
  QListWidget* folders() const { return dir1_; }

 protected:
  // A click on a panel's own background: the panel-colour buttons.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildModulesPanel(QWidget* window);
  void BuildParametersPanel(QWidget* window);
  void BuildFolderChooser(QWidget* window);
  QFrame* Panel(const char* name, QWidget* window);
  QPushButton* Button(const char* name, const QString& text, QWidget* parent, void (*action)(Korva&));
  QLineEdit* Field(const char* name, QWidget* parent, std::string ModulesPanel::*field);
  void Told();

  Korva& k_;
  QFrame* sss_ = nullptr;
  QLabel* sssTitle_ = nullptr;  // Lang10
  std::array<QRadioButton*, 16> options_{};
  QPushButton* help_ = nullptr;
  QPushButton* ok_ = nullptr;
  std::array<QPushButton*, 2> scroll_{};
  QPushButton* back_ = nullptr;
  QListWidget* list2_ = nullptr;

  QFrame* params_ = nullptr;
  QLabel* paramsTitle_ = nullptr;   // Lang9
  QLabel* folderLabel_ = nullptr;   // Lang2
  QLabel* subfolderLabel_ = nullptr;  // Lang8
  QLineEdit* text3_ = nullptr;
  std::array<QRadioButton*, 2> option3_{};
  QListWidget* list1_ = nullptr;
  QLabel* label13_ = nullptr;
  QLabel* label16_ = nullptr;
  QLineEdit* text7_ = nullptr;
  QLineEdit* text8_ = nullptr;
  QLineEdit* text9_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* delete_ = nullptr;

  QFrame* chooser_ = nullptr;
  QLabel* chooserTitle_ = nullptr;  // Lang13
  QLabel* label9_ = nullptr;
  QListWidget* dir1_ = nullptr;
};

}  // namespace korva
