// Page 2 of the parameters panel: the four colour swatches Picture24, Picture31, Picture37,
// Picture38 with their resets Picture33, Picture34, Picture36, Picture39, the LED colour
// options Diod(0..3) with the labels Label6, Label7, Label11, the custom sets Combo8, the
// previews Aper(0..5) and the hint Lang(53). And the three panel-colour tool buttons
// Picture41..43 of the main window (PanelColourToolButtons below). Both show the core's model
// (k.config.colourPage, k.config.colourTools) and hand the clicks to config/panel_colours.h.
#pragma once

#include <QObject>
#include <QWidget>
#include <array>

#include "shell/ui/tool_button_row.h"

class QComboBox;
class QEvent;
class QLabel;
class QPushButton;
class QRadioButton;

namespace korva {

class Korva;

class ColourPage : public QWidget {
  Q_OBJECT
 public:
  ColourPage(Korva& k, QWidget* parent);

  // Follows the core now (after FillColourPage, or whenever the page's model changed).
  void Sync();

  QPushButton* swatch(int index) const { return swatches_[static_cast<std::size_t>(index)]; }
  QPushButton* resetButton(int index) const { return resets_[static_cast<std::size_t>(index)]; }
  QRadioButton* option(int index) const { return options_[static_cast<std::size_t>(index)]; }
  QComboBox* customSets() const { return combo8_; }
  QLabel* preview(int index) const { return previews_[static_cast<std::size_t>(index)]; }
  QLabel* hint() const { return hint_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Korva& k_;
  std::array<QPushButton*, 4> swatches_{};
  std::array<QPushButton*, 4> resets_{};
  std::array<QRadioButton*, 4> options_{};
  std::array<QLabel*, 3> optionLabels_{};
  std::array<QLabel*, 4> swatchCaptions_{};
  QComboBox* combo8_ = nullptr;
  std::array<QLabel*, 6> previews_{};
  QLabel* hint_ = nullptr;
  bool syncing_ = false;
};

// Picture41 (panel text colour), Picture42 (panel background colour), Picture43 (classic
// panel colours): small buttons of the main window, placed where the core says.
class PanelColourToolButtons : public ToolButtonRow {
 public:
  PanelColourToolButtons(Korva& k, QWidget* window);
};

}  // namespace korva
