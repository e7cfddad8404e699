/*
 * Builds a borderless modal dialog that shows one of four pages, chosen by the mode of its
 * ThemesChooser model, and passes the user's actions on to that model. A signal handler calls a
 * model function and then Sync(), which copies the model back into the widgets, so what is shown
 * follows from the model and not from the click itself. Filling widgets fires some of the same
 * signals a user does, and syncing_ mutes those handlers meanwhile. The constructor creates the
 * controls of all the modes and the Sync functions show or hide them. It has to size the window
 * before the page builders run, because they read the width to pick the normal or the narrow
 * layout.
 */
#include "themes/ui/themes_chooser_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTreeView>

#include "core/korva.h"
#include "platform/folder_tree.h"
#include "platform/qt_controls.h"
#include "platform/twips.h"
#include "printer/ui/paper_view.h"
#include "shell/ui/window_routines.h"
#include "skins/ui/face_paint.h"
#include "platform/widget_commands.h"

namespace korva {
namespace {

// A screen of 800 x 600 pixels or less takes the narrow window.
bool SmallScreen(const QWidget* near) {
  // Without a neighbour widget the primary screen decides; with no screen at all the normal width
  // is kept.
  const QScreen* screen = near ? near->screen() : QGuiApplication::primaryScreen();
  if (!screen) return false;
  const QSize size = screen->size();
  // Both limits must hold: 800 x 600 is small, while 1024 x 600 is not, since its width passes
  // 800.
  return size.width() <= 800 && size.height() <= 600;
}

QLabel* PreviewButton(const char* name, const std::string& picture, const QString& builtIn, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  const QPixmap pixmap(ToQString(picture));
  // A pixmap is null when the file is missing or cannot be decoded, so a bad path ends in the text
  // face as an empty one does.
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

// A picture of the model on a label: "" clears it; one the window cannot draw leaves what
// the label showed. The label's property "shown" remembers the path.
void ShowPicture(QLabel* label, const std::string& path) {
  // The comparison with "shown" spares a reload on each Sync. A new label has no such property,
  // which reads as an empty string, so an empty path returns at once with nothing to clear. After
  // a failed load the property keeps the older path, and the next call tries the file again.
  const QString wanted = ToQString(path);
  if (label->property("shown").toString() == wanted) return;
  if (path.empty()) {
    label->clear();
    label->setProperty("shown", wanted);
    return;
  }
  const QPixmap pixmap(wanted);
  if (pixmap.isNull()) return;
  label->setPixmap(pixmap);
  label->setProperty("shown", wanted);
}

// Scaled contents stretch whatever picture is set to the label's rectangle, so the place in twips
// fixes the size and not the picture file.
QLabel* PictureLabel(const char* name, QWidget* parent, int left, int top, int width, int height) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setScaledContents(true);
  label->setGeometry(TwipsRect(left, top, width, height));
  return label;
}

// The theme page's letter list, initial-letter button and preview are laid out at these
// places (twips of the window).
constexpr int kWindowHeightThemes = 7000;

}  // namespace

// The model is opened in the initialiser list because the body already reads its captions, mode
// and colours. The order of the body matters: window size, shared controls, connections, the two
// pages, the taller theme window, the style sheet, then the first fill.
ThemesChooserWindow::ThemesChooserWindow(Korva& k, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), k_(k), model_(OpenThemesChooser(k)) {
  setObjectName(QStringLiteral("themes"));
  setWindowTitle(QStringLiteral("Korva"));
  setModal(true);
  const int width = SmallScreen(parent) ? kThemesChooserSmallScreenWidth : kThemesChooserWidth;
  // Controls at the right edge move left by this amount: the close button stands at 6500, or at
  // 6500 - 865 = 5635 in the narrow window.
  const int narrower = kThemesChooserWidth - width;  // 865 on a small screen
  setFixedSize(TwipsSize(width, kThemesChooserHeight));
  // The place is taken from the parent's corner when the window is built; without a parent the
  // window system chooses it.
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
  // Plain text keeps Qt from reading a path that holds markup characters as rich text.
  label13_->setTextFormat(Qt::PlainText);

  picture50_ = SmallButton("Picture50", QStringLiteral("\u00D7"), picture49_);
  picture50_->setGeometry(TwipsRect(6500 - narrower, 20, 300, 300));
  picture51_ = SmallButton("Picture51", QStringLiteral("OK"), picture49_);
  picture51_->setGeometry(TwipsRect(6160 - narrower, 2170, 600, 390));
  picture55_ = SmallButton("Picture55", QStringLiteral("\u21BA"), picture49_);
  picture55_->setGeometry(TwipsRect(6340 - narrower, 1800, 300, 300));
  for (QPushButton* b : {picture50_, picture51_, picture55_}) MarkPictureButton(b);

  const FolderTree tree = MakeFolderTree(picture49_, "Dir2");
  folders_ = tree.model;
  dir2_ = tree.view;
  // The comparison counts as 0 or 1, so the narrow window takes 430 off this list and 430 off the
  // file list. The folders then end at 140 + 2275 = 2415 and the files run from 2470 to 5250,
  // instead of 2845 and 2900 to 6110.
  dir2_->setGeometry(TwipsRect(140, 540, 2705 - 430 * (narrower > 0), 2020));
  // Narrow: folder names whole, the list scrolled sideways when one is longer than it.
  dir2_->setIndentation(12);
  dir2_->setTextElideMode(Qt::ElideNone);
  // A stretched last column would be fitted to the view; with that off and the column sized to its
  // contents, a long name makes it wider than the view and the sideways scroll bar appears.
  dir2_->header()->setStretchLastSection(false);
  dir2_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

  file2_ = new QListWidget(picture49_);
  file2_->setObjectName(QStringLiteral("File2"));
  // The sorted list List4 copies this rectangle, so a change here moves it on the button page too.
  file2_->setGeometry(TwipsRect(2900 - 430 * (narrower > 0), 540, 3210 - 430 * (narrower > 0), 2010));

  // The frame gets no place here; SyncPreview takes it from the model's Picture52a.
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
  // The panel starts at the window's corner, so these twips line up with the two buttons beside
  // it. Being created after the panel keeps this button in front of it.
  picture43_->setGeometry(TwipsRect(4680, 2980, 300, 300));
  MarkPictureButton(picture43_);

  // Picture50 Click and Escape: closed, nothing applied.
  connect(picture50_, &QPushButton::clicked, this, &QDialog::reject);
  // Picture51 Click: OK of the mode.
  ConnectCommand(picture51_, &QPushButton::clicked, this, [this] {
    FlashPressedPictureButton(k_.host);
    // The choice is applied before accept() ends the dialog, so whoever waits for the result finds
    // it already done.
    AcceptThemesChooser(k_, model_);
    accept();
  });
  // Picture55 Click: reset of the mode.
  ConnectCommand(picture55_, &QPushButton::clicked, this, [this] {
    FlashPressedPictureButton(k_.host);
    ResetThemesChooser(k_, model_);
    // A reset ends the dialog as accepted, like OK; the result code alone does not tell the two
    // apart.
    accept();
  });
  // Dir2 Change: the file list follows the folder.
  connect(dir2_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
    // SelectFolder moves the current row from code, and syncing_ keeps that from being taken as a
    // user's choice. Sync() is enough afterwards, as the tree already stands on the chosen folder.
    if (syncing_ || !index.isValid()) return;
    ChooseThemesFolder(model_, FromQString(folders_->filePath(index)));
    Sync();
  });
  // File2 Click: the path label names the file, and the preview shows it.
  connect(file2_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1 means no current row, which a list reports when it is cleared.
    if (syncing_ || row < 0) return;
    ClickThemesFile(k_, model_, row);
    Sync();
  });
  // Picture41, Picture42, Picture43 Click: the paper sample's ink and paper.
  ConnectCommand(picture41_, &QPushButton::clicked, this, [this] {
    ChooseSampleInk(k_, model_);
    SyncSample();
  });
  ConnectCommand(picture42_, &QPushButton::clicked, this, [this] {
    ChooseSamplePaper(k_, model_);
    SyncSample();
  });
  ConnectCommand(picture43_, &QPushButton::clicked, this, [this] {
    FlashPressedPictureButton(k_.host);
    ResetPaperSample(model_);
    SyncSample();
  });

  // Both pages are built whatever the mode, because the Sync functions use their controls without
  // testing for null. The builders rely on file2_ and on the window width set above.
  BuildThemePage();
  BuildButtonPage();
  // The theme page needs more height for its preview and the AutoLoad box, which sits at 6600
  // twips. Window and panel grow together, or the panel would not reach down to them.
  if (model_.mode == ThemesChooserMode::Thm) {
    setFixedSize(TwipsSize(width, kWindowHeightThemes));
    picture49_->setGeometry(TwipsRect(0, 0, width, kWindowHeightThemes));
  }

  // The selectors match the object names given to the widgets, so a renamed widget loses its
  // colours. %1 is the panel colour and %2 the text colour.
  const QString panel = CssColour(model_.panelBackColour);
  const QString ink = CssColour(model_.panelTextColour);
  setStyleSheet(QStringLiteral("QFrame#Picture49 { background: %1; }"
                               "QLabel#Label13 { background: %1; color: %2; border: 1px solid %2; }"
                               "QLabel#Lang51 { color: white; }"
                               "QRadioButton, QCheckBox { background: %1; color: %2; }"
                               "QFrame#CadreBt, QFrame#Frame1 { background: %1; color: %2; }")
                    .arg(panel, ink));
  // The tree gets its root and its current folder here, since Sync() does not touch the folder
  // list.
  SyncFolderList();
  Sync();
}

