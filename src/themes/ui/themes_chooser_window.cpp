#include "themes/ui/themes_chooser_window.h"

#include <QDir>
#include <QFileSystemModel>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>

#include "core/korva.h"
#include "platform/qt_controls.h"
#include "platform/twips.h"
#include "printer/ui/paper_view.h"
#include "shell/ui/window_routines.h"
#include "skins/ui/face_paint.h"

namespace korva {
namespace {

// A screen of 800 x 600 pixels or less takes the narrow window.
bool SmallScreen(const QWidget* near) {
  const QScreen* screen = near ? near->screen() : QGuiApplication::primaryScreen();
  if (!screen) return false;
  const QSize size = screen->size();
  return size.width() <= 800 && size.height() <= 600;
}

QLabel* PreviewButton(const char* name, const std::string& picture, const QString& builtIn, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  const QPixmap pixmap(ToQString(picture));
  if (!picture.empty() && !pixmap.isNull()) {
    label->setPixmap(pixmap);
  } else {
    label->setText(builtIn);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background: #202020; color: white; border: 1px solid #808080;"
                                        "font-size: 7pt;"));
  }
  return label;
}

}  // namespace

ThemesChooserWindow::ThemesChooserWindow(Korva& k, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), k_(k), model_(OpenThemesChooser(k)) {
  setObjectName(QStringLiteral("themes"));
  setWindowTitle(QStringLiteral("Korva"));
  setModal(true);
  const int width = SmallScreen(parent) ? kThemesChooserSmallScreenWidth : kThemesChooserWidth;
  const int narrower = kThemesChooserWidth - width;  // 865 on a small screen
  setFixedSize(TwipsSize(width, kThemesChooserHeight));
  if (parent) move(parent->geometry().topLeft() + TwipsPoint(kThemesChooserOffsetLeft, kThemesChooserOffsetTop));

  picture49_ = new QFrame(this);
  picture49_->setObjectName(QStringLiteral("Picture49"));
  picture49_->setGeometry(TwipsRect(0, 0, width, kThemesChooserHeight));

  label13_ = new QLabel(picture49_);
  label13_->setObjectName(QStringLiteral("Label13"));
  label13_->setGeometry(TwipsRect(140, 140, 6000 - narrower, 295));
  label13_->setFrameShape(QFrame::Box);
  QFont bold = label13_->font();
  bold.setBold(true);
  label13_->setFont(bold);
  label13_->setTextFormat(Qt::PlainText);

  picture50_ = SmallButton("Picture50", QStringLiteral("\u00D7"), picture49_);
  picture50_->setGeometry(TwipsRect(6500 - narrower, 20, 300, 300));
  picture51_ = SmallButton("Picture51", QStringLiteral("OK"), picture49_);
  picture51_->setGeometry(TwipsRect(6160 - narrower, 2170, 600, 390));
  picture55_ = SmallButton("Picture55", QStringLiteral("\u21BA"), picture49_);
  picture55_->setGeometry(TwipsRect(6340 - narrower, 1800, 300, 300));
  for (QPushButton* b : {picture50_, picture51_, picture55_}) MarkPictureButton(b);

  folders_ = new QFileSystemModel(this);
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  folders_->setRootPath(QDir::rootPath());
  dir2_ = new QTreeView(picture49_);
  dir2_->setObjectName(QStringLiteral("Dir2"));
  dir2_->setModel(folders_);
  for (int column = 1; column < folders_->columnCount(); ++column) dir2_->hideColumn(column);
  dir2_->setHeaderHidden(true);
  dir2_->setGeometry(TwipsRect(140, 540, 2705 - 430 * (narrower > 0), 2020));

  file2_ = new QListWidget(picture49_);
  file2_->setObjectName(QStringLiteral("File2"));
  file2_->setGeometry(TwipsRect(2900 - 430 * (narrower > 0), 540, 3210 - 430 * (narrower > 0), 2010));

  picture52a_ = new QFrame(picture49_);
  picture52a_->setObjectName(QStringLiteral("Picture52a"));
  picture52_ = new QLabel(picture52a_);
  picture52_->setObjectName(QStringLiteral("Picture52"));
  picture52_->setScaledContents(true);

  const ButtonImages& buttons = k_.themes.buttons;
  picture53_ = PreviewButton("Picture53", buttons.OffSwitchImage, QStringLiteral("OFF"), picture52a_);
  picture53_->setGeometry(TwipsRect(330, 1900, 450, 300));
  image5_ = PreviewButton("Image5", buttons.TraceButtonImage, QStringLiteral("\u2699"), picture52a_);
  image5_->setGeometry(TwipsRect(900, 1900, 300, 300));
  image6_ = PreviewButton("Image6", buttons.StopButtonImage, QStringLiteral("STOP"), picture52a_);
  image6_->setGeometry(TwipsRect(3900, 1900, 600, 300));
  image7_ = PreviewButton("Image7", buttons.CutButtonImage, QStringLiteral("CUT"), picture52a_);
  image7_->setGeometry(TwipsRect(4600, 1900, 600, 300));
  lang51_ = new QLabel(ToQString(model_.captions.trace), picture52a_);
  lang51_->setObjectName(QStringLiteral("Lang51"));
  lang51_->setGeometry(TwipsRect(330, 1650, 900, 240));

  papier_ = new QLabel(QStringLiteral("abcdefghijklm"), picture49_);
  papier_->setObjectName(QStringLiteral("Papier"));
  papier_->setGeometry(TwipsRect(1140, 2960, 2800, 340));
  picture41_ = SmallButton("Picture41", QStringLiteral("T"), picture49_);
  picture41_->setGeometry(TwipsRect(4000, 2960, 300, 300));
  picture42_ = SmallButton("Picture42", QStringLiteral("F"), picture49_);
  picture42_->setGeometry(TwipsRect(4320, 2960, 300, 300));
  // Picture43 stands on the window itself, over the panel.
  picture43_ = SmallButton("Picture43", QStringLiteral("D"), this);
  picture43_->setGeometry(TwipsRect(4680, 2980, 300, 300));
  MarkPictureButton(picture43_);

  // Picture50 Click and Escape: closed, nothing applied.
  connect(picture50_, &QPushButton::clicked, this, &QDialog::reject);
  // Picture51 Click: OK of the mode.
  connect(picture51_, &QPushButton::clicked, this, [this] {
    FlashPressedPictureButton(k_.host);
    AcceptThemesChooser(k_, model_);
    accept();
  });
  // Picture55 Click: reset of the mode.
  connect(picture55_, &QPushButton::clicked, this, [this] {
    FlashPressedPictureButton(k_.host);
    ResetThemesChooser(k_, model_);
    accept();
  });
  // Dir2 Change: the file list follows the folder.
  connect(dir2_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
    if (syncing_ || !index.isValid()) return;
    ChooseThemesFolder(model_, FromQString(folders_->filePath(index)));
    Sync();
  });
  // File2 Click: the path label names the file, and the preview shows it.
  connect(file2_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (syncing_ || row < 0) return;
    ClickThemesFile(k_, model_, row);
    Sync();
  });
  // Picture41, Picture42, Picture43 Click: the paper sample's ink and paper.
  connect(picture41_, &QPushButton::clicked, this, [this] {
    ChooseSampleInk(k_, model_);
    SyncSample();
  });
  connect(picture42_, &QPushButton::clicked, this, [this] {
    ChooseSamplePaper(k_, model_);
    SyncSample();
  });
  connect(picture43_, &QPushButton::clicked, this, [this] {
    FlashPressedPictureButton(k_.host);
    ResetPaperSample(model_);
    SyncSample();
  });

  const QString panel = CssColour(model_.panelBackColour);
  const QString ink = CssColour(model_.panelTextColour);
  setStyleSheet(QStringLiteral("QFrame#Picture49 { background: %1; }"
                               "QLabel#Label13 { background: %1; color: %2; border: 1px solid %2; }"
                               "QLabel#Lang51 { color: white; }")
                    .arg(panel, ink));
  SyncFolderList();
  Sync();
}

