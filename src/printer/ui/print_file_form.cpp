/*
 * Lets the user choose the print file's name, extension and folder in a modal dialog, and the
 * paper's font in Qt's font dialog. The dialog works on model_, filled when it opens: edits in the
 * fields and moves in the folder tree are written into it at once, and the button that opens the
 * file is shown or hidden to match. The core receives the choice only on OK. Creating or deleting
 * a folder and choosing a font do not wait for OK.
 */
#include "printer/ui/print_file_form.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "config/language.h"
#include "core/korva.h"
#include "platform/folder_tree.h"
#include "platform/qt_controls.h"
#include "platform/twips.h"
#include "printer/ui/paper_view.h"
#include "shell/ui/window_routines.h"
#include "skins/ui/face_paint.h"
#include "themes/themes_chooser.h"
#include "platform/widget_commands.h"

namespace korva {
namespace {

// The window's design size, and where it opens from the main window's corner, in twips.
constexpr int kWindowWidth = 6765;
constexpr int kWindowHeight = 6255;
constexpr int kOffsetTop = 800;
constexpr int kOffsetLeft = 5800;


// A push button in a QDialog is auto-default unless told otherwise, and Enter could then press it;
// these buttons are clicked or reached by their own shortcuts only through explicit connections.
QPushButton* FormButton(const char* name, const QString& text, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  return b;
}

// The object name matters beyond lookup: the style sheet in ApplyColours picks out Mng1 and Mng2
// by it.
QLabel* Caption(const char* name, const std::string& text, QWidget* parent) {
  auto* label = new QLabel(ToQString(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

}  // namespace

// Edits a copy of the current paper font, so that what the dialog does not offer, such as the
// paper and text colours, is carried over unchanged. Cancelling returns before anything is
// applied.
void ChoosePaperFont(Korva& k, QWidget* parent) {
  QFontDialog::FontDialogOptions options;
  if (k.printer.PrinterFixedFontsOnly) options |= QFontDialog::MonospacedFonts;
  bool chosen = false;
  const QFont font = QFontDialog::getFont(&chosen, PaperQFont(k.printer.paper.Tape.Font), parent,
                                          QStringLiteral("Police Imprimante"), options);
  if (!chosen) return;
  PaperFont paper = k.printer.paper.Tape.Font;
  paper.Name = FromQString(font.family());
  // Qt gives -1 as the point size of a font set in pixels; the old size is kept then.
  if (font.pointSizeF() > 0) paper.Size = font.pointSizeF();
  paper.Bold = font.bold();
  paper.Italic = font.italic();
  ApplyPaperFont(k, paper);
}

// model_ is filled before the body runs, because the captions and the first values of the widgets
// come from it. The signals are connected after those values are set, so filling the fields does
// not write back into model_. The folder is shown last, once the tree's handler is connected.
PrintFileFormDialog::PrintFileFormDialog(Korva& k, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), k_(k), model_(OpenPrintFileForm(k)) {
  setObjectName(QStringLiteral("fichier"));
  setWindowTitle(ToQString(model_.captions.title));
  setModal(true);
  resize(TwipsSize(kWindowWidth, kWindowHeight));
  if (parent) move(parent->geometry().topLeft() + TwipsPoint(kOffsetLeft, kOffsetTop));

  auto* layout = new QVBoxLayout(this);

  band_ = new QFrame(this);
  band_->setObjectName(QStringLiteral("PanTit"));
  auto* bandLayout = new QHBoxLayout(band_);
  title_ = Caption("Mng0", model_.captions.title, band_);
  title_->setAlignment(Qt::AlignCenter);
  QFont titleFont = title_->font();
  titleFont.setBold(true);
  title_->setFont(titleFont);
  close_ = FormButton("Picture50", QStringLiteral("\u00D7"), band_);
  bandLayout->addWidget(title_, 1);
  bandLayout->addWidget(close_);
  layout->addWidget(band_);

  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(Caption("Mng1", model_.captions.fileName, this));
  name_ = new QLineEdit(ToQString(model_.name), this);
  name_->setObjectName(QStringLiteral("TextFic"));
  nameRow->addWidget(name_, 1);
  extension_ = new QComboBox(this);
  extension_->setObjectName(QStringLiteral("Exten"));
  // The choices go in before the current one is set, since a combo box that cannot be edited
  // selects only a text it already holds.
  for (const std::string& e : PrintFileExtensionChoices(model_)) extension_->addItem(ToQString(e));
  extension_->setCurrentText(ToQString(model_.extension));
  nameRow->addWidget(extension_);
  open_ = FormButton("Ouvrir", QStringLiteral("\u2197"), this);
  open_->setToolTip(QStringLiteral("Ouvrir"));
  nameRow->addWidget(open_);
  layout->addLayout(nameRow);

  layout->addWidget(Caption("Mng2", model_.captions.folder, this));
  const FolderTree tree = MakeFolderTree(this, "DirFic");
  folders_ = tree.model;
  tree_ = tree.view;
  tree_->setSelectionMode(QAbstractItemView::SingleSelection);
  layout->addWidget(tree_, 1);

  createPanel_ = new QFrame(this);
  createPanel_->setObjectName(QStringLiteral("Create"));
  auto* createLayout = new QHBoxLayout(createPanel_);
  createLayout->addWidget(Caption("Mng3", model_.captions.newFolder, createPanel_));
  newFolder_ = new QLineEdit(createPanel_);
  newFolder_->setObjectName(QStringLiteral("TextRep"));
  createLayout->addWidget(newFolder_, 1);
  createOk_ = FormButton("OKCre", QStringLiteral("OK"), createPanel_);
  createClose_ = FormButton("ExitNew", QStringLiteral("\u00D7"), createPanel_);
  createLayout->addWidget(createOk_);
  createLayout->addWidget(createClose_);
  createPanel_->hide();
  layout->addWidget(createPanel_);

  auto* buttons = new QHBoxLayout;
  create_ = FormButton("Cde_Cre", ToQString(model_.captions.create), this);
  delete_ = FormButton("Cde_Del", ToQString(model_.captions.remove), this);
  font_ = FormButton("Polices", ToQString(OurText(k_, "Police", "Font")), this);
  theme_ = FormButton("Image4", ToQString(OurText(k_, "Thème", "Theme")), this);
  MarkPictureButton(theme_);
  ok_ = FormButton("OK", QStringLiteral("OK"), this);
  buttons->addWidget(create_);
  buttons->addWidget(delete_);
  buttons->addStretch(1);
  buttons->addWidget(font_);
  buttons->addWidget(theme_);
  buttons->addWidget(ok_);
  layout->addLayout(buttons);

  // Picture50 and Esc: closed, nothing changes.
  ConnectCommand(close_, &QPushButton::clicked, this, [this] { reject(); });
  // OK: the chosen path becomes the print file.
  ConnectCommand(ok_, &QPushButton::clicked, this, [this] {
    // The model is handed over before accept() closes the dialog; reject() skips this step, so the
    // name, extension and folder in model_ are dropped.
    AcceptPrintFileForm(k_, model_);
    accept();
  });
  // TextFic.Change, Exten.Click.
  connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) {
    model_.name = FromQString(text);
    RefreshOpenButton();
  });
  connect(extension_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    model_.extension = FromQString(text);
    RefreshOpenButton();
  });
  // Image4: the themes chooser on the printer picture and the paper colours.
  ConnectCommand(theme_, &QPushButton::clicked, this, [this] {
    FlashPressedPictureButton(k_.host);
    PrinterPaperButtonClick(k_);
  });
  // Ouvrir.
  ConnectCommand(open_, &QPushButton::clicked, this, [this] { OpenPrintFileInViewer(k_, model_); });
  // The current index is followed, not the selection, so moving through the tree by keyboard or by
  // code also updates the folder. The view must already have its model here, as setting another
  // would replace the selection model.
  connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { FollowFolder(); });
  ConnectCommand(create_, &QPushButton::clicked, this, [this] { OpenCreatePanel(); });
  ConnectCommand(createOk_, &QPushButton::clicked, this, [this] { CreateFolder(); });
  ConnectCommand(newFolder_, &QLineEdit::returnPressed, this, [this] { CreateFolder(); });
  ConnectCommand(createClose_, &QPushButton::clicked, this, [this] { CloseCreatePanel(); });
  ConnectCommand(delete_, &QPushButton::clicked, this, [this] { DeleteFolder(); });
  // The font takes effect as soon as its dialog is confirmed, and closing this form without OK
  // does not take it back.
  ConnectCommand(font_, &QPushButton::clicked, this, [this] { ChoosePaperFont(k_, this); });