void ThemesChooserWindow::BuildThemePage() {
  // Finds the narrow layout again from the window's width in pixels, compared with the normal
  // width put through the same twips conversion. This needs setFixedSize to have run.
  const bool small = width() < TwipsSize(kThemesChooserWidth, 1).width();
  list4_ = new QListWidget(picture49_);
  list4_->setObjectName(QStringLiteral("List4"));
  list4_->setGeometry(file2_->geometry());
  // Row numbers are handed to ClickSortedFile as positions in model_.sorted; if Qt sorted the
  // items itself, a row could name another file.
  list4_->setSortingEnabled(false);

  picture2_ = SmallButton("Picture2", QString(), picture49_);
  picture2_->setGeometry(TwipsRect(3500 - 430 * small, 540, 630, 330));
  list1_ = new QListWidget(picture49_);
  list1_->setObjectName(QStringLiteral("List1"));
  list1_->setGeometry(TwipsRect(3530 - 430 * small, 890, 600, 2600));
  for (int i = 0; i < 2; ++i) {
    // Radio buttons with the same parent exclude each other, so this pair lives on the panel while
    // the ADV pair has Frame1 as its parent. Index 0 is AOS and index 1 is RPN.
    qth_[i] = new QRadioButton(i == 0 ? QStringLiteral("AOS") : QStringLiteral("RPN"), picture49_);
    qth_[i]->setObjectName(QStringLiteral("Qth%1").arg(i));
    qth_[i]->setGeometry(TwipsRect(6160 - 865 * small, 540 + 300 * i, 700, 280));
  }
  check1_ = new QCheckBox(ToQString(model_.captions.autoLoad), picture49_);
  check1_->setObjectName(QStringLiteral("Check1"));
  // The right-to-left layout puts the box to the right of its caption.
  check1_->setLayoutDirection(Qt::RightToLeft);
  check1_->setGeometry(TwipsRect(440, 6600, 5255, 300));

  picture54_ = new QFrame(picture49_);
  picture54_->setObjectName(QStringLiteral("Picture54"));
  picture54_->setGeometry(TwipsRect(small ? 70 : 440, 2640, 5255, 3908));
  // Image8 fills the whole frame and is created first, so the other parts lie over it. Keep the
  // order of creation: Image13 and Image14 also fall within the area of Image11 and must come
  // after it.
  image8_ = PictureLabel("Image8", picture54_, 0, 0, 5255, 3908);
  image9_ = PictureLabel("Image9", picture54_, 101, 50, 2148, 1032);
  image10_ = PictureLabel("Image10", picture54_, 101, 1080, 2148, 2779);
  shape2_ = new QFrame(picture54_);
  shape2_->setObjectName(QStringLiteral("Shape2"));
  shape2_->setGeometry(TwipsRect(2250, 580, 100, 600));
  shape3_ = new QFrame(picture54_);
  shape3_->setObjectName(QStringLiteral("Shape3"));
  shape3_->setGeometry(TwipsRect(5050, 700, 260, 1965));
  image11_ = PictureLabel("Image11", picture54_, 2660, 3300, 2245, 971);
  image12_ = PictureLabel("Image12", picture54_, 4700, 100, 450, 450);
  image13_ = PictureLabel("Image13", picture54_, 4500, 3500, 300, 300);
  image14_ = PictureLabel("Image14", picture54_, 2760, 3570, 180, 290);
  image15_ = PictureLabel("Image15", picture54_, 4960, 3600, 240, 240);

  // List4 Click: the file of that name is clicked (a theme previewed, a picture taken).
  connect(list4_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Refilling the list in SyncSorted changes the current row, and without this guard that would
    // count as a click.
    if (syncing_ || row < 0) return;
    ClickSortedFile(k_, model_, row);
    Sync();
  });
  // Picture2 Click: the letter list opens or closes.
  ConnectCommand(picture2_, &QPushButton::clicked, this, [this] {
    ToggleLetterList(model_);
    Sync();
  });
  // List1 Click: the themes of that initial letter.
  connect(list1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The row is read while the item is still in the list, because the Sync() that follows may
    // clear the list and delete the item. Using itemClicked also lets a click on the letter that
    // is already current count.
    AfterHandler(this, [this, row = list1_->row(item)] {
      ChooseThemeLetter(model_, row);
      Sync();
    });
  });
  // Qth(0..1) Click: the themes of that entry mode.
  for (int i = 0; i < 2; ++i) {
    ConnectCommand(qth_[i], &QRadioButton::clicked, this, [this, i] {
      if (syncing_) return;
      ChooseThemeEntryMode(model_, i == 1);
      Sync();
    });
  }
  // Check1 Click.
  connect(check1_, &QCheckBox::toggled, this, [this](bool on) {
    // toggled also fires when SyncThemePage sets the box from code, unlike clicked, so the guard
    // is needed here.
    if (syncing_) return;
    SetThemeAutoLoad(model_, on);
    Sync();
  });
}

