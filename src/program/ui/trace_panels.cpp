/*
 * Draws the trace switch and connects it, the single-step panel and the trace settings to the
 * core. Clicks call core handlers and then Told, and Sync later copies the model into the widgets.
 * Edits in the settings panel take a shorter way: they go straight into k.program.trace.form, and
 * Sync refills the fields from that form only when the panel changes from closed to open. The
 * single-step panel is made in the constructor, the settings panel on first use, so params_ and
 * its children stay null until then.
 */
#include "program/ui/trace_panels.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>

#include "config/language.h"
#include "core/korva.h"
#include "platform/qt_controls.h"
#include "platform/stack_place.h"
#include "program/trace.h"
#include "program/trace_params.h"
#include "shell/ui/window_routines.h"
#include "skins/ui/face_paint.h"
#include "themes/button_images.h"
#include "platform/widget_commands.h"

namespace korva {

// I_OnOff: a slide switch drawn on the printer bar, its knob right while TRACE is on.
class TraceSwitch : public QWidget {
 public:
  TraceSwitch(Korva& k, QWidget* parent) : QWidget(parent), k_(k) {
    setObjectName(QStringLiteral("I_OnOff"));
    setCursor(Qt::PointingHandCursor);
  }
  // A plain callback, as the class has no Q_OBJECT and so no signals of its own. It may be empty;
  // the mouse handler checks that before calling it.
  std::function<void()> clicked;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool on = k_.machine.run.TraceOn;
    // The switch's picture in its position (I_On or I_Off); drawn when there is none.
    const std::string& path = TraceSwitchPicture(k_);
    // The path is remembered so that the picture is read again when it changes and not at each
    // repaint.
    if (path != shownPath_) {
      shownPath_ = path;
      picture_ = ReadButtonPicture(path);
    }
    if (!picture_.isNull()) {
      p.drawImage(rect(), picture_);
      return;
    }
    const QRectF slot = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(on ? QColor(200, 40, 30) : QColor(90, 90, 90));
    p.drawRoundedRect(slot, slot.height() / 2, slot.height() / 2);
    const double d = slot.height() - 2;
    // In a widget of 40 by 20 the slot runs from 1 to 39 across and is 18 high, so the knob is 16
    // wide. It starts at 39 - 16 - 1 = 22 when on and at 2 when off, one pixel clear of the slot's
    // end either way.
    const QRectF knob(on ? slot.right() - d - 1 : slot.left() + 1, slot.top() + 1, d, d);
    p.setBrush(QColor(230, 230, 230));
    p.drawEllipse(knob);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && clicked) AfterHandler(this, [this] { clicked(); });
  }

 private:
  Korva& k_;
  std::string shownPath_;
  QImage picture_;
};

namespace {

// The Oui/Non pairs in the panel's order, with their labels and settings.
struct OptionRow {
  // The stem of the two buttons' object names; MakeParams adds 0 or 1 to it.
  const char* name;
  int lang;           // the label Lang(n) beside the pair
  const char* label;  // its built-in caption
  bool TraceSettings::*setting;
};
// A row's position here is also its index in optionLabels_ and options_ and fixes its line in the
// grid, so the table and those arrays must keep the same length. The numbers in the names and
// labels have gaps, which is why both are written out.
constexpr std::array<OptionRow, 8> kOptionRows = {{
    {"Option1", 5, "Pas à pas :", &TraceSettings::SingleStepSetting},
    {"Option2", 7, "Ecraser fichier Trace :", &TraceSettings::TraceOverwriteFile},
    {"Option4", 20, "Fichier Trace seulement :", &TraceSettings::TraceFileOnly},
    {"Option5", 21, "Trace aussi Modules :", &TraceSettings::TraceModulePrograms},
    {"Option6", 25, "Trace détaillée :", &TraceSettings::TraceDetail},
    {"Option7", 36, "Arrêt sur NOP :", &TraceSettings::TraceStopOnNop},
    {"Option8", 45, "Trace clavier :", &TraceSettings::TraceKeyboard},
    {"Option9", 54, "Trace LRN :", &TraceSettings::TraceInLrn},
}};
// The labels of the start step (Lang(6)) and of the stop mnemonic (Lang(51)).
constexpr int kStartStepLang = 6;
constexpr const char* kStartStepCaption = "Trace à partir du pas :";
constexpr int kStopMnemonicLang = 51;
constexpr const char* kStopMnemonicCaption = "Trace :";

}  // namespace

