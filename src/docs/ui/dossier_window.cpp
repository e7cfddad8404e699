/*
 * Shows the choices for printing a dossier and the program's information as two panels of one
 * frameless dialog, of which one is visible at a time. The window works on model_, obtained from
 * OpenDossier: clicks change it through core functions, edits write straight into its Info, and
 * Sync copies it back onto the widgets. While Sync runs, syncing_ tells the handlers that test it
 * to ignore changes the window makes itself. Both accept and reject end in done, which hands the
 * model to CloseDossier once.
 */
#include "docs/ui/dossier_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "config/language.h"
#include "core/korva.h"
#include "platform/qt_controls.h"
#include "platform/twips.h"
#include "skins/ui/face_paint.h"
#include "platform/widget_commands.h"

namespace korva {
namespace {

// The rule selects by object name, so it takes effect only on a widget whose setObjectName uses
// the same spelling.
QString Css(const QString& name, std::uint32_t back, std::uint32_t fore) {
  return QStringLiteral("#%1 { background-color: %2; color: %3; }").arg(name, CssColour(back), CssColour(fore));
}

QLabel* Caption(const QString& name, const std::string& text, QWidget* parent) {
  auto* label = new QLabel(ToQString(text), parent);
  label->setObjectName(name);
  return label;
}

// A title bar with its title and its close icon.
QWidget* TitleBar(const QString& name, const QString& titleName, const std::string& title, QPushButton*& close,
                  const QString& closeName, QWidget* parent) {
  auto* bar = new QWidget(parent);
  bar->setObjectName(name);
  // Asks Qt to paint the bar's background from the style sheet that ApplyColours sets.
  bar->setAttribute(Qt::WA_StyledBackground);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(6, 2, 2, 2);
  row->addWidget(Caption(titleName, title, bar));
  row->addStretch();
  // Handed back through the reference so the caller can connect it; the bar remains its owner.
  close = SmallButton(closeName, QStringLiteral("\u2715"), bar);
  row->addWidget(close);
  return bar;
}

}  // namespace

DossierWindow::DossierWindow(Korva& k, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), k_(k), model_(OpenDossier(k)) {
  setObjectName(QStringLiteral("Dossier"));
  setWindowTitle(ToQString(model_.Caption));
  setAttribute(Qt::WA_StyledBackground);
  // Only the width is fixed; the height follows the visible panel through adjustSize in Sync.
  setFixedWidth(TwipsToPx(kDossierWidth));
  // The offset counts from the parent's top left corner. Without a parent the position is left to
  // Qt.
  if (parent) move(parent->geometry().topLeft() + TwipsPoint(kDossierOffsetLeft, kDossierOffsetTop));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  picture1_ = BuildChoices();
  picture2_ = BuildInfoPanel();
  layout->addWidget(picture1_);
  layout->addWidget(picture2_);
  // Both calls need the finished panels: ApplyColours reads object names from the widgets, and
  // Sync sets their state and hides the panel that is not in use.
  ApplyColours();
  Sync();
}

QWidget* DossierWindow::BuildChoices() {
  const DossierCaptions& c = model_.Captions;
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("Picture1"));
  panel->setAttribute(Qt::WA_StyledBackground);
  panel->setMinimumHeight(TwipsToPx(model_.WindowHeight));
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 6);

  titleBars_[0] = TitleBar(QStringLiteral("PanTit"), QStringLiteral("Titre"), c.Titre, picture50_,
                           QStringLiteral("Picture50"), panel);
  column->addWidget(titleBars_[0]);
  // Picture50: the window closes.
  ConnectCommand(picture50_, &QPushButton::clicked, this, [this] { reject(); });

  auto* body = new QHBoxLayout;
  body->setContentsMargins(8, 4, 8, 4);
  column->addLayout(body);

  frame1_ = new QGroupBox(panel);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  auto* kinds = new QGridLayout(frame1_);
  for (int i = 0; i < 3; ++i) {
    auto* option = new QRadioButton(ToQString(c.Option1[static_cast<std::size_t>(i)]), frame1_);
    option->setObjectName(QStringLiteral("Option1_%1").arg(i));
    // The marks come from the model through Sync, not from Qt's own exclusion, which would refuse
    // to clear a checked button. A click on the option already chosen unchecks it for a moment,
    // and the Sync in its handler checks it again.
    option->setAutoExclusive(false);
    option->setFocusPolicy(Qt::NoFocus);
    kinds->addWidget(option, i, 0);
    option1_[static_cast<std::size_t>(i)] = option;
    // Option1(i).Click.
    ConnectCommand(option, &QRadioButton::clicked, this, [this, i] {
      if (syncing_) return;
      // The button's index is the value of the kind, and Sync compares them the same way, so the
      // options must stay in the order of DossierKind.
      ChooseDossierKind(model_, static_cast<DossierKind>(i));
      Sync();
    });
  }
  image1_ = SmallButton("Image1", QStringLiteral("\u2139"), frame1_);
  kinds->addWidget(image1_, 2, 1);
  // Image1.Click: the information panel over the choices, the focus in Text1.
  ConnectCommand(image1_, &QPushButton::clicked, this, [this] {
    ShowDossierInfoPanel(model_);
    Sync();
    // Comes after Sync, which has made the box visible. The focus event then makes eventFilter
    // select its text.
    text_[0]->setFocus();
  });
  body->addWidget(frame1_, 1);

  imprimantes_ = new QGroupBox(panel);
  imprimantes_->setObjectName(QStringLiteral("Imprimantes"));
  imprimantes_->setMinimumHeight(TwipsToPx(model_.ImprimantesHeight));
  auto* outputs = new QVBoxLayout(imprimantes_);
  outputs->addWidget(Caption(QStringLiteral("Label1"), c.Label1, imprimantes_));
  // Outputs are numbered from 1, as in SelectedOutput, while the vectors count from 0: output 1 is
  // Impr_1, with its text in Outputs[0] and its button in impr_[0].
  for (int n = 1; n <= model_.OutputChoiceCount; ++n) {
    auto* option = new QRadioButton(ToQString(model_.Outputs[static_cast<std::size_t>(n - 1)]), imprimantes_);
    option->setObjectName(QStringLiteral("Impr_%1").arg(n));
    option->setAutoExclusive(false);
    option->setFocusPolicy(Qt::NoFocus);
    outputs->addWidget(option);
    impr_.push_back(option);
    // Impr(n).Click.
    ConnectCommand(option, &QRadioButton::clicked, this, [this, n] {
      if (syncing_) return;
      ChooseDossierOutput(model_, n);
      Sync();
    });
  }
  outputs->addStretch();
  body->addWidget(imprimantes_, 1);

  command1_ = new QPushButton(ToQString(c.Command1), panel);
  command1_->setObjectName(QStringLiteral("Command1"));
  command1_->setDefault(true);
  // Command1.Click: the report, then the window closes.
  ConnectCommand(command1_, &QPushButton::clicked, this, [this] {
    // Printing comes before accept because closing passes the same model to CloseDossier.
    PrintDossier(k_, model_);
    accept();
  });
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(command1_);
  bottom->setContentsMargins(8, 0, 8, 0);
  column->addLayout(bottom);
  return panel;
}