void ThemesChooserWindow::BuildButtonPage() {
  const bool small = width() < TwipsSize(kThemesChooserWidth, 1).width();
  cadreBt_ = new QFrame(picture49_);
  cadreBt_->setObjectName(QStringLiteral("CadreBt"));
  const Control& frame = model_.CadreBt;
  // The frame's place comes from the model, and the narrow window takes its 865 twips off the
  // width. The controls inside move left by the same amount, for example the kind list from 1830
  // to 965.
  cadreBt_->setGeometry(TwipsRect(frame.Left, frame.Top, frame.Width - 865 * small, frame.Height));
  combo1_ = new QComboBox(cadreBt_);
  combo1_->setObjectName(QStringLiteral("Combo1"));
  combo1_->setGeometry(TwipsRect(1830 - 865 * small, 180, 2355, 315));
  // Filled before the signal is connected: adding the first item makes it current, which would
  // otherwise call ChooseButtonKind during construction.
  for (const std::string& name : model_.captions.buttonKinds) combo1_->addItem(ToQString(name));
  // This place is provisional; SyncButtonPage sets the one in the model's ImgBt.
  imgBt_ = PictureLabel("ImgBt", cadreBt_, 1830, 1470, 2355, 1965);
  picture1_ = SmallButton("Picture1", QStringLiteral("\u21B6"), cadreBt_);
  picture1_->setGeometry(TwipsRect(4500 - 865 * small, 210, 300, 300));
  MarkPictureButton(picture1_);
  frame1_ = new QFrame(cadreBt_);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  frame1_->setGeometry(TwipsRect(1000, 2840, 4000, 450));
  for (int i = 0; i < 2; ++i) {
    option1_[i] = new QRadioButton(ToQString(i == 0 ? model_.captions.advanceLeft : model_.captions.advanceRight), frame1_);
    option1_[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
    option1_[i]->setGeometry(TwipsRect(200 + 2000 * i, 80, 1700, 300));
  }
  // This box is a child of the panel and not of CadreBt, so hiding the frame does not hide it and
  // SyncButtonPage has to set both.
  allBt_ = new QCheckBox(ToQString(model_.captions.allButtons), picture49_);
  allBt_->setObjectName(QStringLiteral("AllBt"));
  allBt_->setGeometry(TwipsRect(6130 - 865 * small, 1380, 700, 300));

  // Combo1 Change and Click: the kind chosen.
  connect(combo1_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (syncing_) return;
    ChooseButtonKind(k_, model_, index);
    Sync();
  });
  // AllBt Click: every icon, or the kind's.
  connect(allBt_, &QCheckBox::toggled, this, [this](bool on) {
    if (syncing_) return;
    ShowAllButtonPictures(model_, on);
    Sync();
  });
  // Picture1 Click: the kind's picture back to the one in use.
  ConnectCommand(picture1_, &QPushButton::clicked, this, [this] {
    FlashPressedPictureButton(k_.host);
    UndoButtonChoice(k_, model_);
    Sync();
  });
  // Option1(0..1) Click: ADV on the left or on the right.
  for (int i = 0; i < 2; ++i) {
    ConnectCommand(option1_[i], &QRadioButton::clicked, this, [this, i] {
      if (syncing_) return;
      ChooseAdvanceSide(model_, i == 1);
      Sync();
    });
  }
}

