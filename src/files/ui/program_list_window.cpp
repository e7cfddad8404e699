/*
 * Lets the user pick, order, rename and extend a list of programs in a modal dialog. The list
 * lives in model_; the editing handlers change the model first and then call Sync, which rebuilds
 * the list widget from it. A click on an entry loads its name into the edit box, and renaming_
 * records whether confirming the text renames the selection or adds a heading. Accepting and
 * rejecting both end in done, which hands choose_ to CloseProgramList, so choose_ must be set
 * before accept is called.
 */
#include "files/ui/program_list_window.h"

#include <QCheckBox>
#include <QDir>
#include <QFileSystemModel>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include "core/korva.h"
#include "platform/qt_controls.h"
#include "platform/twips.h"
#include "skins/ui/face_paint.h"
#include "platform/widget_commands.h"

namespace korva {
namespace {

// The window's design size and places, in twips.
constexpr int kWindowWidth = 4755;
// The wide size makes room for the browser, which starts at 4760, just past the normal width of
// 4755, and ends at 4760 + 2900 = 7660.
constexpr int kWideWindowWidth = 7785;
constexpr int kWindowHeight = 8520;
constexpr int kCloseLeft = 4380;
constexpr int kWideCloseLeft = 7400;
constexpr int kListTop = 420;
constexpr int kListLeft = 120;
constexpr int kListWidth = 4500;
constexpr int kListHeight = 7560;
// In edit mode the list ends at 420 + 7020 = 7440, just above the edit box at 7450; at full height
// it ends at 420 + 7560 = 7980, above the check box at 8040.
constexpr int kEditListHeight = 7020;
constexpr int kEditRowTop = 7500;
constexpr int kEditBoxTop = 7450;
constexpr int kCheckTop = 8040;
constexpr int kBrowserLeft = 4760;
constexpr int kBrowserTop = 420;
constexpr int kBrowserWidth = 2900;
constexpr int kBrowserHeight = 7920;
// Where the window opens from the main window's corner.
constexpr int kOffsetTop = 470;
constexpr int kOffsetLeft = 5490;

}  // namespace

ProgramListWindow::ProgramListWindow(Korva& k, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), k_(k), model_(OpenProgramList(k)) {
  setObjectName(QStringLiteral("progs"));
  setModal(true);
  setFixedSize(TwipsSize(kWindowWidth, kWindowHeight));
  if (parent) move(parent->geometry().topLeft() + TwipsPoint(kOffsetLeft, kOffsetTop));

  title_ = new QLabel(ToQString(model_.title), this);
  title_->setObjectName(QStringLiteral("Label1"));
  title_->setAlignment(Qt::AlignCenter);
  title_->setGeometry(TwipsRect(0, 0, kWindowWidth, 400));
  // Picture50: the close box makes no choice.
  close_ = SmallButton("Picture50", QStringLiteral("\u00D7"), this, TwipsRect(kCloseLeft, 30, 340, 340));
  ConnectCommand(close_, &QPushButton::clicked, this, [this] { reject(); });
  // Image1: the pencil toggles the edit mode.
  pencil_ = SmallButton("Image1", QStringLiteral("\u270E"), this, TwipsRect(kCloseLeft - 400, 30, 340, 340));
  ConnectCommand(pencil_, &QPushButton::clicked, this, [this] { SetEditMode(!model_.editMode); });

  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("List1"));
  list_->setGeometry(TwipsRect(kListLeft, kListTop, kListWidth, kListHeight));
  // The row number is passed on, not the item, because Sync clears the list and that deletes its
  // items.
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    AfterHandler(this, [this, row = list_->row(item)] { EntryClicked(row); });
  });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    AfterHandler(this, [this, row = list_->row(item)] { EntryDoubleClicked(row); });
  });
  // The arrow keys change the row without a click, so the model follows the current row as well.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { SelectEntry(model_, row); });

  autoLoad_ = new QCheckBox(ToQString(model_.autoLoadCaption), this);
  autoLoad_->setObjectName(QStringLiteral("Check1"));
  autoLoad_->setLayoutDirection(Qt::RightToLeft);
  autoLoad_->setGeometry(TwipsRect(kListLeft, kCheckTop, kListWidth, 360));
  autoLoad_->setChecked(model_.autoLoad);
  connect(autoLoad_, &QCheckBox::toggled, this, [this](bool on) { model_.autoLoad = on; });

  editButtons_ = new QFrame(this);
  editButtons_->setGeometry(TwipsRect(kListLeft, kEditRowTop, kListWidth, 400));
  // Picture3: a separator line; Bouge(0), Bouge(1): move; Picture7: rename or heading;
  // Picture1: remove; Picture2: browse.
  auto* separator = SmallButton("Picture3", QStringLiteral("\u2014\u2014\u2014"), editButtons_, TwipsRect(0, 0, 1300, 360));
  auto* up = SmallButton("Bouge0", QStringLiteral("\u25B2"), editButtons_, TwipsRect(1400, 0, 400, 360));
  auto* down = SmallButton("Bouge1", QStringLiteral("\u25BC"), editButtons_, TwipsRect(1850, 0, 400, 360));
  auto* rename = SmallButton("Picture7", QStringLiteral("Aa"), editButtons_, TwipsRect(2350, 0, 600, 360));
  auto* remove = SmallButton("Picture1", QStringLiteral("\u2212"), editButtons_, TwipsRect(3050, 0, 600, 360));
  auto* browse = SmallButton("Picture2", QStringLiteral("+"), editButtons_, TwipsRect(3750, 0, 600, 360));
  ConnectCommand(separator, &QPushButton::clicked, this, [this] {
    AddSeparatorLine(model_);
    Sync();
  });
  ConnectCommand(up, &QPushButton::clicked, this, [this] {
    MoveSelectedEntry(model_, true);
    Sync();
  });
  ConnectCommand(down, &QPushButton::clicked, this, [this] {
    MoveSelectedEntry(model_, false);
    Sync();
  });
  // One button does both jobs. When the text equals the selected entry's name, as after a click on
  // "Alpha", the box opens to rename it. With no selection or a different text it opens empty for
  // a new heading; a separator selected after "Alpha" gives a heading, since EntryClicked leaves
  // the old text in place for separators.
  ConnectCommand(rename, &QPushButton::clicked, this, [this] {
    const int row = model_.selected;
    // Compared before ShowEditBox trims the text, or a name with outer blanks would no longer
    // match itself.
    const bool same = row >= 0 && FromQString(nameEdit_->text()) == model_.entries[static_cast<std::size_t>(row)].name;
    renaming_ = same;
    if (!same) nameEdit_->clear();
    ShowEditBox();
  });
  ConnectCommand(remove, &QPushButton::clicked, this, [this] {
    RemoveSelectedEntry(model_);
    Sync();
  });
  ConnectCommand(browse, &QPushButton::clicked, this, [this] { OpenBrowser(); });

  editBox_ = new QFrame(this);
  editBox_->setObjectName(QStringLiteral("Picture4"));
  editBox_->setGeometry(TwipsRect(kListLeft, kEditBoxTop, kListWidth, 500));
  nameEdit_ = new QLineEdit(editBox_);
  nameEdit_->setObjectName(QStringLiteral("Text1"));
  nameEdit_->setGeometry(TwipsRect(0, 60, 3400, 380));
  ConnectCommand(nameEdit_, &QLineEdit::returnPressed, this, [this] { ConfirmEditBox(); });
  auto* ok = SmallButton("Picture6", QStringLiteral("\u2713"), editBox_, TwipsRect(3500, 60, 450, 380));
  auto* cancel = SmallButton("Picture5", QStringLiteral("\u00D7"), editBox_, TwipsRect(4000, 60, 450, 380));
  ConnectCommand(ok, &QPushButton::clicked, this, [this] { ConfirmEditBox(); });
  connect(cancel, &QPushButton::clicked, editBox_, &QWidget::hide);
  editBox_->hide();

  browser_ = new QFrame(this);
  browser_->setObjectName(QStringLiteral("CadFiles"));
  browser_->setFrameShape(QFrame::Box);
  browser_->setGeometry(TwipsRect(kBrowserLeft, kBrowserTop, kBrowserWidth, kBrowserHeight));
  fileModel_ = new QFileSystemModel(browser_);
  QStringList patterns;
  for (const std::string& p : model_.browsePatterns) patterns << ToQString(p);
  fileModel_->setNameFilters(patterns);
  // Files that match no pattern are hidden; by default the model would show them greyed out.
  fileModel_->setNameFilterDisables(false);
  fileModel_->setRootPath(QDir::rootPath());
  files_ = new QTreeView(browser_);
  files_->setObjectName(QStringLiteral("File1"));
  files_->setModel(fileModel_);
  for (int c = 1; c < fileModel_->columnCount(); ++c) files_->hideColumn(c);
  files_->header()->hide();
  files_->setGeometry(TwipsRect(30, 420, kBrowserWidth - 60, kBrowserHeight - 900));
  const QString start = ToQString(k_.files.CurrentFolder.empty() ? k_.config.DataFolder : k_.files.CurrentFolder);
  files_->setCurrentIndex(fileModel_->index(start));
  files_->scrollTo(fileModel_->index(start));
  // A double click on a folder is left to the tree, which expands or collapses it.
  connect(files_, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
    if (!fileModel_->isDir(index)) AfterHandler(this, [this] { AddBrowsedFile(); });
  });
  auto* add = SmallButton("Picture11", QStringLiteral("\u2713"), browser_,
                     TwipsRect(30, kBrowserHeight - 450, kBrowserWidth - 60, 400));
  ConnectCommand(add, &QPushButton::clicked, this, [this] { AddBrowsedFile(); });
  auto* shut = SmallButton("Picture27", QStringLiteral("\u00D7"), browser_, TwipsRect(kBrowserWidth - 400, 30, 340, 340));
  ConnectCommand(shut, &QPushButton::clicked, this, [this] { CloseBrowser(); });
  browser_->hide();

  // Has to follow the creation of the list, the check box, the button row and the edit box, since
  // SetEditMode touches all four.
  SetEditMode(false);
  ApplyColours();
  Sync();
}