  ApplyColours();
  ShowFolder(model_.folder);
  // Needed even after ShowFolder, which returns early when the folder cannot be selected.
  RefreshOpenButton();
}

// Reads the selection rather than the current index: after a deletion the parent is current but
// not selected, and this returns an empty string.
std::string PrintFileFormDialog::HighlightedFolder() const {
  const QModelIndexList selected = tree_->selectionModel()->selectedIndexes();
  if (selected.isEmpty()) return {};
  return FromQString(folders_->filePath(selected.first()));
}

// When the folder cannot be selected in the tree, model_ keeps the folder it had.
void PrintFileFormDialog::ShowFolder(const std::string& folder) {
  if (!SelectFolder({folders_, tree_}, folder)) return;
  model_.folder = folder;
  RefreshOpenButton();
}

void PrintFileFormDialog::FollowFolder() {
  const QModelIndex current = tree_->currentIndex();
  if (!current.isValid()) return;
  model_.folder = FromQString(folders_->filePath(current));
  RefreshOpenButton();
}

// The button shows only while the name, extension and folder together lead to an existing file, so
// every change to one of the three must be followed by this call.
void PrintFileFormDialog::RefreshOpenButton() { open_->setVisible(!ExistingChosenPrintFile(model_).empty()); }

void PrintFileFormDialog::keyPressEvent(QKeyEvent* event) {
  // Esc closes as Picture50 does; Enter does nothing.
  if (TakeEnterKey(event)) return;
  // QDialog's own handling turns Esc into reject().
  QDialog::keyPressEvent(event);
}