// Here the folder comes from code and not from a click in the tree, so the tree has to be moved as
// well. The model goes first, because both Sync calls read it.
void ThemesChooserWindow::ShowFolder(const std::string& folder) {
  ChooseThemesFolder(model_, folder);
  SyncFolderList();
  Sync();
}

void ThemesChooserWindow::SyncFolderList() {
  syncing_ = true;
  // The list starts at the folder that holds the looks' folders (Themes, Wallpapers,
  // Buttons and their neighbours), not at the file system's root.
  if (!rootSet_ && !model_.folder.empty()) {
    QString folder = ToQString(model_.folder);
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))) folder.chop(1);
    const QString holder = QFileInfo(folder).absolutePath();
    if (QFileInfo(holder).isDir()) {
      folders_->setRootPath(holder);
      dir2_->setRootIndex(folders_->index(holder));
      rootSet_ = true;
    }
  }
  SelectFolder({folders_, dir2_}, model_.folder);
  syncing_ = false;
}

void ThemesChooserWindow::keyPressEvent(QKeyEvent* event) {
  // Escape closes as Picture50 does; Enter presses nothing.
  if (event->key() == Qt::Key_Escape) {
    // A child counts as invisible while its window is not shown, so the second test lets Escape
    // close the dialog in that state too. The key is consumed in either case and does not reach
    // QDialog.
    if (picture50_->isVisible() || !isVisible()) reject();
    event->accept();
    return;
  }
  // QDialog would answer Enter by pressing its default button, so the key is taken before it gets
  // there.
  if (TakeEnterKey(event)) return;
  QDialog::keyPressEvent(event);
}

