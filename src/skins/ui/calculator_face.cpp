#include "skins/ui/calculator_face.h"

#include <QCheckBox>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "config/paths.h"
#include "files/module_catalogue.h"
#include "files/program_files.h"
#include "files/register_blocks_panel.h"
#include "keyboard/key_position.h"
#include "keyboard/keyboard_overlays.h"
#include "machine/ui/display_widget.h"
#include "platform/qt_controls.h"
#include "platform/twips.h"
#include "printer/ui/paper_view.h"
#include "core/korva.h"
#include "skins/face_design.h"
#include "skins/picture_file.h"
#include "skins/skin_values.h"
#include "skins/ui/face_control_view.h"
#include "skins/ui/keyboard_overlay_paint.h"
#include "platform/widget_commands.h"

namespace korva {

CalculatorFace::CalculatorFace(Korva& k, QWidget* window) : QObject(window), k_(k), window_(window) {
  EnsureFaceDesign(k_);
  SkinsState& s = k_.skins;
  pictures_.SetScaleRule([](const std::string& path) { return PictureScale(path); });
  // The pictures the first Sync reads at once are decoded (and drawn at the window's pixel
  // ratio) while the widgets are made.
  pictures_.Prefetch({PrinterPicturePath(), k_.themes.pictures.Module, k_.themes.pictures.Config2}, window_->devicePixelRatio());

  // Back to front: the window background, the printer, the card drawer (behind the
  // calculator, its rounded end showing at the right), the calculator, the help icon, the
  // label strip.
  Add(FaceViewKind::PictureBox, background_control_, "ImgFond", window_);
  picture2_ = Add(FaceViewKind::Image, printer_, "Picture2", window_);

  carte_ = Add(FaceViewKind::DrawnPanel, s.carte, "carte", window_);
  Add(FaceViewKind::Image, s.Image3, "Image3", carte_);
  Add(FaceViewKind::Label, s.Label12, "Label12", carte_);
  ConnectCardButtons();

  // carte.Click: the drawer slides out or back in.
  ConnectCommand(carte_, &FaceControlView::pointerPressed, this, [this](QPoint, Qt::MouseButton button, Qt::KeyboardModifiers) {
    if (button != Qt::LeftButton) return;
    CardDrawerClick(k_);
    AfterPointer(true);
  });

  picture1_ = Add(FaceViewKind::PictureBox, s.Picture1, "Picture1", window_);
  FaceControlView* carte2 = Add(FaceViewKind::DrawnPanel, s.carte2, "carte2", picture1_);
  // carte2.Click: the reader tab opens or closes the drawer.
  ConnectCommand(carte2, &FaceControlView::pointerPressed, this, [this](QPoint, Qt::MouseButton button, Qt::KeyboardModifiers) {
    if (button != Qt::LeftButton) return;
    CardSlotClick(k_);
    AfterPointer(true);
  });
  picture1c_ = Add(FaceViewKind::PictureBox, s.Picture1c, "Picture1c", picture1_);
  keyboardOverlay_ = new KeyboardOverlayView(k_, picture1c_);
  for (std::size_t i = 0; i < s.CacheFonc.size(); ++i) {
    const std::string name = "CacheFonc" + std::to_string(i);
    covers_.push_back(Add(FaceViewKind::PictureBox, s.CacheFonc[i], name.c_str(), picture1c_));
  }
  picture4_ = Add(FaceViewKind::PictureBox, s.Picture4, "Picture4", picture1c_);
  Add(FaceViewKind::Shape, s.carre, "carre", picture1c_);
  display_ = new DisplayWidget(k_, picture1_);
  display_->raise();
  // Image1.Click: a click on the display shows or hides the digit-position numbers.
  ConnectCommand(picture1_, &FaceControlView::pointerPressed, this, [this](QPoint twips, Qt::MouseButton button, Qt::KeyboardModifiers) {
    if (button != Qt::LeftButton || !OnDisplayCells(k_, twips.x(), twips.y())) return;
    ToggleDisplayPositionLabels(k_);
    AfterPointer(true);
  });

  ConnectModuleSlot();
  ConnectCardView();

  Add(FaceViewKind::PictureBox, s.Picture20, "Picture20", window_);
  Add(FaceViewKind::PictureBox, s.Etiq, "Etiq", window_);

  ConnectKeyPath();
  Sync();
  building_ = false;
}

CalculatorFace::~CalculatorFace() = default;

FaceControlView* CalculatorFace::Add(FaceViewKind kind, const FaceControl& control, const char* name, QWidget* parent) {
  const FaceControl* source = &control;
  auto* view = new FaceControlView(kind, [source]() -> const FaceControl& { return *source; }, pictures_, parent);
  view->setObjectName(QString::fromLatin1(name));
  views_.push_back(view);
  return view;
}

namespace {

// Buttons and modifier keys as the key path counts them.
int ButtonCode(Qt::MouseButtons buttons) {
  int code = 0;
  if (buttons & Qt::LeftButton) code |= kLeftButton;
  if (buttons & Qt::RightButton) code |= kRightButton;
  if (buttons & Qt::MiddleButton) code |= kMiddleButton;
  return code;
}

int ShiftCode(Qt::KeyboardModifiers modifiers) {
  int code = 0;
  if (modifiers & Qt::ShiftModifier) code |= 1;
  if (modifiers & Qt::ControlModifier) code |= 2;
  if (modifiers & Qt::AltModifier) code |= 4;
  return code;
}

Qt::CursorShape CursorOf(FacePointer pointer) {
  switch (pointer) {
    case FacePointer::Key: return Qt::PointingHandCursor;
    case FacePointer::NoDrop: return Qt::ForbiddenCursor;
    case FacePointer::Default: break;
  }
  return Qt::ArrowCursor;
}

}  // namespace

// Cde_Ouvrir and Cde_Enreg on the card drawer: the open and save dialogs; Check1 in its
// frame Frame3: the data registers with them.
void CalculatorFace::ConnectCardButtons() {
  // Frame3.Click and Check1.Click: a click on the box or around it ticks or unticks it.
  FaceControlView* frame3 = Add(FaceViewKind::PictureBox, k_.skins.Frame3, "Frame3", carte_);
  ConnectCommand(frame3, &FaceControlView::pointerPressed, this, [this](QPoint, Qt::MouseButton button, Qt::KeyboardModifiers) {
    if (button != Qt::LeftButton) return;
    ToggleCardDataBox(k_);
    AfterPointer(true);
  });
  check1_ = new QCheckBox(carte_);
  check1_->setObjectName(QStringLiteral("Check1"));
  check1_->setFocusPolicy(Qt::NoFocus);
  check1_->setAutoFillBackground(false);  // the drawer shows through
  ConnectCommand(check1_, &QCheckBox::clicked, this, [this] {
    ToggleCardDataBox(k_);
    AfterPointer(true);
  });
  FaceControlView* open = Add(FaceViewKind::Label, k_.skins.Cde_Ouvrir, "Cde_Ouvrir", carte_);
  FaceControlView* save = Add(FaceViewKind::Label, k_.skins.Cde_Enreg, "Cde_Enreg", carte_);
  for (FaceControlView* button : {open, save}) {
    button->setCursor(Qt::PointingHandCursor);
    // Drawn as captions, pressed as buttons: the click is theirs, not the drawer's.
    button->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  }
  ConnectCommand(open, &FaceControlView::pointerPressed, this, [this](QPoint, Qt::MouseButton button, Qt::KeyboardModifiers) {
    if (button != Qt::LeftButton) return;
    OpenProgramButton(k_);
    AfterPointer(true);
  });
  ConnectCommand(save, &FaceControlView::pointerPressed, this, [this](QPoint, Qt::MouseButton button, Qt::KeyboardModifiers) {
    if (button != Qt::LeftButton) return;
    SaveProgramButton(k_);
    AfterPointer(true);
  });
}

namespace {

// The slot's own pictures when [Boutons] names none: a dark cartridge with a light label
// and its contacts, and a round parameters button, in twips of the control.
std::vector<DrawOp> DrawnCartridge(const FaceControl& c) {
  const int w = c.Width;
  const int h = c.Height;
  std::vector<DrawOp> d;
  d.push_back({DrawKind::FilledBox, w / 12, h / 10, w - w / 12, h - h / 6, 0, 0, 0, 0x3A3A3A});
  d.push_back({DrawKind::FilledBox, w / 5, h / 5, w - w / 5, h / 2, 0, 0, 0, 0xD8D8D8});
  for (int x = w / 5; x < w - w / 5; x += w / 10) {
    d.push_back({DrawKind::FilledBox, x, h - h / 6, x + w / 20, h - h / 20, 0, 0, 0, 0x30A0D4});
  }
  return d;
}

std::vector<DrawOp> DrawnParametersButton(const FaceControl& c) {
  const int r = std::min(c.Width, c.Height) / 2;
  return {{DrawKind::FilledCircle, c.Width / 2, c.Height / 2, 0, 0, r - r / 8, 0, 0, 0x909090},
          {DrawKind::FilledCircle, c.Width / 2, c.Height / 2, 0, 0, r / 3, 0, 0, 0x3A3A3A}};
}

}  // namespace

// The module slot: the slot picture Module, the parameters button Config2 over it and the
// vertical label Label10 beside it, shown from derived copies of their controls (the
// button pictures of the theme, or our own drawing; the label as tall as its lines).
void CalculatorFace::ConnectModuleSlot() {
  FaceControlView* slot = Add(FaceViewKind::DrawnPanel, module_, "Module", window_);
  FaceControlView* config = Add(FaceViewKind::DrawnPanel, config2_, "Config2", window_);
  FaceControlView* label = Add(FaceViewKind::Label, label10_, "Label10", window_);
  label->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  for (FaceControlView* view : {slot, config, label}) view->setCursor(Qt::PointingHandCursor);
  // Module.Click and Label10.Click: the modules panel opens or closes.
  for (FaceControlView* view : {slot, label}) {
    ConnectCommand(view, &FaceControlView::pointerPressed, this, [this](QPoint, Qt::MouseButton button, Qt::KeyboardModifiers) {
      if (button != Qt::LeftButton) return;
      ModuleSlotClick(k_);
      AfterPointer(true);
    });
  }
  // Config2.Click: the module parameters.
  ConnectCommand(config, &FaceControlView::pointerPressed, this, [this](QPoint, Qt::MouseButton button, Qt::KeyboardModifiers) {
    if (button != Qt::LeftButton) return;
    ModuleConfigClick(k_);
    AfterPointer(true);
  });
}

void CalculatorFace::UpdateModuleSlot() {
  const SkinsState& s = k_.skins;
  // The pictures the button images chose (an override or the built-in one); one that does
  // not load gives way to our drawing.
  const ButtonPictures& b = k_.themes.pictures;
  module_ = s.Module;
  module_.Picture = pictures_.Get(b.Module).isNull() ? std::string() : b.Module;
  module_.Drawing = module_.Picture.empty() ? DrawnCartridge(module_) : std::vector<DrawOp>{};
  config2_ = s.Config2;
  config2_.Visible = s.Config2.Visible && s.Module.Visible;
  config2_.Picture = pictures_.Get(b.Config2).isNull() ? std::string() : b.Config2;
  config2_.Drawing = config2_.Picture.empty() ? DrawnParametersButton(config2_) : std::vector<DrawOp>{};
  label10_ = s.Label10;
  label10_.Visible = s.Label10.Visible && s.Module.Visible;
  // One character a line: the label grows to hold them (a point is 20 twips).
  const int lines = 1 + static_cast<int>(std::count(label10_.Caption.begin(), label10_.Caption.end(), '\r'));
  label10_.Height = std::max(label10_.Height, static_cast<int>(std::lround(lines * label10_.FontSize * 20.0 * 1.25)));
}

void CalculatorFace::ConnectCardView() {
  SkinsState& s = k_.skins;
  // Over the keyboard's top edge and in front of the display's block.
  cardView_ = Add(FaceViewKind::Image, imgCard2_, "ImgCard2", picture1_);
  // ImgCard2.MouseMove and ImgCard2.MouseDown: the card's cells are its user keys.
  connect(cardView_, &FaceControlView::pointerMoved, this,
          [this](QPoint twips, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
            PointAtCard(k_, ButtonCode(buttons), ShiftCode(modifiers), twips.x(), twips.y());
            AfterPointer(false);
          });
  connect(cardView_, &FaceControlView::pointerPressed, this,
          [this](QPoint twips, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
            PressCardAt(k_, ButtonCode(button), ShiftCode(modifiers), twips.x(), twips.y());
            AfterPointer(true);
          });
  Add(FaceViewKind::Label, s.LabelPrg2, "LabelPrg2", picture1_);
  for (std::size_t i = 10; i < s.LabelEti.size(); ++i) {
    const int index = static_cast<int>(i);
    const std::string name = "LabelEti" + std::to_string(i);
    FaceControlView* label = Add(FaceViewKind::Label, s.LabelEti[i], name.c_str(), picture1_);
    label->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // LabelEti.Click: an active label presses its key.
    connect(label, &FaceControlView::pointerPressed, this, [this, index](QPoint, Qt::MouseButton button, Qt::KeyboardModifiers) {
      if (button != Qt::LeftButton) return;
      PressUserKeyLabel(k_, index);
      AfterPointer(true);
    });
    faceLabels_.push_back(label);
  }
  // The reader tab stays in front of the card: a collapsed tab may stand over its last
  // column.
  if (auto* tab = picture1_->findChild<FaceControlView*>(QStringLiteral("carte2"), Qt::FindDirectChildrenOnly)) tab->raise();
}

// The card picture shows while the core shows it and has one; the labels' pointers say
// whether a click presses a key.
void CalculatorFace::UpdateCardView() {
  const DocsState& d = k_.docs;
  imgCard2_ = FaceControl{};
  static_cast<Control&>(imgCard2_) = d.ImgCard2;
  imgCard2_.Picture = d.CardStripPicture;
  imgCard2_.Visible = d.ImgCard2.Visible && !d.CardStripPicture.empty();
  const Qt::CursorShape card = CursorOf(k_.keyboard.CardPointer);
  if (cardView_->cursor().shape() != card) cardView_->setCursor(card);
  for (std::size_t i = 0; i < faceLabels_.size(); ++i) {
    FaceControlView* label = faceLabels_[i];
    const bool active = UserKeyLabelActive(k_, static_cast<int>(i) + 10);
    const Qt::CursorShape shape = active ? Qt::PointingHandCursor : Qt::ForbiddenCursor;
    if (label->cursor().shape() != shape) label->setCursor(shape);
    // A label without a text lets the pointer through to the card or the face behind it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents, !active);
  }
}

void CalculatorFace::ConnectKeyPath() {
  // The keyboard picture, and the covers over its user-key labels, whose points are the
  // keyboard's points shifted by the cover's place.
  std::vector<FaceControlView*> keyboardViews{picture1c_};
  keyboardViews.insert(keyboardViews.end(), covers_.begin(), covers_.end());
  for (FaceControlView* view : keyboardViews) {
    auto onKeyboard = [this, view](QPoint twips) {
      if (view == picture1c_) return twips;
      return twips + QPoint(view->shown().Left, view->shown().Top);
    };
    connect(view, &FaceControlView::pointerMoved, this,
            [this, onKeyboard](QPoint twips, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
              const QPoint p = onKeyboard(twips);
              PointAtKeyboard(k_, ButtonCode(buttons), ShiftCode(modifiers), p.x(), p.y());
              AfterPointer(false);
            });
    connect(view, &FaceControlView::pointerPressed, this,
            [this, onKeyboard](QPoint twips, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
              const QPoint p = onKeyboard(twips);
              PressKeyboardAt(k_, ButtonCode(button), ShiftCode(modifiers), p.x(), p.y());
              AfterPointer(true);
            });
  }
  picture4_->setCursor(Qt::PointingHandCursor);
  connect(picture4_, &FaceControlView::pointerMoved, this, [this](QPoint, Qt::MouseButtons, Qt::KeyboardModifiers) {
    PointAtThirdKey(k_);
    AfterPointer(false);
  });
  connect(picture4_, &FaceControlView::pointerPressed, this,
          [this](QPoint, Qt::MouseButton button, Qt::KeyboardModifiers) {
            if (button != Qt::LeftButton) return;
            PressThirdKey(k_);
            AfterPointer(true);
          });
}

// A move changes the pointer and the key outline; a key pressed may change anything the
// calculator shows. The next frame repaints it (what the core changes while it waits or
// runs, it tells itself).
void CalculatorFace::AfterPointer(bool pressed) {
  if (pressed) {
    k_.changes.TouchAll();
  } else {
    k_.changes.Touch(View::Pointer);
  }
}

std::string CalculatorFace::PrinterPicturePath() const {
  std::string path = ResolveResourcePath(k_, Trim(k_.config.PrinterPaperImage), kPrinters);
  if (!FileExists(path) && !k_.config.TempFolder.empty()) {
    // The built-in printer, unpacked when first asked for.
    ExtractPackagedResources(k_, "IMPR.BMP");
    path = k_.config.TempFolder + "/IMPR.BMP";
  }
  return ExistingFilePath(path);
}

void CalculatorFace::UpdatePrinterPicture() {
  const std::string path = PrinterPicturePath();
  printer_.Picture = path;
  printer_.Visible = !path.empty();
  // The printer bar stands where the window's layout puts it.
  printer_.Left = k_.shell.layout.Picture2.Left;
  printer_.Top = k_.shell.layout.Picture2.Top;
  printerLayout_ = k_.shell.layout;
  if (!building_ || !pictures_.ReadingAhead(path)) SizePrinter();
}

void CalculatorFace::SizePrinter() {
  if (!printerLayout_) return;
  const QSizeF size = PictureTwips(pictures_.Get(printer_.Picture));
  // A printer wider than its place in the window is shown smaller, whole.
  printerScale_ = PrinterPictureScale(*printerLayout_, size.width());
  printerLayout_.reset();
  printer_.Width = static_cast<int>(size.width() * printerScale_);
  printer_.Height = static_cast<int>(size.height() * printerScale_);
  printer_.PictureWidth = printer_.Width;
  printer_.PictureHeight = printer_.Height;
  if (!building_) picture2_->Sync();
}

void CalculatorFace::Sync() {
  SyncFace(true);
  SyncDisplay();
}

void CalculatorFace::SyncDisplay() { display_->Sync(); }

void CalculatorFace::SyncFace(bool recheckPictures) {
  const Qt::CursorShape shape = CursorOf(k_.keyboard.KeyboardPointer);
  if (picture1c_->cursor().shape() != shape) {
    picture1c_->setCursor(shape);
    for (FaceControlView* cover : covers_) cover->setCursor(shape);
  }
  if (recheckPictures) {
    pictures_.Recheck();
    UpdatePrinterPicture();
  }
  background_control_ = k_.skins.ImgFond;
  background_control_.Left = 0;
  background_control_.Top = 0;
  background_control_.Width = PxToTwips(window_->width());
  background_control_.Height = PxToTwips(window_->height());
  background_control_.Visible = true;
  background_control_.Picture = Trim(k_.skins.WallpaperFile).empty() ? "" : k_.skins.ImgFond.Picture;
  if (!building_) SizePrinter();
  UpdateModuleSlot();
  UpdateCardView();
  for (FaceControlView* view : views_) view->Sync();
  keyboardOverlay_->Sync();
  SyncDataBox();
  // A move of the pointer changes no picture.
  if (recheckPictures) PrefetchShownPictures();
}

// The pictures of the views that show now (or will, once the window shows) are read ahead
// of their paint; those of hidden views wait until they are painted.
void CalculatorFace::PrefetchShownPictures() {
  std::vector<std::string> shown;
  for (const FaceControlView* view : views_) {
    if (!view->shown().Picture.empty() && view->isVisibleTo(window_)) shown.push_back(view->shown().Picture);
  }
  pictures_.Prefetch(shown, window_->devicePixelRatio());
}

void CalculatorFace::SyncDataBox() {
  const FaceControl& c = k_.skins.Check1;
  PlaceWidget(check1_, c);
  const QString caption = ToQString(c.Caption);
  if (check1_->text() != caption) check1_->setText(caption);
  if (check1_->isChecked() != c.Selected) check1_->setChecked(c.Selected);
  QPalette pal = check1_->palette();
  if (pal.color(QPalette::Window) != ToQColor(c.BackColor) || pal.color(QPalette::WindowText) != ToQColor(c.ForeColor)) {
    pal.setColor(QPalette::Window, ToQColor(c.BackColor));
    pal.setColor(QPalette::WindowText, ToQColor(c.ForeColor));
    check1_->setPalette(pal);
  }
}

}  // namespace korva