// Sync comes last: it places the widgets made above and may build the settings panel, for which
// paramsPlace_ must already exist.
TracePanels::TracePanels(Korva& k, QWidget* window) : QObject(window), k_(k), window_(window) {
  const TraceState& t = k_.program.trace;
  switch_ = new TraceSwitch(k_, window);
  // I_OnOff: the TRACE switch.
  switch_->clicked = [this] {
    TraceSwitchClick(k_);
    Told();
  };
  lang1_ = new QLabel(ToQString(t.Lang1.Caption), window);
  lang1_->setObjectName(QStringLiteral("Lang1"));
  // Light on the printer's dark bar.
  lang1_->setStyleSheet(QStringLiteral("color: #d0d0d0;"));
  // Config: the trace parameters open or close.
  config_ = SmallButton("Config", QStringLiteral("…"), window);
  ConnectCommand(config_, &QPushButton::clicked, this, [this] {
    ToggleTraceParams(k_);
    Told();
  });
  // SHIFT ALT T (ALT_T_SPEC).
  auto* altT = new QShortcut(QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_T), window);
  connect(altT, &QShortcut::activated, this, [this] {
    ToggleTraceSwitchVisible(k_);
    Told();
  });

  BuildMessTrace(window);
  paramsPlace_ = std::make_unique<StackPlace>(window);
  Sync();
}

// Defined here because deleting the StackPlace needs its full type, which the header does not
// have.
TracePanels::~TracePanels() = default;

QWidget* TracePanels::traceSwitch() const { return switch_; }

bool TracePanels::ParamsShown(const Korva& k) { return k.program.trace.Params.Visible; }

// Building is followed by Sync, which sets captions, colours and place. If the model has the panel
// closed, the fields themselves stay unfilled until it opens.
QFrame* TracePanels::params() {
  if (!params_) {
    BuildParams();
    Sync();
  }
  return params_;
}

QPushButton* TracePanels::okButton() {
  // Called for its effect of building the panel; without it ok_ could still be null.
  params();
  return ok_;
}

// MakeParams sets params_ within Build, and the signal then hands it on, before Sync has given it
// captions or a place.
void TracePanels::BuildParams() {
  paramsPlace_->Build([this] { MakeParams(window_); });
  emit paramsBuilt(params_);
}

void TracePanels::BuildMessTrace(QWidget* window) {
  messTrace_ = new QFrame(window);
  messTrace_->setObjectName(QStringLiteral("MessTrace"));
  messTrace_->setFrameShape(QFrame::Box);
  auto* layout = new QVBoxLayout(messTrace_);
  layout->setContentsMargins(6, 4, 6, 4);
  lang26_ = new QLabel(messTrace_);
  lang26_->setObjectName(QStringLiteral("Lang26"));
  label31_ = new QLabel(messTrace_);
  label31_->setObjectName(QStringLiteral("Label31"));
  label31_->setFont(QFont(QStringLiteral("Monospace")));
  lang27_ = new QLabel(messTrace_);
  lang27_->setObjectName(QStringLiteral("Lang27"));
  layout->addWidget(lang26_);
  layout->addWidget(label31_);
  layout->addWidget(lang27_);
  auto* row = new QHBoxLayout;
  const std::array<const char*, 3> names{"Picture28", "Picture29", "Picture30"};
  const std::array<QString, 3> texts{QStringLiteral("Pas"), QStringLiteral("Continuer"), QStringLiteral("Stop")};
  // The three arrays run in parallel: index 0 steps, 1 runs on, 2 stops. The order also fixes what
  // answer(i) returns and which captions Sync changes.
  const std::array<void (*)(Korva&), 3> answers{SingleStepNext, SingleStepRunOn, SingleStepStop};
  for (std::size_t i = 0; i < answers_.size(); ++i) {
    // Picture28: next step; Picture29: run on; Picture30: stop.
    answers_[i] = SmallButton(names[i], texts[i], messTrace_);
    // The function pointer is captured by value, as the local array is gone by the time a button
    // is clicked.
    ConnectCommand(answers_[i], &QPushButton::clicked, this, [this, answer = answers[i]] {
      answer(k_);
      Told();
    });
    row->addWidget(answers_[i]);
  }
  layout->addLayout(row);
  messTrace_->hide();
}