// Closing the window from outside arrives here too, as QDialog turns it into a reject. choice_ is
// filled before the base call, so it is ready when exec returns or finished is emitted.
void ProgramListWindow::done(int result) {
  choice_ = CloseProgramList(k_, model_, choose_);
  QDialog::done(result);
}

// Esc (with the key preview of the window): the browser closes when it is open, else the
// window closes as by its close box, choosing nothing.
void ProgramListWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) {
    QDialog::keyPressEvent(event);
    return;
  }
  // QDialog would reject on Esc by itself, so the key is not passed to it.
  if (browser_->isVisible()) CloseBrowser();
  else reject();
}

// Rebuilds the widget row for row, so a widget row is also an index into entries. Signals are
// blocked because clear would emit currentRowChanged with -1, and its handler would pass that to
// SelectEntry before the selection is restored from model_.selected.
void ProgramListWindow::Sync() {
  const QSignalBlocker block(list_);
  list_->clear();
  for (const ProgramListEntry& entry : model_.entries) list_->addItem(ToQString(entry.name));
  list_->setCurrentRow(model_.selected);
}

// Swaps the check box for the button row and shortens the list to make room. Leaving edit mode
// also hides the edit box, which would otherwise lie across the lower end of the full-height list.
void ProgramListWindow::SetEditMode(bool on) {
  model_.editMode = on;
  editButtons_->setVisible(on);
  autoLoad_->setVisible(!on);
  if (!on) editBox_->hide();
  list_->setFixedHeight(TwipsToPx(on ? kEditListHeight : kListHeight));
}

