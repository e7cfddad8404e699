#include "files/ui/modules_panel_widget.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "config/language.h"
#include "core/korva.h"
#include "files/module_catalogue.h"
#include "platform/qt_controls.h"
#include "shell/ui/window_routines.h"
#include "skins/ui/face_paint.h"
#include "platform/widget_commands.h"

namespace korva {

namespace {

// A control's place inside its panel, in twips (the panels' own controls that the core
// does not move).
void PlaceAt(QWidget* w, int left, int top, int width, int height) {
  const QRect r = TwipsRect(left, top, width, height);
  if (w->geometry() != r) w->setGeometry(r);
}

void ShowIf(QWidget* w, bool shown) {
  if (w->isHidden() == shown) w->setVisible(shown);
}

void SetText(QLabel* label, const std::string& text) {
  const QString q = ToQString(text);
  if (label->text() != q) label->setText(q);
}

// The line edit follows the core, leaving the user's cursor alone while it agrees.
void SetText(QLineEdit* field, const std::string& text) {
  const QString q = ToQString(text);
  if (field->text() != q) field->setText(q);
}

void SetItems(QListWidget* list, const std::vector<std::string>& items, int index) {
  bool same = list->count() == static_cast<int>(items.size());
  for (int i = 0; same && i < list->count(); ++i) same = list->item(i)->text() == ToQString(items[static_cast<std::size_t>(i)]);
  if (!same) {
    list->clear();
    for (const std::string& item : items) list->addItem(ToQString(item));
  }
  const int row = index >= 0 && index < list->count() ? index : -1;
  if (list->currentRow() != row) list->setCurrentRow(row);
}

std::string Caption(const Korva& k, int lang, const char* builtIn) {
  const std::optional<std::string>& text = k.config.language.Lang[static_cast<std::size_t>(lang)];
  return text ? *text : std::string(builtIn);
}

QLabel* Label(const char* name, QWidget* parent, int left, int top, int width, int height) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  PlaceAt(label, left, top, width, height);
  return label;
}

QRadioButton* Option(const QString& name, QWidget* parent) {
  auto* option = new QRadioButton(parent);
  option->setObjectName(name);
  option->setFocusPolicy(Qt::NoFocus);
  // The core says which option is checked.
  option->setAutoExclusive(false);
  return option;
}

}  // namespace

ModulesPanelWidget::ModulesPanelWidget(Korva& k, QWidget* window) : QObject(window), k_(k) {
  BuildModulesPanel(window);
  BuildParametersPanel(window);
  BuildFolderChooser(window);
  Sync();
}

// A panel over the main window, in the panels' colours; a click on its background is its own.
QFrame* ModulesPanelWidget::Panel(const char* name, QWidget* window) {
  auto* panel = new QFrame(window);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFrameShape(QFrame::Box);
  panel->setAutoFillBackground(true);
  panel->installEventFilter(this);
  return panel;
}

QPushButton* ModulesPanelWidget::Button(const char* name, const QString& text, QWidget* parent, void (*action)(Korva&)) {
  QPushButton* b = SmallButton(name, text, parent);
  MarkPictureButton(b);
  ConnectCommand(b, &QPushButton::clicked, this, [this, action] {
    FlashPressedPictureButton(k_.host);
    action(k_);
    Told();
  });
  return b;
}

QLineEdit* ModulesPanelWidget::Field(const char* name, QWidget* parent, std::string ModulesPanel::*field) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  // The typed text is the core's field at once; nothing else follows from it.
  connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
    k_.files.modules.*field = FromQString(text);
    k_.changes.Touch(View::Panels);
  });
  return edit;
}

void ModulesPanelWidget::BuildModulesPanel(QWidget* window) {
  sss_ = Panel("SSS_ML", window);
  sssTitle_ = Label("Lang10", sss_, 200, 150, 4400, 300);
  for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
    // OML(i): a catalogue entry; the click puts the help icon beside it.
    QRadioButton* option = Option(QStringLiteral("OML%1").arg(i), sss_);
    ConnectCommand(option, &QRadioButton::clicked, this, [this, i] {
      ModuleOptionClick(k_, i);
      Told();
    });
    options_[static_cast<std::size_t>(i)] = option;
  }
  // HelpSSL: the plugged module's program list.
  help_ = Button("HelpSSL", QStringLiteral("?"), sss_, ModuleProgramListClick);
  // OK_ML: the checked module is plugged.
  ok_ = Button("OK_ML", QStringLiteral("OK"), sss_, ModulesPanelOk);
  for (int i = 0; i < 2; ++i) {
    // OMLupdown(0) and (1): the options scroll a row down or up.
    QPushButton* arrow = SmallButton(i == 0 ? "OMLupdown0" : "OMLupdown1",
                                     i == 0 ? QStringLiteral("\u25B2") : QStringLiteral("\u25BC"), sss_);
    ConnectCommand(arrow, &QPushButton::clicked, this, [this, i] {
      ModuleScrollClick(k_, i);
      Told();
    });
    scroll_[static_cast<std::size_t>(i)] = arrow;
  }
  // Picture13: back to the options from the program list, or the panel closes.
  back_ = Button("Picture13", QStringLiteral("X"), sss_, ModulesPanelBack);
  // List2: a double click runs the chosen program.
  list2_ = new QListWidget(sss_);
  list2_->setObjectName(QStringLiteral("List2"));
  list2_->setFocusPolicy(Qt::NoFocus);
  connect(list2_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    AfterHandler(this, [this, row = list2_->row(item)] {
      k_.files.modules.List2Index = row;
      ModuleProgramChosen(k_, row);
      Told();
    });
  });
  sss_->hide();
}

