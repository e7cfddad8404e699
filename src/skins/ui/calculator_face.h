// The calculator face in the main window: the upper body with the display and the reader
// tab, the keyboard with the user-key covers, the 3rd key and the key frame, the card
// drawer with its caption and logo, the help icon, the program label strip and the printer
// picture beside the calculator. Every widget follows the core state it shows when the
// main window's frame says it changed.
#pragma once

#include <QObject>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/window_layout_state.h"
#include "skins/skins_state.h"
#include "skins/ui/face_control_view.h"
#include "skins/ui/face_paint.h"

class QCheckBox;
class QWidget;

namespace korva {

class Korva;
class DisplayWidget;
class KeyboardOverlayView;

class CalculatorFace : public QObject {
  Q_OBJECT
 public:
  // Builds the face's widgets as children of window.
  CalculatorFace(Korva& k, QWidget* window);
  ~CalculatorFace() override;

  // Follows the core now: the face and the display.
  void Sync();
  // Follows the skin's controls, the pointer and the key outline; with recheckPictures,
  // also the printer picture beside the calculator, and picture files are looked at
  // again, so one rewritten in place shows anew.
  void SyncFace(bool recheckPictures);
  // Follows the display model.
  void SyncDisplay();

  FaceControlView* upperBody() const { return picture1_; }
  // ImgCard2: the card strip picture on the face.
  FaceControlView* cardPicture() const { return cardView_; }
  FaceControlView* keyboard() const { return picture1c_; }
  FaceControlView* cardDrawer() const { return carte_; }
  QCheckBox* dataBox() const { return check1_; }
  DisplayWidget* display() const { return display_; }
  // Picture2: the printer picture beside the calculator.
  FaceControlView* printer() {
    SizePrinter();
    return picture2_;
  }
  // How much smaller than its picture the printer is shown (1: at its size).
  double printerScale() {
    SizePrinter();
    return printerScale_;
  }

 private:
  FaceControlView* Add(FaceViewKind kind, const FaceControl& control, const char* name, QWidget* parent);
  // Picture2's file: the configured printer picture, else the one unpacked with the
  // program; empty when neither exists.
  std::string PrinterPicturePath() const;
  void UpdatePrinterPicture();
  // The printer takes the size of its picture in the layout it was placed in. While the
  // window is built it waits for a picture still being read ahead until the printer is
  // first asked for (when the paper is placed), so that the picture is decoded meanwhile.
  void SizePrinter();
  void PrefetchShownPictures();
  // Mouse moves and presses on the keyboard, the user-key covers and the 3rd key go to the
  // key path; the keyboard shows the pointer the hit test chose.
  void ConnectKeyPath();
  void ConnectCardButtons();
  void ConnectModuleSlot();
  void UpdateModuleSlot();
  // The card view: the card strip picture ImgCard2 in the slot above the user keys, the
  // program's title LabelPrg2 and its key labels LabelEti(10..19) over it; the labels and
  // the card's cells press their user key.
  void ConnectCardView();
  void UpdateCardView();
  // Check1 follows the data box: place, caption, tick, colours.
  void SyncDataBox();
  void AfterPointer(bool pressed);

  Korva& k_;
  QWidget* window_;
  PictureStore pictures_;
  FaceControl background_control_;  // ImgFond over the whole window
  FaceControl printer_;             // Picture2: the printer picture beside the calculator
  FaceControl module_;              // the slot picture Module as shown
  FaceControl config2_;             // its parameters button Config2 as shown
  FaceControl label10_;             // the vertical module label Label10 as shown
  FaceControl imgCard2_;            // the card strip picture ImgCard2 as shown
  FaceControlView* cardView_ = nullptr;
  std::vector<FaceControlView*> faceLabels_;  // LabelEti(10..19)
  double printerScale_ = 1.0;
  std::optional<WindowLayout> printerLayout_;  // the printer waits to be sized in it
  bool building_ = true;                       // the constructor runs
  std::vector<FaceControlView*> views_;
  FaceControlView* picture1_ = nullptr;
  FaceControlView* picture1c_ = nullptr;
  KeyboardOverlayView* keyboardOverlay_ = nullptr;  // the texts over the keyboard picture
  FaceControlView* carte_ = nullptr;
  FaceControlView* picture4_ = nullptr;
  FaceControlView* picture2_ = nullptr;
  QCheckBox* check1_ = nullptr;  // the data box on the card drawer
  std::vector<FaceControlView*> covers_;  // CacheFonc(0..4)
  DisplayWidget* display_ = nullptr;
};

}  // namespace korva