// Copies the model into the widgets and is called after nearly any change to it. The parts that
// guard themselves with syncing_ set it to false at the end instead of restoring it, so call them
// one after another and never one inside another. SyncSorted must come before SyncThemePage, which
// puts the letter list on top.
void ThemesChooserWindow::Sync() {
  const QString path = ToQString(model_.path);
  if (label13_->text() != path) label13_->setText(path);
  SyncFiles();
  SyncPreview();
  SyncSample();
  if (!list4_) return;  // the pages are being built
  SyncSorted();
  SyncThemePage();
  SyncButtonPage();
}

void ThemesChooserWindow::SyncSorted() {
  syncing_ = true;
  file2_->setVisible(model_.fileListShown);
  list4_->setVisible(model_.sortedShown);
  // On the theme page the sorted list lies under the letter button and its list; on the
  // button page it takes the file list's place, in front of it.
  const bool small = width() < TwipsSize(kThemesChooserWidth, 1).width();
  // On the theme page the list starts at 960, below the letter button, which ends at 540 + 330 =
  // 870.
  const QRect place = model_.mode == ThemesChooserMode::Thm
                          ? TwipsRect(2900 - 430 * small, 960, 3210 - 430 * small, 1620)
                          : file2_->geometry();
  if (list4_->geometry() != place) list4_->setGeometry(place);
  if (model_.sortedShown) {
    // The stacking is redone in this order: the sorted list, then the letter button over it. The
    // letter list overlaps the sorted list from 960 down and is raised later, in SyncThemePage.
    list4_->raise();
    picture2_->raise();
  }
  QStringList names;
  for (const std::string& name : model_.sorted) names << ToQString(name);
  QStringList shown;
  for (int i = 0; i < list4_->count(); ++i) shown << list4_->item(i)->text();
  // The items are rebuilt only when the names differ, since clearing the list would also lose its
  // scroll position and current row.
  if (shown != names) {
    list4_->clear();
    list4_->addItems(names);
  }
  // Comes after the refill, because clear() drops the current row; -1 leaves none.
  if (list4_->currentRow() != model_.sortedSelected) list4_->setCurrentRow(model_.sortedSelected);
  syncing_ = false;
}