QWidget* DossierWindow::BuildInfoPanel() {
  const DossierCaptions& c = model_.Captions;
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("Picture2"));
  panel->setAttribute(Qt::WA_StyledBackground);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 6);
  // Kept in a local since only the connection below needs it. Unlike Cde_Annul, which goes back to
  // the choices, this icon ends the dialog.
  QPushButton* picture3 = nullptr;
  titleBars_[1] = TitleBar(QStringLiteral("PanTit2"), QStringLiteral("Titre2"), c.Titre, picture3,
                           QStringLiteral("Picture3"), panel);
  column->addWidget(titleBars_[1]);
  // Picture3: the window closes.
  ConnectCommand(picture3, &QPushButton::clicked, this, [this] { reject(); });

  auto* grid = new QGridLayout;
  grid->setContentsMargins(8, 4, 8, 4);
  column->addLayout(grid);
  // Captions, label numbers, the fields written below and the values read in Sync share one order.
  // Row 0 is Label2 with Text1 for Programmer, row 3 is Label5 with Text4 for Partitioning; a
  // change to one list must be made in the others.
  const std::array<const std::string*, 4> captions{&c.Label2, &c.Label3, &c.Label4, &c.Label5};
  const std::array<int, 4> labelNumbers{2, 3, 4, 5};
  for (std::size_t i = 0; i < text_.size(); ++i) {
    labels_[i] = Caption(QStringLiteral("Label%1").arg(labelNumbers[i]), *captions[i], panel);
    auto* box = new QLineEdit(panel);
    box->setObjectName(QStringLiteral("Text%1").arg(i + 1));
    // Sends the box's focus events through eventFilter.
    box->installEventFilter(this);
    grid->addWidget(labels_[i], static_cast<int>(i), 0);
    grid->addWidget(box, static_cast<int>(i), 1);
    text_[i] = box;
    // textEdited reports only the user's typing, not setText, so Sync can fill the boxes without
    // coming back here. Each edit reaches model_.Info at once, which is where AcceptDossierInfo
    // finds it.
    connect(box, &QLineEdit::textEdited, this, [this, i](const QString& text) {
      std::string value = FromQString(text);
      ProgramInfo& info = model_.Info;
      std::array<std::string*, 4> fields{&info.Programmer, &info.Date, &info.Library, &info.Partitioning};
      *fields[i] = std::move(value);
    });
  }
  labels_[4] = Caption(QStringLiteral("Label6"), c.Label6, panel);
  check1_ = new QCheckBox(panel);
  check1_->setObjectName(QStringLiteral("Check1"));
  grid->addWidget(labels_[4], 4, 0);
  grid->addWidget(check1_, 4, 1);
  connect(check1_, &QCheckBox::toggled, this, [this](bool on) {
    // The guard is needed here because toggled, unlike clicked, is also emitted when Sync calls
    // setChecked.
    if (!syncing_) model_.Info.Pc100 = on;
  });

  ok_ = SmallButton("Cde_Valid", QStringLiteral("OK"), panel);
  cancel_ = SmallButton("Cde_Annul", ToQString(OurText(k_, "Annuler", "Cancel")), panel);
  // Cde_Valid.Click: the information is written, the choices come back.
  ConnectCommand(ok_, &QPushButton::clicked, this, [this] {
    AcceptDossierInfo(k_, model_);
    Sync();
  });
  // Cde_Annul.Click: nothing is written.
  ConnectCommand(cancel_, &QPushButton::clicked, this, [this] {
    // The boxes are not reset by hand: Sync refills them with whatever this call leaves in
    // model_.Info.
    CancelDossierInfo(model_);
    Sync();
  });
  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(8, 0, 8, 0);
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  column->addLayout(buttons);
  return panel;
}