void ModulesPanelWidget::BuildParametersPanel(QWidget* window) {
  params_ = Panel("Params2", window);
  paramsTitle_ = Label("Lang9", params_, 200, 150, 4400, 300);

  folderLabel_ = Label("Lang2", params_, 200, 550, 4800, 280);
  text3_ = Field("Text3", params_, &ModulesPanel::Text3);
  PlaceAt(text3_, 200, 850, 4400, 330);
  // Picture16: the folder chooser.
  QPushButton* browse = Button("Picture16", QStringLiteral("..."), params_, BrowseModuleFolder);
  PlaceAt(browse, 4650, 850, 450, 330);

  subfolderLabel_ = Label("Lang8", params_, 200, 1300, 3200, 300);
  for (int i = 0; i < 2; ++i) {
    // Option3(0) yes, Option3(1) no (language lines 34 and 35): the choice is the core's at once.
    QRadioButton* option = Option(QStringLiteral("Option3_%1").arg(i), params_);
    PlaceAt(option, 3450 + 850 * i, 1300, 800, 300);
    ConnectCommand(option, &QRadioButton::clicked, this, [this, i] {
      k_.files.modules.SubfoldersOption = i == 0;
      k_.changes.Touch(View::Panels);
    });
    option3_[static_cast<std::size_t>(i)] = option;
  }

  // List1: a click offers the delete button, a double click edits the entry.
  list1_ = new QListWidget(params_);
  list1_->setObjectName(QStringLiteral("List1"));
  list1_->setFocusPolicy(Qt::NoFocus);
  PlaceAt(list1_, 200, 1700, 4900, 2000);
  connect(list1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    AfterHandler(this, [this, row = list1_->row(item)] {
      k_.files.modules.List1Index = row;
      CatalogueEntryClick(k_, row);
      Told();
    });
  });
  connect(list1_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    AfterHandler(this, [this, row = list1_->row(item)] {
      k_.files.modules.List1Index = row;
      CatalogueEntryEdit(k_, row);
      Told();
    });
  });

  label13_ = new QLabel(QStringLiteral("#"), params_);
  label13_->setObjectName(QStringLiteral("Label13"));
  PlaceAt(label13_, 200, 3800, 200, 330);
  text7_ = Field("Text7", params_, &ModulesPanel::Text7);
  PlaceAt(text7_, 400, 3800, 450, 330);
  label16_ = new QLabel(QStringLiteral("id"), params_);
  label16_->setObjectName(QStringLiteral("Label16"));
  PlaceAt(label16_, 950, 3800, 250, 330);
  text8_ = Field("Text8", params_, &ModulesPanel::Text8);
  PlaceAt(text8_, 1200, 3800, 450, 330);
  text9_ = Field("Text9", params_, &ModulesPanel::Text9);
  PlaceAt(text9_, 1750, 3800, 2700, 330);
  // Picture6: the entry is added; Picture15: the selected entry is deleted.
  add_ = Button("Picture6", QStringLiteral("+"), params_, AddCatalogueEntry);
  PlaceAt(add_, 4550, 3800, 330, 330);
  delete_ = Button("Picture15", QStringLiteral("-"), params_, DeleteCatalogueEntry);
  PlaceAt(delete_, 4550, 3350, 330, 330);
  // Picture12: the parameters are kept; Picture14: they are dropped.
  QPushButton* confirm = Button("Picture12", QStringLiteral("OK"), params_, ModuleParametersOk);
  PlaceAt(confirm, 2000, 4400, 1200, 420);
  QPushButton* cancel = Button("Picture14", QStringLiteral("X"), params_, ModuleParametersCancel);
  PlaceAt(cancel, 4900, 60, 300, 300);
  params_->hide();
}