void ProgramListWindow::ShowEditBox() {
  editBox_->show();
  editBox_->raise();
  nameEdit_->setText(nameEdit_->text().trimmed());
  nameEdit_->setFocus();
  // The selection waits until control returns to the event loop; with nameEdit_ as context it is
  // dropped if the edit is destroyed first.
  QTimer::singleShot(0, nameEdit_, [edit = nameEdit_] { edit->selectAll(); });
}

// Picture6: the edit box's OK renames the selected entry or inserts a heading.
void ProgramListWindow::ConfirmEditBox() {
  if (renaming_) RenameSelectedEntry(model_, FromQString(nameEdit_->text()));
  else AddHeading(model_, FromQString(nameEdit_->text()));
  editBox_->hide();
  Sync();
}

// Widens the window until the browser's area comes into view and moves the close box to the new
// right edge. With the pencil hidden, edit mode cannot be toggled while the browser is open.
void ProgramListWindow::OpenBrowser() {
  pencil_->hide();
  setFixedSize(TwipsSize(kWideWindowWidth, kWindowHeight));
  close_->move(TwipsPoint(kWideCloseLeft, 30));
  browser_->show();
  browser_->raise();
}

// Undoes OpenBrowser, the pencil included, so AddBrowsedFile has to hide the pencil after this
// call and not before it.
void ProgramListWindow::CloseBrowser() {
  pencil_->show();
  browser_->hide();
  setFixedSize(TwipsSize(kWindowWidth, kWindowHeight));
  close_->move(TwipsPoint(kCloseLeft, 30));
}

