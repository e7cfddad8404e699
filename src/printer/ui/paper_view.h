// The printer's paper and buttons in the main window: the paper PC100 rising out of the
// printer picture line by line, and the ADV, STOP and CUT buttons on the printer. They show
// the core's paper (k.printer.paper) and hand the clicks to the core (printer/paper.h).
#pragma once

#include <QObject>
#include <QStringList>
#include <QWidget>

class QPushButton;

namespace korva {

class Korva;

// PC100: the strip of paper, drawn in the paper's font and colours; the printer picture
// stands in front of it.
class PaperLabel : public QWidget {
 public:
  PaperLabel(Korva& k, QWidget* parent);
  // The lines as painted last.
  const QStringList& lines() const { return lines_; }
  void Follow();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Korva& k_;
  QStringList lines_;
};

class PaperView : public QObject {
  Q_OBJECT
 public:
  // printer is the printer picture (Picture2): the paper is stacked behind it and placed
  // by it, the buttons on it.
  PaperView(Korva& k, QWidget* window, QWidget* printer);

  // Follows the core now; the main window's frame calls it when the paper or the face
  // changed.
  void Sync();

  PaperLabel* paper() const { return paper_; }
  QPushButton* advance() const { return adv_; }
  QPushButton* stop() const { return stop_; }
  QPushButton* cut() const { return cut_; }

 private:
  void ApplyFont();
  void Told();

  Korva& k_;
  QWidget* printer_;
  PaperLabel* paper_ = nullptr;
  QPushButton* adv_ = nullptr;   // I_Adv
  QPushButton* stop_ = nullptr;  // I_Stop
  QPushButton* cut_ = nullptr;   // I_Cut
  QString fontKey_;
};

}  // namespace korva
