/*
 * Runs a modal dialog in which the user picks a program file by folder and list, or types its
 * path. Clicks and typing go into one model, which the widgets are then refreshed from. A folder
 * click refills the program list, and a click on a program fills the path box. OK or a double
 * click passes the model on and accepts; the close box and Esc reject without passing it on.
 */
#include "files/ui/editor_chooser.h"

#include <QDir>
#include <QFileSystemModel>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>

#include "core/korva.h"
#include "platform/folder_tree.h"
#include "platform/qt_controls.h"
#include "platform/twips.h"
#include "shell/ui/window_routines.h"
#include "skins/ui/face_paint.h"
#include "platform/widget_commands.h"

namespace korva {
namespace {

// The window's design size and places, in twips. There are no drives here: the folder tree
// takes the place of the drive list as well.
constexpr int kWindowWidth = 6765;
constexpr int kWindowHeight = 6000;
constexpr int kOffsetTop = 800;
// Measured from the parent's top left corner, not from the screen's.
constexpr int kOffsetLeft = 5800;

QPushButton* Button(const char* name, const QString& text, QWidget* parent, const QRect& place) {
  QPushButton* b = SmallButton(name, text, parent, place);
  MarkPictureButton(b);
  return b;
}

}  // namespace

// The model is filled before the body runs, because the title, the path box and the first folder
// are read from it.
EditorChooserWindow::EditorChooserWindow(Korva& k, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), k_(k), model_(OpenEditorChoice(k)) {
  // ApplyColours finds the dialog, the ground, the panel and the title by their object names, so a
  // name changed here must change in its style sheet too.
  setObjectName(QStringLiteral("editeur"));
  setModal(true);
  setFixedSize(TwipsSize(kWindowWidth, kWindowHeight));
  if (parent) move(parent->geometry().topLeft() + TwipsPoint(kOffsetLeft, kOffsetTop));

  auto* ground = new QFrame(this);
  ground->setObjectName(QStringLiteral("Picture1"));
  ground->setGeometry(TwipsRect(0, 0, kWindowWidth, kWindowHeight));

  auto* panel = new QFrame(ground);
  panel->setObjectName(QStringLiteral("PanTit"));
  panel->setGeometry(TwipsRect(120, 120, 5205, 795));
  title_ = new QLabel(ToQString(model_.title), panel);
  title_->setObjectName(QStringLiteral("Mng"));
  title_->setAlignment(Qt::AlignCenter);
  title_->setWordWrap(true);
  title_->setGeometry(TwipsRect(0, 0, 5205, 795));
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(14.25);
  font.setBold(true);
  title_->setFont(font);

  // Picture50: the close box writes nothing.
  close_ = Button("Picture50", QStringLiteral("\u00D7"), ground, TwipsRect(6380, 25, 285, 285));
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);

  // TextFic: the path, as picked below or typed.
  path_ = new QLineEdit(ToQString(model_.path), ground);
  path_->setObjectName(QStringLiteral("TextFic"));
  path_->setGeometry(TwipsRect(400, 1200, 5800, 360));
  // textEdited fires for typing only, not for setText, so the picks below can refresh the box
  // without writing back into the model.
  connect(path_, &QLineEdit::textEdited, this, [this](const QString& text) { model_.path = FromQString(text); });

  // DirFic: the folders (DirFic.Change sets the program list).
  const FolderTree tree = MakeFolderTree(ground, "DirFic");
  folderModel_ = tree.model;
  folders_ = tree.view;
  folders_->setGeometry(TwipsRect(400, 1720, 2800, 3170));
  connect(folders_, &QTreeView::clicked, this, [this](const QModelIndex& index) {
    ShowEditorFolder(model_, FromQString(folderModel_->filePath(index)));
    ShowFolder();
  });

  // File1: the programs of the folder; a click picks one, a double click confirms it.
  files_ = new QListWidget(ground);
  files_->setObjectName(QStringLiteral("File1"));
  files_->setGeometry(TwipsRect(3400, 1720, 2805, 3180));
  connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    PickEditorFile(model_, FromQString(item->text()));
    path_->setText(ToQString(model_.path));
  });
  connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // The name is copied out of the item now, as clearing the list deletes its items.
    AfterHandler(this, [this, file = FromQString(item->text())] {
      PickEditorFile(model_, file);
      path_->setText(ToQString(model_.path));
      Confirm();
    });
  });

  ok_ = Button("OK", QStringLiteral("OK"), ground, TwipsRect(3020, 5190, 600, 390));
  ConnectCommand(ok_, &QPushButton::clicked, this, [this] {
    FlashPressedPictureButton(k_.host);
    Confirm();
  });

  ApplyColours();
  // Comes last because it needs both the tree and the program list built.
  ShowFolder();
}

// Brings tree and list in line with the model's folder, so the model must be changed first. The
// path box is left alone.
void EditorChooserWindow::ShowFolder() {
  SelectFolder({folderModel_, folders_}, model_.folder);
  files_->clear();
  for (const std::string& name : ProgramFilesIn(model_.folder)) files_->addItem(ToQString(name));
}

void EditorChooserWindow::Confirm() {
  ConfirmEditorChoice(k_, model_);
  accept();
}

// editeur.Form.KeyDown: Esc is the close box; Enter does nothing.
void EditorChooserWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  // Must run before the base class, since QDialog answers Enter by clicking its default button.
  if (TakeEnterKey(event)) return;
  QDialog::keyPressEvent(event);
}

// QColor::name gives text such as #ff0000 for pure red, which a style sheet accepts. The panel
// colour fills both places marked %2.
void EditorChooserWindow::ApplyColours() {
  const QString ground = ToQColor(k_.skins.ImgFond.BackColor).name();
  const QString panel = ToQColor(k_.skins.TexteHlp.BackColor).name();
  const QString ink = ToQColor(k_.skins.TexteHlp.ForeColor).name();
  setStyleSheet(QStringLiteral("QDialog#editeur, QFrame#Picture1 { background: %1; }"
                               "QFrame#PanTit { background: %2; }"
                               "QLabel#Mng { background: %2; color: %3; }")
                    .arg(ground, panel, ink));
}

}  // namespace korva
