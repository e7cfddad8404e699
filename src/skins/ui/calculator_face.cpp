#include "skins/ui/calculator_face.h"

#include <QWidget>

#include "config/paths.h"
#include "machine/ui/display_widget.h"
#include "platform/twips.h"
#include "shell/korva.h"
#include "skins/face_design.h"
#include "skins/skin_values.h"
#include "skins/ui/face_control_view.h"

namespace korva {

CalculatorFace::CalculatorFace(Korva& k, QWidget* window) : QObject(window), k_(k), window_(window) {
  EnsureFaceDesign(k_);
  SkinsState& s = k_.skins;

  // Back to front: the window background, the printer, the card drawer (behind the
  // calculator, its rounded end showing at the right), the calculator, the help icon, the
  // label strip.
  Add(FaceViewKind::PictureBox, background_control_, "ImgFond", window_);
  printer_.Left = kPrinterLeft;
  printer_.Top = kPrinterTop;
  Add(FaceViewKind::Image, printer_, "Picture2", window_);

  carte_ = Add(FaceViewKind::DrawnPanel, s.carte, "carte", window_);
  Add(FaceViewKind::Image, s.Image3, "Image3", carte_);
  Add(FaceViewKind::Label, s.Label12, "Label12", carte_);

  picture1_ = Add(FaceViewKind::PictureBox, s.Picture1, "Picture1", window_);
  Add(FaceViewKind::DrawnPanel, s.carte2, "carte2", picture1_);
  picture1c_ = Add(FaceViewKind::PictureBox, s.Picture1c, "Picture1c", picture1_);
  for (std::size_t i = 0; i < s.CacheFonc.size(); ++i) {
    const std::string name = "CacheFonc" + std::to_string(i);
    Add(FaceViewKind::PictureBox, s.CacheFonc[i], name.c_str(), picture1c_);
  }
  Add(FaceViewKind::PictureBox, s.Picture4, "Picture4", picture1c_);
  Add(FaceViewKind::Shape, s.carre, "carre", picture1c_);
  display_ = new DisplayWidget(k_, picture1_);
  display_->raise();

  Add(FaceViewKind::PictureBox, s.Picture20, "Picture20", window_);
  Add(FaceViewKind::PictureBox, s.Etiq, "Etiq", window_);

  connect(&timer_, &QTimer::timeout, this, &CalculatorFace::Sync);
  timer_.start(kRefreshMs);
  Sync();
}

CalculatorFace::~CalculatorFace() = default;

FaceControlView* CalculatorFace::Add(FaceViewKind kind, const FaceControl& control, const char* name, QWidget* parent) {
  const FaceControl* source = &control;
  auto* view = new FaceControlView(kind, [source]() -> const FaceControl& { return *source; }, pictures_, parent);
  view->setObjectName(QString::fromLatin1(name));
  views_.push_back(view);
  return view;
}

void CalculatorFace::UpdatePrinterPicture() {
  std::string path = ResolveResourcePath(k_, TrimBlanks(k_.config.PrinterPaperImage), kPrinters);
  if (!FileExists(path) && !k_.config.TempFolder.empty()) path = k_.config.TempFolder + "/IMPR.BMP";
  path = ExistingFilePath(path);
  printer_.Picture = path;
  const QSizeF size = PictureTwips(pictures_.Get(path));
  printer_.Width = static_cast<int>(size.width());
  printer_.Height = static_cast<int>(size.height());
  printer_.Visible = !path.empty();
}

void CalculatorFace::Sync() {
  background_control_ = k_.skins.ImgFond;
  background_control_.Left = 0;
  background_control_.Top = 0;
  background_control_.Width = PxToTwips(window_->width());
  background_control_.Height = PxToTwips(window_->height());
  background_control_.Visible = true;
  background_control_.Picture = TrimBlanks(k_.skins.WallpaperFile).empty() ? "" : k_.skins.ImgFond.Picture;
  UpdatePrinterPicture();
  for (FaceControlView* view : views_) view->Sync();
  display_->Sync();
}

}  // namespace korva