void ThemesChooserWindow::SyncThemePage() {
  syncing_ = true;
  const bool themes = model_.mode == ThemesChooserMode::Thm;
  picture2_->setVisible(themes);
  picture2_->setText(ToQString(model_.letter));
  list1_->setVisible(themes && model_.letterListShown);
  if (list1_->isVisible()) list1_->raise();
  if (list1_->count() != static_cast<int>(model_.letters.size())) {
    list1_->clear();
    for (const std::string& letter : model_.letters) list1_->addItem(ToQString(letter));
  }
  for (int i = 0; i < 2; ++i) {
    qth_[i]->setVisible(themes && model_.entryOptionsShown);
    // Qt ignores unchecking the checked button of an exclusive pair; checking the other one does
    // it. Going from AOS to RPN, the call for 0 changes nothing and the call for 1 checks RPN and
    // clears AOS.
    qth_[i]->setChecked(model_.rpnThemes == (i == 1));
  }
  check1_->setVisible(themes);
  check1_->setChecked(model_.autoLoad);
  picture54_->setVisible(themes && model_.themePreviewShown);
  const ThemePreview& v = model_.themePreview;
  picture54_->setStyleSheet(QStringLiteral("QFrame#Picture54 { background: %1; }").arg(CssColour(v.BackColor)));
  for (QFrame* strip : {shape2_, shape3_})
    strip->setStyleSheet(QStringLiteral("background: %1;").arg(CssColour(v.StripColour)));
  // ShowPicture skips a path that is already shown, so these calls cost little when the theme has
  // not changed.
  ShowPicture(image8_, v.Image8);
  ShowPicture(image9_, v.Image9);
  ShowPicture(image10_, v.Image10);
  ShowPicture(image11_, v.Image11);
  ShowPicture(image12_, v.Image12);
  ShowPicture(image13_, v.Image13);
  ShowPicture(image14_, v.Image14);
  ShowPicture(image15_, v.Image15);
  syncing_ = false;
}

