// The documentation area's widgets: the help text TexteHlp, the page view ImageHlp (a
// QTextBrowser: it runs no scripts and loads only local files), the labels of the program
// card over the label strip Etiq, the buttons Picture21 (close), Picture51 (edit), Picture52
// (PDF), Picture54 (page), Picture59 (picture), the card toolbar's Picture46, Picture47 and
// Picture53, and the card-parameters panel Params3. Each is placed and shown as the core
// says (k.docs, k.skins, k.shell.layout) and forwards its clicks to docs/.
#pragma once

#include <QObject>
#include <array>
#include <memory>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTextBrowser;
class QWidget;

namespace korva {

class Korva;
class StackPlace;

class DocAreaView : public QObject {
  Q_OBJECT
 public:
  // Builds the card's labels over the label strip; the rest is built when some part of it
  // first shows, or when asked for.
  DocAreaView(Korva& k, QWidget* window);
  ~DocAreaView() override;
  // Some part of the area shows: the help text or page, a button, the card parameters.
  static bool Shown(const Korva& k);
  void Sync();
  QTextBrowser* pageView();

 private:
  void BuildArea();
  void MakeArea();
  void SyncArea();
  // The title and the key labels over the label strip.
  void SyncStrip();
  QPushButton* Button(const char* name, const QString& text, void (*action)(Korva&));
  void BuildParams3();
  // The card parameters' captions from their language lines.
  void SyncParams3Captions();
  void ConnectStrip();

  Korva& k_;
  QWidget* window_;
  std::unique_ptr<StackPlace> place_;
  QPlainTextEdit* texteHlp_ = nullptr;
  QTextBrowser* imageHlp_ = nullptr;
  QPushButton* picture21_ = nullptr;
  QPushButton* picture51_ = nullptr;
  QPushButton* picture52_ = nullptr;
  QPushButton* picture54_ = nullptr;
  QPushButton* picture59_ = nullptr;
  QPushButton* picture46_ = nullptr;
  QPushButton* picture47_ = nullptr;
  QPushButton* picture53_ = nullptr;
  QWidget* params3_ = nullptr;
  QWidget* frame14_ = nullptr;
  QWidget* frame15_ = nullptr;
  std::array<QRadioButton*, 6> options_{};  // Option10(0..1), Option11(0..1), Option12(0..1)
  std::array<QLabel*, 4> params3Labels_{};   // Lang(65), Lang(61), Lang(62), Lang(63)
  QWidget* etiq_ = nullptr;
  QLabel* labelPrg_ = nullptr;
  std::array<QLabel*, 10> labelEti_{};
  std::string shownPage_;
};

}  // namespace korva