// Builds a single sheet for the whole dialog, with a rule per object name. Since it runs once,
// from the constructor, a widget added later would stay without colours.
void DossierWindow::ApplyColours() {
  const DossierColours& c = model_.Colours;
  QStringList css;
  for (const QString& name : {QStringLiteral("Dossier"), QStringLiteral("Picture1"), QStringLiteral("Picture2")})
    css << Css(name, c.Background, c.PanelFore);
  for (const QLabel* label : labels_) css << Css(label->objectName(), c.Background, c.PanelFore);
  css << Css(QStringLiteral("Check1"), c.Background, c.PanelFore);
  // The kinds and the outputs are drawn in the panel's colours turned round.
  css << Css(QStringLiteral("Frame1"), c.PanelFore, c.PanelBack) << Css(QStringLiteral("Imprimantes"), c.PanelFore, c.PanelBack)
      << Css(QStringLiteral("Label1"), c.PanelFore, c.PanelBack);
  for (const QRadioButton* option : option1_) css << Css(option->objectName(), c.PanelFore, c.PanelBack);
  for (const QRadioButton* option : impr_) css << Css(option->objectName(), c.PanelFore, c.PanelBack);
  for (const QString& name : {QStringLiteral("PanTit"), QStringLiteral("PanTit2")})
    css << Css(name, c.PanelBack, c.PanelFore);
  for (const QString& name : {QStringLiteral("Titre"), QStringLiteral("Titre2")})
    css << Css(name, c.PanelBack, c.PanelFore);
  setStyleSheet(css.join(QLatin1Char('\n')));
}

// Brings the widgets into line with the model and is called after each step that changes a choice
// or the panel shown.
void DossierWindow::Sync() {
  syncing_ = true;
  for (std::size_t i = 0; i < option1_.size(); ++i)
    option1_[i]->setChecked(static_cast<int>(model_.Kind) == static_cast<int>(i));
  for (int n = 1; n <= outputCount(); ++n) {
    QRadioButton* option = output(n);
    // Set for each button in turn, as automatic exclusion is off: the chosen one is checked and
    // bold, the others are cleared and made plain.
    option->setChecked(model_.SelectedOutput == n);
    QFont font = option->font();
    font.setBold(model_.SelectedOutput == n);
    option->setFont(font);
  }
  // The last output is the text file. It is hidden rather than removed, so the numbers of the
  // others hold. The test for empty is needed because back() on an empty vector is undefined.
  if (!impr_.empty()) impr_.back()->setVisible(model_.TextFileShown);
  image1_->setVisible(model_.InfoIconShown);
  const ProgramInfo& info = model_.Info;
  const std::array<const std::string*, 4> values{&info.Programmer, &info.Date, &info.Library, &info.Partitioning};
  // Text that already matches is left alone, since setting it again would move the cursor to the
  // end and drop the selection.
  for (std::size_t i = 0; i < text_.size(); ++i)
    if (FromQString(text_[i]->text()) != *values[i]) text_[i]->setText(ToQString(*values[i]));
  check1_->setChecked(info.Pc100);
  // Picture2 lies over Picture1 while shown; the window takes the height of the one shown.
  picture2_->setVisible(model_.InfoPanelShown);
  picture1_->setVisible(!model_.InfoPanelShown);
  syncing_ = false;
  adjustSize();
}

// Selects a box's whole text when it gains the focus. The selection waits for the next turn of the
// event loop, because a mouse press that brought the focus is handled after this event and would
// clear it. Passing box as the timer's context drops the call if the box is deleted first.
bool DossierWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    for (QLineEdit* box : text_)
      if (watched == box) QTimer::singleShot(0, box, [box] { box->selectAll(); });
  }
  return QDialog::eventFilter(watched, event);
}

void DossierWindow::done(int result) {
  // closed_ keeps a second call from handing the model over again, while QDialog::done still runs.
  // CloseDossier comes first, so it has finished before the dialog hides and reports its result.
  if (!closed_) {
    closed_ = true;
    CloseDossier(k_, model_);
  }
  QDialog::done(result);
}

}  // namespace korva