void TracePanels::MakeParams(QWidget* window) {
  params_ = new QFrame(window);
  params_->setObjectName(QStringLiteral("Params"));
  params_->setFrameShape(QFrame::Box);
  auto* grid = new QGridLayout(params_);
  grid->setContentsMargins(8, 6, 8, 6);
  lang4_ = new QLabel(params_);
  lang4_->setObjectName(QStringLiteral("Lang4"));
  grid->addWidget(lang4_, 0, 0, 1, 3);

  startLabel_ = new QLabel(params_);
  startLabel_->setObjectName(QStringLiteral("Lang%1").arg(kStartStepLang));
  grid->addWidget(startLabel_, 1, 0);
  text2_ = new QLineEdit(params_);
  text2_->setObjectName(QStringLiteral("Text2"));
  SelectAllOnFocus(text2_);
  grid->addWidget(text2_, 1, 1, 1, 2);
  // Typing is stored in the form at once, so TraceParamsOk can be called with nothing but k_.
  // textEdited stays silent on setText, so SyncParams needs no blocker for this field.
  connect(text2_, &QLineEdit::textEdited, this,
          [this](const QString& text) { k_.program.trace.form.Text2 = FromQString(text); });

  stopLabel_ = new QLabel(params_);
  stopLabel_->setObjectName(QStringLiteral("Lang%1").arg(kStopMnemonicLang));
  grid->addWidget(stopLabel_, 2, 0);
  combo9_ = new QComboBox(params_);
  combo9_->setObjectName(QStringLiteral("Combo9"));
  combo9_->setEditable(true);
  grid->addWidget(combo9_, 2, 1, 1, 2);
  // Covers both typing and picking an entry, but it also fires when the program changes the text,
  // which SyncParams has to guard against.
  connect(combo9_, &QComboBox::currentTextChanged, this,
          [this](const QString& text) { k_.program.trace.form.Combo9 = FromQString(text); });

  for (std::size_t i = 0; i < kOptionRows.size(); ++i) {
    const OptionRow& r = kOptionRows[i];
    // Grid rows 0 to 2 hold the title, the start step and the stop mnemonic. The eight pairs
    // follow on rows 3 to 10, and the OK and close buttons on row 8 + 3 = 11.
    const int line = static_cast<int>(i) + 3;
    optionLabels_[i] = new QLabel(params_);
    optionLabels_[i]->setObjectName(QStringLiteral("Lang%1").arg(r.lang));
    grid->addWidget(optionLabels_[i], line, 0);
    // Radio buttons with the same parent exclude one another, so without a group per pair the
    // whole panel would allow a single choice.
    auto* group = new QButtonGroup(params_);
    for (int e = 0; e < 2; ++e) {
      auto* b = new QRadioButton(params_);
      b->setObjectName(QString::fromLatin1(r.name) + QString::number(e));
      group->addButton(b, e);
      grid->addWidget(b, line, 1 + e);
      options_[i][static_cast<std::size_t>(e)] = b;
    }
    // Id 0 is the yes button, so choosing it stores true. idClicked comes from the user's clicks
    // and not from setChecked, so filling the panel writes nothing back.
    connect(group, &QButtonGroup::idClicked, this,
            [this, setting = r.setting](int id) { k_.program.trace.form.choices.*setting = id == 0; });
  }

  auto* buttons = new QHBoxLayout;
  // Picture11: OK, the settings are written at once.
  ok_ = SmallButton("Picture11", QStringLiteral("OK"), params_);
  MarkPictureButton(ok_);
  ConnectCommand(ok_, &QPushButton::clicked, this, [this] {
    FlashPressedPictureButton(k_.host);
    TraceParamsOk(k_);
    Told();
  });
  // Picture10: closed without saving.
  close_ = SmallButton("Picture10", QString(), params_);
  ConnectCommand(close_, &QPushButton::clicked, this, [this] {
    CloseTraceParams(k_);
    Told();
  });
  buttons->addWidget(ok_);
  buttons->addWidget(close_);
  grid->addLayout(buttons, static_cast<int>(kOptionRows.size()) + 3, 0, 1, 3);
  params_->hide();
}

void TracePanels::Told() { k_.changes.TouchAll(); }