// The colours fill the placeholders in order: %1 the window's ground, %2 the title band, the
// create panel and two captions, %3 the label text.
void PrintFileFormDialog::ApplyColours() {
  const QString ground = CssColour(k_.skins.ImgFond.BackColor);
  const QString panel = CssColour(k_.skins.TexteHlp.BackColor);
  const QString ink = CssColour(k_.skins.TexteHlp.ForeColor);
  setStyleSheet(QStringLiteral("QDialog#fichier { background: %1; }"
                               "QFrame#PanTit, QFrame#Create { background: %2; }"
                               "QLabel { color: %3; }"
                               "QLabel#Mng1, QLabel#Mng2 { background: %2; padding: 2px; }")
                    .arg(ground, panel, ink));
}

// The casts give the braced list a single element type, which the loop needs. The font, theme,
// open and OK buttons are left alone.
void PrintFileFormDialog::SetCommandsEnabled(bool enabled) {
  for (QWidget* w : {static_cast<QWidget*>(name_), static_cast<QWidget*>(extension_), static_cast<QWidget*>(tree_),
                     static_cast<QWidget*>(create_), static_cast<QWidget*>(delete_)})
    w->setEnabled(enabled);
}

// With the tree disabled, the user cannot move to another parent folder while typing the new
// folder's name.
void PrintFileFormDialog::OpenCreatePanel() {
  SetCommandsEnabled(false);
  newFolder_->clear();
  createPanel_->show();
  newFolder_->setFocus();
}

void PrintFileFormDialog::CloseCreatePanel() {
  SetCommandsEnabled(true);
  createPanel_->hide();
}

void PrintFileFormDialog::CreateFolder() {
  // On failure the panel stays open with the typed name, ready to be corrected.
  if (!CreatePrintFileFolder(model_.folder, FromQString(newFolder_->text()))) return;
  CloseCreatePanel();
}

// Deletes the selected folder and moves the form to its parent: with /prints/old deleted, /prints
// becomes the folder. The commands are disabled during the call and enabled again whether or not
// it succeeded.
void PrintFileFormDialog::DeleteFolder() {
  const std::string highlighted = HighlightedFolder();
  if (highlighted.empty()) return;
  SetCommandsEnabled(false);
  // Looked up before the deletion, while the folder still has a place in the model.
  const QModelIndex parentIndex = folders_->index(ToQString(highlighted)).parent();
  const bool deleted = DeletePrintFileFolder(k_, model_, highlighted);
  SetCommandsEnabled(true);
  if (!deleted) return;
  // The parent becomes the form's folder, highlighted by nothing, so that a second Delete
  // needs a new choice.
  if (parentIndex.isValid()) {
    tree_->selectionModel()->setCurrentIndex(parentIndex, QItemSelectionModel::Clear);
    // Set directly as well, because currentChanged is not emitted when the parent is already the
    // current index.
    model_.folder = FromQString(folders_->filePath(parentIndex));
  }
  RefreshOpenButton();
}

}  // namespace korva