void ThemesChooserWindow::ShowFolder(const std::string& folder) {
  ChooseThemesFolder(model_, folder);
  SyncFolderList();
  Sync();
}

void ThemesChooserWindow::SyncFolderList() {
  const QModelIndex index = folders_->index(ToQString(model_.folder));
  if (index.isValid()) {
    syncing_ = true;
    dir2_->setCurrentIndex(index);
    dir2_->scrollTo(index);
    syncing_ = false;
  }
}

void ThemesChooserWindow::keyPressEvent(QKeyEvent* event) {
  // Escape closes as Picture50 does; Enter presses nothing.
  if (event->key() == Qt::Key_Escape) {
    if (picture50_->isVisible() || !isVisible()) reject();
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ThemesChooserWindow::Sync() {
  const QString path = ToQString(model_.path);
  if (label13_->text() != path) label13_->setText(path);
  SyncFiles();
  SyncPreview();
  SyncSample();
}

void ThemesChooserWindow::SyncFiles() {
  syncing_ = true;
  QStringList names;
  for (const std::string& name : model_.files) names << ToQString(name);
  QStringList shown;
  for (int i = 0; i < file2_->count(); ++i) shown << file2_->item(i)->text();
  if (shown != names) {
    file2_->clear();
    file2_->addItems(names);
  }
  if (file2_->currentRow() != model_.selected) file2_->setCurrentRow(model_.selected);
  syncing_ = false;
}

void ThemesChooserWindow::SyncPreview() {
  const Control& frame = model_.Picture52a;
  picture52a_->setGeometry(TwipsRect(frame.Left, frame.Top, frame.Width, frame.Height));
  picture52_->setGeometry(0, 0, picture52a_->width(), picture52a_->height());
  picture52a_->setStyleSheet(QStringLiteral("QFrame#Picture52a { background: %1; }").arg(CssColour(frame.BackColor)));
  const bool pictures = model_.mode == ThemesChooserMode::Pap || model_.mode == ThemesChooserMode::Prt;
  picture52a_->setVisible(pictures);
  for (QWidget* w : {static_cast<QWidget*>(picture53_), static_cast<QWidget*>(image5_),
                     static_cast<QWidget*>(image6_), static_cast<QWidget*>(image7_), static_cast<QWidget*>(lang51_)})
    w->setVisible(model_.printerButtonsShown);

  if (model_.preview == shownPreview_) return;
  if (model_.preview.empty()) {
    picture52_->clear();
    shownPreview_.clear();
    return;
  }
  // A picture the window cannot draw leaves the preview as it was.
  const QPixmap pixmap(ToQString(model_.preview));
  if (pixmap.isNull()) return;
  picture52_->setPixmap(pixmap);
  shownPreview_ = model_.preview;
}

void ThemesChooserWindow::SyncSample() {
  for (QWidget* w : {static_cast<QWidget*>(papier_), static_cast<QWidget*>(picture41_),
                     static_cast<QWidget*>(picture42_), static_cast<QWidget*>(picture43_)})
    w->setVisible(model_.paperSampleShown);
  papier_->setFont(PaperQFont(model_.paper));
  papier_->setStyleSheet(QStringLiteral("QLabel#Papier { color: %1; background: %2; }")
                             .arg(CssColour(model_.paper.TextColor), CssColour(model_.paper.PaperColor)));
}

}  // namespace korva