void ModulesPanelWidget::BuildFolderChooser(QWidget* window) {
  chooser_ = Panel("Picture17", window);
  chooserTitle_ = Label("Lang13", chooser_, 200, 150, 4400, 300);
  label9_ = Label("Label9", chooser_, 200, 500, 4900, 300);
  // Dir1: a double click goes into the sub-folder, or up with "..".
  dir1_ = new QListWidget(chooser_);
  dir1_->setObjectName(QStringLiteral("Dir1"));
  dir1_->setFocusPolicy(Qt::NoFocus);
  PlaceAt(dir1_, 200, 850, 4900, 2000);
  connect(dir1_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    AfterHandler(this, [this, folder = FromQString(item->text())] {
      ChooserFolderChosen(k_, folder);
      Told();
    });
  });
  // Picture18: the folder shown is taken; Picture19: the chooser closes.
  QPushButton* take = Button("Picture18", QStringLiteral("OK"), chooser_, ChooserOk);
  PlaceAt(take, 2000, 3000, 1200, 420);
  QPushButton* close = Button("Picture19", QStringLiteral("X"), chooser_, ChooserClose);
  PlaceAt(close, 4900, 60, 300, 300);
  chooser_->hide();
}

bool ModulesPanelWidget::eventFilter(QObject* watched, QEvent* event) {
  // SSS_ML.Click, Params2.Click, Picture17.Click.
  if (event->type() == QEvent::MouseButtonPress && (watched == sss_ || watched == params_ || watched == chooser_)) {
    ModulesPanelBackgroundClick(k_);
    Told();
  }
  return QObject::eventFilter(watched, event);
}

bool ModulesPanelWidget::Shown(const Korva& k) {
  const ModulesPanel& m = k.files.modules;
  return m.SSS_ML.Visible || m.Params2.Visible || m.Picture17.Visible;
}

void ModulesPanelWidget::Told() { k_.changes.TouchAll(); }

void ModulesPanelWidget::Sync() {
  const ModulesPanel& m = k_.files.modules;
  // The panels in the colours the theme painted them.
  SetPanelColours(sss_, m.SSS_ML);
  SetPanelColours(params_, m.Params2);
  SetPanelColours(chooser_, m.Picture17);

  // The modules panel: the options, or the program list over them.
  SetText(sssTitle_, Caption(k_, 10, "Modules Librairie"));
  for (std::size_t i = 0; i < options_.size(); ++i) {
    const ModuleOption& o = m.OML[i];
    QRadioButton* option = options_[i];
    const QString caption = ToQString(o.Caption);
    if (option->text() != caption) option->setText(caption);
    if (option->isChecked() != o.Checked) option->setChecked(o.Checked);
    PlaceAt(option, 200, o.Top, 4300, 330);
    ShowIf(option, o.Visible);
  }
  PlaceWidget(help_, m.HelpSSL);
  PlaceWidget(ok_, m.OK_ML);
  for (std::size_t i = 0; i < scroll_.size(); ++i) PlaceWidget(scroll_[i], m.OMLupdown[i]);
  PlaceWidget(back_, m.Picture13);
  SetItems(list2_, m.List2Items, m.List2Index);
  PlaceWidget(list2_, m.List2);
  PlaceWidget(sss_, m.SSS_ML);

  // The parameters panel.
  SetText(paramsTitle_, Caption(k_, 9, "Paramètres Modules"));
  SetText(folderLabel_, Caption(k_, 2, "Répertoire PGM :"));
  SetText(subfolderLabel_, Caption(k_, 8, "Sous-répertoires par N° PGM :"));
  SetText(text3_, m.Text3);
  SetText(text7_, m.Text7);
  SetText(text8_, m.Text8);
  SetText(text9_, m.Text9);
  for (std::size_t i = 0; i < option3_.size(); ++i) {
    const QString word = ToQString(i == 0 ? YesCaption(k_) : NoCaption(k_));
    if (option3_[i]->text() != word) option3_[i]->setText(word);
    const bool checked = m.SubfoldersOption == (i == 0);
    if (option3_[i]->isChecked() != checked) option3_[i]->setChecked(checked);
  }
  SetItems(list1_, m.List1, m.List1Index);
  for (QWidget* w : {static_cast<QWidget*>(text7_), static_cast<QWidget*>(text8_), static_cast<QWidget*>(text9_),
                     static_cast<QWidget*>(label13_), static_cast<QWidget*>(label16_), static_cast<QWidget*>(add_)}) {
    ShowIf(w, m.EntryFieldsVisible);
  }
  ShowIf(delete_, m.DeleteVisible);
  PlaceWidget(params_, m.Params2);

  // The folder chooser over it.
  SetText(chooserTitle_, Caption(k_, 13, "Choix Répertoire"));
  SetText(label9_, m.Label9);
  SetItems(dir1_, m.Dir1Items, -1);
  PlaceWidget(chooser_, m.Picture17);

  for (QWidget* panel : {static_cast<QWidget*>(sss_), static_cast<QWidget*>(params_), static_cast<QWidget*>(chooser_)}) {
    if (!panel->isHidden()) panel->raise();
  }
}

}  // namespace korva