void ThemesChooserWindow::SyncButtonPage() {
  syncing_ = true;
  const bool buttons = model_.mode == ThemesChooserMode::Bts && model_.buttonFrameShown;
  cadreBt_->setVisible(buttons);
  allBt_->setVisible(buttons);
  allBt_->setChecked(model_.allButtons);
  // Setting the index from code emits currentIndexChanged, which the raised syncing_ keeps from
  // choosing the kind again.
  if (combo1_->currentIndex() != model_.kind) combo1_->setCurrentIndex(model_.kind);
  const Control& img = model_.ImgBt;
  imgBt_->setGeometry(TwipsRect(img.Left, img.Top, img.Width, img.Height));
  ShowPicture(imgBt_, img.Picture);
  // Frame1 sits inside CadreBt, so this has a visible effect only while CadreBt is shown too.
  frame1_->setVisible(model_.sideShown);
  option1_[0]->setChecked(!model_.advanceRight);
  option1_[1]->setChecked(model_.advanceRight);
  syncing_ = false;
}

void ThemesChooserWindow::SyncFiles() {
  syncing_ = true;
  QStringList names;
  for (const std::string& name : model_.files) names << ToQString(name);
  QStringList shown;
  for (int i = 0; i < file2_->count(); ++i) shown << file2_->item(i)->text();
  // As in SyncSorted, an unchanged list is left alone. The rows have to stay in the order of
  // model_.files, because ClickThemesFile receives the row number.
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
  // Taken in pixels from the frame just placed, so the picture fills it exactly; this has to
  // follow the frame's setGeometry.
  picture52_->setGeometry(0, 0, picture52a_->width(), picture52a_->height());
  picture52a_->setStyleSheet(QStringLiteral("QFrame#Picture52a { background: %1; }").arg(CssColour(frame.BackColor)));
  const bool pictures = model_.mode == ThemesChooserMode::Pap || model_.mode == ThemesChooserMode::Prt;
  picture52a_->setVisible(pictures);
  for (QWidget* w : {static_cast<QWidget*>(picture53_), static_cast<QWidget*>(image5_),
                     static_cast<QWidget*>(image6_), static_cast<QWidget*>(image7_), static_cast<QWidget*>(lang51_)})
    w->setVisible(model_.printerButtonsShown);

  // Comes after the placing and colouring, which can change while the picture stays the same.
  // shownPreview_ starts empty, so a model without a preview has nothing to do here.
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
  // Recorded only after a successful load, so a file that failed is tried again at the next Sync.
  shownPreview_ = model_.preview;
}

void ThemesChooserWindow::SyncSample() {
  // Each control is switched by itself because they do not share a parent: Picture43 is a child of
  // the window and the other three of the panel.
  for (QWidget* w : {static_cast<QWidget*>(papier_), static_cast<QWidget*>(picture41_),
                     static_cast<QWidget*>(picture42_), static_cast<QWidget*>(picture43_)})
    w->setVisible(model_.paperSampleShown);
  // Font, ink and paper are read from the model's paper, so the sample shows a choice before OK
  // applies it. The colour buttons call this function alone, without a full Sync().
  papier_->setFont(PaperQFont(model_.paper));
  papier_->setStyleSheet(QStringLiteral("QLabel#Papier { color: %1; background: %2; }")
                             .arg(CssColour(model_.paper.TextColor), CssColour(model_.paper.PaperColor)));
}

}  // namespace korva