// Picture11 and a double click in File1: the selected file joins the list; the browser
// closes and the pencil stays hidden.
void ProgramListWindow::AddBrowsedFile() {
  const QModelIndex index = files_->currentIndex();
  // The current index may be a folder, as when the tree still stands on its start folder; then
  // nothing is added and the browser just closes.
  if (index.isValid() && !fileModel_->isDir(index)) {
    AddProgramFile(model_, FromQString(fileModel_->filePath(index)));
    files_->clearSelection();
    Sync();
  }
  CloseBrowser();
  pencil_->hide();
}

// List1.Click: the entry's name goes into the edit box, ready for a rename.
void ProgramListWindow::EntryClicked(int row) {
  SelectEntry(model_, row);
  // The negative test comes first because the cast would turn -1 into a huge index.
  if (row < 0 || static_cast<std::size_t>(row) >= model_.entries.size()) return;
  const ProgramListEntry& entry = model_.entries[static_cast<std::size_t>(row)];
  if (IsSeparatorLine(entry)) return;
  nameEdit_->setText(ToQString(entry.name));
  renaming_ = true;
}

// List1.DblClick: a program entry is the choice; a heading opens the edit box.
void ProgramListWindow::EntryDoubleClicked(int row) {
  switch (ActivateEntry(model_, row)) {
    case EntryActivation::Open:
      choose_ = true;
      accept();
      break;
    case EntryActivation::EditHeading:
      nameEdit_->setText(ToQString(model_.entries[static_cast<std::size_t>(row)].name));
      renaming_ = true;
      ShowEditBox();
      break;
    case EntryActivation::Nothing:
      break;
  }
}

// The selectors match the object names given in the constructor, so a widget renamed there loses
// its colours here. The skin's colours are read once, when the window is built.
void ProgramListWindow::ApplyColours() {
  const QString ground = ToQColor(k_.skins.ImgFond.BackColor).name();
  const QString panel = ToQColor(k_.skins.TexteHlp.BackColor).name();
  const QString ink = ToQColor(k_.skins.TexteHlp.ForeColor).name();
  setStyleSheet(QStringLiteral("QDialog#progs { background: %1; }"
                               "QLabel#Label1 { background: %2; color: %3; font-weight: bold; }"
                               "QCheckBox#Check1 { background: %1; color: %3; }"
                               "QFrame#CadFiles, QFrame#Picture4 { background: %2; }")
                    .arg(ground, panel, ink));
}

}  // namespace korva