// Runs at each Sync once the panel exists, so a change of language also reaches a panel that is
// already open.
void TracePanels::SyncCaptions() {
  lang4_->setText(ToQString(k_.program.trace.Params.Caption));
  ShowCaption(startLabel_, LangCaption(k_, kStartStepLang, kStartStepCaption));
  ShowCaption(stopLabel_, LangCaption(k_, kStopMnemonicLang, kStopMnemonicCaption));
  for (std::size_t i = 0; i < kOptionRows.size(); ++i) {
    ShowCaption(optionLabels_[i], LangCaption(k_, kOptionRows[i].lang, kOptionRows[i].label));
    ShowCaption(options_[i][0], YesCaption(k_));
    ShowCaption(options_[i][1], NoCaption(k_));
  }
  ShowCaption(close_, OurText(k_, "Fermer", "Close"));
}

// Overwrites what the fields show with the form's values, so Sync calls it just once per opening.
void TracePanels::SyncParams() {
  const TraceParamsForm& f = k_.program.trace.form;
  if (text2_->text() != ToQString(f.Text2)) text2_->setText(ToQString(f.Text2));
  {
    // f refers to the same form that the combo's handler writes to. Unblocked, clear would store
    // an empty text in f.Combo9 before the last line of this block reads it.
    const QSignalBlocker block(combo9_);
    if (combo9_->count() != static_cast<int>(f.Combo9Items.size())) {
      combo9_->clear();
      for (const std::string& item : f.Combo9Items) combo9_->addItem(ToQString(item));
    }
    combo9_->setCurrentText(ToQString(f.Combo9));
  }
  for (std::size_t i = 0; i < kOptionRows.size(); ++i) {
    const bool on = f.choices.*kOptionRows[i].setting;
    // Checking one button of the pair unchecks the other through their group: a setting of false
    // checks element 1.
    options_[i][on ? 0 : 1]->setChecked(true);
  }
}

void TracePanels::Sync() {
  const TraceState& t = k_.program.trace;
  const bool visible = k_.config.trace.TraceSwitchVisible && k_.shell.WidthMode == WindowWidth::Full;
  // A copy of the model's control, so that Visible can be replaced by the combined condition while
  // position and size stay the model's.
  Control place = t.I_OnOff;
  place.Visible = visible;
  PlaceWidget(switch_, place);
  // TraceOn may have changed without any change of place, so a repaint is asked for regardless.
  switch_->update();
  place = t.Config;
  place.Visible = visible;
  PlaceWidget(config_, place);
  ShowButtonPicture(config_, k_.themes.pictures.Config, QStringLiteral("…"));
  place = t.Lang1;
  place.Visible = visible;
  lang1_->setText(ToQString(t.Lang1.Caption));
  PlaceWidget(lang1_, place);
  switch_->raise();
  config_->raise();
  lang1_->raise();

  lang26_->setText(ToQString(t.MessTrace.Caption));
  label31_->setText(ToQString(t.Label31));
  lang27_->setText(ToQString(t.Lang27));
  // Picture28 and Picture29 say their French words until another language is applied.
  const bool french = !k_.config.language.OtherLanguagePictures;
  answers_[0]->setText(french ? QStringLiteral("Pas") : QStringLiteral("Step"));
  answers_[1]->setText(french ? QStringLiteral("Continuer") : QStringLiteral("Run on"));
  SetPanelColours(messTrace_, t.MessTrace);
  PlaceWidget(messTrace_, t.MessTrace);
  // The panel grows to show its answers' captions whole, in any language. Hidden, it is
  // left at its design size: measuring its captions would load their fonts for nothing.
  if (t.MessTrace.Visible) GrowToLayout(messTrace_);
  if (t.MessTrace.Visible) messTrace_->raise();

  // The panel is built the moment it opens.
  if (!params_ && ParamsShown(k_)) BuildParams();
  // Until the settings panel has been opened or asked for, there is nothing further to update.
  if (!params_) return;
  // The fields are filled when the panel opens; while it is open they are the user's.
  SyncCaptions();
  // paramsShown_ holds the state at the previous Sync, so the test catches the moment of opening.
  // For closed, open, open, closed, open the fields are filled at the second and fifth Sync, and
  // edits made in between are not overwritten by the third.
  if (t.Params.Visible && !paramsShown_) SyncParams();
  paramsShown_ = t.Params.Visible;
  SetPanelColours(params_, t.Params);
  PlaceWidget(params_, t.Params);
  if (t.Params.Visible) params_->raise();
}

}  // namespace korva
