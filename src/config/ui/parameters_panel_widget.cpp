/*
 * Builds the parameters panel out of Qt widgets and keeps it in step with the core's model in both
 * directions. Sync writes the model into the widgets with syncing_ up, and TakeEdits writes the
 * widgets into the model only while that flag is down, so a refresh is not mistaken for an edit.
 * Button clicks run a command and then usually Told, which marks the change instead of refreshing
 * at once. The pages are built late, by Sync when a page is open or by ReadyPages when an accessor
 * needs one, so code outside BuildPages must test pages_ before it touches a page widget.
 */
#include "config/ui/parameters_panel_widget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "config/language.h"
#include "config/panel_colours.h"
#include "config/parameters_panel.h"
#include "config/sounds.h"
#include "config/ui/colour_page.h"
#include "core/korva.h"
#include "platform/qt_controls.h"
#include "platform/twips.h"
#include "shell/parameters_panel_commands.h"
#include "shell/ui/about_window.h"
#include "shell/web_pages.h"
#include "shell/ui/window_routines.h"
#include "skins/ui/face_paint.h"
#include "themes/theme_colours.h"
#include "platform/widget_commands.h"

namespace korva {
namespace {

// Both sizes are in twips and become pixels only in Sync, which also works out from this width how
// much room the questions have.
constexpr int kPanelWidth = 6500;
// As tall as the rounded panel the theme draws: the pages end where it ends, and the desk
// below (printer, logo, speaker) stays in sight.
constexpr int kPanelHeight = kPanelDrawingHeight + 15;

// The yes/no pairs of page 1, in the order of their members, with their questions: OptLst's
// is the label Lang(18); the others no language line covers, so they follow the language.
constexpr std::array kPairNames{"OptMaj", "OptLst", "OptCom", "OptAcc", "OptEtd", "Opt17", "OptReg"};
constexpr int kCutQuestionLang = 18;
constexpr const char* kCutQuestion = "Couper le papier efface le fichier LST ?";
struct Question {
  const char* french;
  const char* english;
};
// Index i means the same pair here, in kPairNames, in PairsOf and in yes_, no_ and questions_, so
// a new pair must enter all of them at the same place. The null entry at index 1 is OptLst:
// ShowCaptions takes its text from the language line, with kCutQuestion as the built-in one.
constexpr std::array<Question, 7> kPairQuestions{{
    {"Recharger après une édition externe ?", "Reload after an outside edit?"},
    {nullptr, nullptr},
    {"Commentaires dans le listing ?", "Comments in the listing?"},
    {"Code des modules visible ?", "Module code visible?"},
    {"LRN étendu ?", "Extended LRN?"},
    {"OP 17 automatique ?", "Automatic OP 17?"},
    {"Proposer « avec les données » ?", "Offer \"with the data\"?"},
}};

// The labels Lang(n) of the pages, with their built-in captions.
struct LangLabel {
  int lang;
  const char* caption;
};
constexpr std::array<LangLabel, 3> kPageTitles{{{11, "Paramètres"}, {0, "Paramètres"}, {55, "Paramètres"}}};
constexpr LangLabel kPauseLabel{22, "Pause (ms) :"};
constexpr LangLabel kLineWidthLabel{19, "Epaisseur du tracé :"};
constexpr LangLabel kLanguageLabel{17, "Langue :"};
constexpr LangLabel kSkinLabel{33, "Habillage :"};
constexpr LangLabel kScreenLabel{16, "Hauteur d'écran :"};
constexpr LangLabel kModeLabel{30, "Mode de saisie :"};
constexpr LangLabel kSpeedLabel{15, "Vitesse d'animation :"};
constexpr LangLabel kColoursLabel{42, "Couleurs :"};
// Indexed by sound slot. The line numbers jump from 44 to 47, so they cannot be worked out from
// the slot and must be listed.
constexpr LangLabel kSoundLabels[kSoundSlots] = {{43, "Son des touches :"}, {44, "Son imprimante :"},
                                                 {47, "Son ciseaux :"},     {48, "Son glissement :"},
                                                 {49, "Son bouton :"},      {50, "Son arrêt :"}};

// The label is left without text: ShowCaptions fills it on each Sync that finds the pages built,
// so a change of language needs no rebuilding.
QLabel* NewLangLabel(const LangLabel& l, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QStringLiteral("Lang%1").arg(l.lang));
  return label;
}

// Gives pointers into p, so that one loop can read or write all seven flags; they hold only as
// long as p does. The order decides which flag a radio pair drives, and the compiler cannot notice
// two entries swapped.
std::array<bool*, 7> PairsOf(ParametersPanelPages& p) {
  return {&p.OptMaj, &p.OptLst, &p.OptCom, &p.OptAcc, &p.OptEtd, &p.Opt17, &p.OptReg};
}


// Call it with syncing_ up: clearing and filling a box fires currentTextChanged, and TakeEdits
// would then store a half-filled page. An editable box shows any text as it is. Combo5 and Combo7
// are not editable, so a text missing from items leaves them on the first item, if there is one.
void FillCombo(QComboBox* box, const std::vector<std::string>& items, const std::string& text) {
  box->clear();
  for (const std::string& item : items) box->addItem(ToQString(item));
  box->setCurrentText(ToQString(text));
}

}  // namespace

// Makes only the strip with the two buttons; the closing Sync adds the pages if one is already
// open. This object and panel_ are both children of window, which deletes them.
ParametersPanelWidget::ParametersPanelWidget(Korva& k, QWidget* window) : QObject(window), k_(k) {
  panel_ = new QWidget(window);
  panel_->setObjectName(QStringLiteral("Panneau"));
  panel_->setAutoFillBackground(true);
  auto* row = new QHBoxLayout(panel_);
  row->setContentsMargins(2, 2, 2, 2);
  auto* buttons = new QVBoxLayout;
  for (int i = 0; i < 2; ++i) {
    // Bouton(0): the parameters; Bouton(1): About.
    bouton_[static_cast<std::size_t>(i)] = SmallButton(QStringLiteral("Bouton%1").arg(i), i == 0 ? "P" : "?", panel_);
    ConnectCommand(bouton_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] {
      ParametersPanelButton(k_, i);
      Told();
    });
    buttons->addWidget(bouton_[static_cast<std::size_t>(i)]);
  }
  buttons->addStretch();
  row->addLayout(buttons);
  panel_->installEventFilter(this);
  Sync();
}

QWidget* ParametersPanelWidget::pages() {
  ReadyPages();
  return pages_;
}
QPushButton* ParametersPanelWidget::okButton(int page) {
  ReadyPages();
  return ok_[static_cast<std::size_t>(page)];
}
// The index must be 0 to 5, two for each page: 4 is the left arrow of page 3 and 5 its right one.
QPushButton* ParametersPanelWidget::arrow(int index) {
  ReadyPages();
  return arrows_[static_cast<std::size_t>(index)];
}
QLineEdit* ParametersPanelWidget::pauseField() {
  ReadyPages();
  return text5_;
}
QComboBox* ParametersPanelWidget::modeChoice() {
  ReadyPages();
  return combo7_;
}

bool ParametersPanelWidget::PagesShown(const Korva& k) { return k.config.panel.Shown != ParametersPage::None; }

void ParametersPanelWidget::ReadyPages() {
  // BuildPages sets pages_ near its start, so a listener of pagesBuilt that calls an accessor
  // returns here and nothing is built twice.
  if (pages_) return;
  BuildPages();
  Sync();
}

// Must run once only; both callers test pages_ first. The order of addWidget is a contract with
// Sync: index 0 is About, 1 to 3 are the parameter pages. Nothing may change a connected field
// while building, because TakeEdits reads pages 1 and 2 together and would meet widgets that do
// not exist yet.
void ParametersPanelWidget::BuildPages() {
  auto* panelRow = static_cast<QHBoxLayout*>(panel_->layout());
  pages_ = new QStackedWidget(panel_);
  pages_->installEventFilter(this);
  pages_->setObjectName(QStringLiteral("Fenetre"));
  panelRow->addWidget(pages_, 1);

  // Fenetre(0): the About page, with the update check CheckUpd under its texts.
  about_ = new AboutPageView(k_, pages_);
  checkUpd_ = SmallButton("CheckUpd", QString(), about_);
  checkUpd_->setGeometry(TwipsRect(360, 4100, 2800, 400));
  // CheckUpd.Click
  ConnectCommand(checkUpd_, &QPushButton::clicked, this, [this] { CheckUpdClick(k_); });
  pages_->addWidget(about_);

  // The skeletons come first and the feet last: each column gets its form now, then a stretch and
  // the foot in the final loop, while rows added to the form in between still land above them.
  std::array<QWidget*, 3> page{};
  std::array<QFormLayout*, 3> form{};
  std::array<QVBoxLayout*, 3> column{};
  for (int i = 0; i < 3; ++i) {
    page[static_cast<std::size_t>(i)] = new QWidget(pages_);
    page[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Fenetre%1").arg(i + 1));
    // The rows, then the arrows and OK at the foot of the page, at one place on every page.
    column[static_cast<std::size_t>(i)] = new QVBoxLayout(page[static_cast<std::size_t>(i)]);
    column[static_cast<std::size_t>(i)]->setContentsMargins(6, 4, 6, 6);
    form[static_cast<std::size_t>(i)] = new QFormLayout;
    form[static_cast<std::size_t>(i)]->setVerticalSpacing(2);
    form[static_cast<std::size_t>(i)]->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    column[static_cast<std::size_t>(i)]->addLayout(form[static_cast<std::size_t>(i)]);
    auto* number = new QLabel(QStringLiteral("%1 / 3").arg(i + 1), page[static_cast<std::size_t>(i)]);
    number->setObjectName(QStringLiteral("LabPag%1").arg(i + 1));
    pageTitles_[static_cast<std::size_t>(i)] =
        NewLangLabel(kPageTitles[static_cast<std::size_t>(i)], page[static_cast<std::size_t>(i)]);
    form[static_cast<std::size_t>(i)]->addRow(pageTitles_[static_cast<std::size_t>(i)], number);
    pages_->addWidget(page[static_cast<std::size_t>(i)]);
  }

  // Page 1.
  text5_ = new QLineEdit(page[0]);
  text5_->setObjectName(QStringLiteral("Text5"));
  pauseLabel_ = NewLangLabel(kPauseLabel, page[0]);
  form[0]->addRow(pauseLabel_, text5_);
  combo1_ = new QComboBox(page[0]);
  combo1_->setObjectName(QStringLiteral("Combo1"));
  combo1_->setEditable(true);
  lineWidthLabel_ = NewLangLabel(kLineWidthLabel, page[0]);
  form[0]->addRow(lineWidthLabel_, combo1_);
  combo2_ = new QComboBox(page[0]);
  combo2_->setObjectName(QStringLiteral("Combo2"));
  combo2_->setEditable(true);
  languageLabel_ = NewLangLabel(kLanguageLabel, page[0]);
  form[0]->addRow(languageLabel_, combo2_);
  for (std::size_t i = 0; i < kPairNames.size(); ++i) {
    // Each pair has a parent and a button group of its own, so that an answer to one question
    // leaves the others as they are.
    auto* pair = new QWidget(page[0]);
    auto* h = new QHBoxLayout(pair);
    h->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(pair);
    yes_[i] = new QRadioButton(pair);
    no_[i] = new QRadioButton(pair);
    yes_[i]->setObjectName(QStringLiteral("%1_0").arg(QLatin1String(kPairNames[i])));
    no_[i]->setObjectName(QStringLiteral("%1_1").arg(QLatin1String(kPairNames[i])));
    group->addButton(yes_[i]);
    group->addButton(no_[i]);
    h->addWidget(yes_[i]);
    h->addWidget(no_[i]);
    // Listening to the yes button is enough: the group is exclusive, so choosing no turns yes off
    // and fires the same signal.
    connect(yes_[i], &QRadioButton::toggled, this, [this] { TakeEdits(); });
    auto* question = new QLabel(page[0]);
    if (i == 1) question->setObjectName(QStringLiteral("Lang%1").arg(kCutQuestionLang));
    questions_[i] = question;
    form[0]->addRow(question, pair);
  }
  // textEdited fires for typing only, not for setText. The combos' currentTextChanged also fires
  // when Sync fills them, which is why TakeEdits tests syncing_.
  connect(text5_, &QLineEdit::textEdited, this, [this] { TakeEdits(); });
  connect(combo1_, &QComboBox::currentTextChanged, this, [this] { TakeEdits(); });
  connect(combo2_, &QComboBox::currentTextChanged, this, [this] { TakeEdits(); });

  // Page 2.
  check2_ = new QCheckBox(page[1]);
  check2_->setObjectName(QStringLiteral("Check2"));
  skAper_ = new QCheckBox(page[1]);
  skAper_->setObjectName(QStringLiteral("SkAper"));
  modAuto_ = new QCheckBox(page[1]);
  modAuto_->setObjectName(QStringLiteral("ModAuto"));
  labAuto_ = new QCheckBox(page[1]);
  labAuto_->setObjectName(QStringLiteral("LabAuto"));
  combo5_ = new QComboBox(page[1]);
  combo5_->setObjectName(QStringLiteral("Combo5"));
  combo4_ = new QComboBox(page[1]);
  combo4_->setObjectName(QStringLiteral("Combo4"));
  combo4_->setEditable(true);
  combo7_ = new QComboBox(page[1]);
  combo7_->setObjectName(QStringLiteral("Combo7"));
  vScroll1_ = new QScrollBar(Qt::Horizontal, page[1]);
  vScroll1_->setObjectName(QStringLiteral("VScroll1"));
  vScroll1_->setRange(0, 32767);
  label5_ = new QLabel(page[1]);
  label5_->setObjectName(QStringLiteral("Label5"));
  // Room for three digits is reserved at once, so that the slider beside it keeps its width when
  // the value goes from 9 to 100.
  label5_->setMinimumWidth(label5_->fontMetrics().horizontalAdvance(QStringLiteral("100")) + 4);
  form[1]->addRow(check2_);
  form[1]->addRow(skAper_);
  skinLabel_ = NewLangLabel(kSkinLabel, page[1]);
  screenLabel_ = NewLangLabel(kScreenLabel, page[1]);
  modeLabel_ = NewLangLabel(kModeLabel, page[1]);
  speedLabel_ = NewLangLabel(kSpeedLabel, page[1]);
  coloursLabel_ = NewLangLabel(kColoursLabel, page[1]);
  form[1]->addRow(skinLabel_, combo5_);
  form[1]->addRow(screenLabel_, combo4_);
  form[1]->addRow(modeLabel_, combo7_);
  form[1]->addRow(modAuto_);
  form[1]->addRow(labAuto_);
  // The slide speed: its caption, the slider and the value it stands for.
  auto* speed = new QHBoxLayout;
  speed->addWidget(vScroll1_, 1);
  speed->addWidget(label5_);
  form[1]->addRow(speedLabel_, speed);
  // The colour swatches and the LED digit set.
  colourPage_ = new ColourPage(k_, page[1]);
  form[1]->addRow(coloursLabel_);
  form[1]->addRow(colourPage_);
  for (QCheckBox* box : {check2_, skAper_, modAuto_, labAuto_}) {
    // Their ground is the panel colour they are given, behind their text in its colour.
    box->setBackgroundRole(QPalette::Window);
    connect(box, &QCheckBox::toggled, this, [this] { TakeEdits(); });
  }
  for (QComboBox* box : {combo5_, combo4_, combo7_})
    connect(box, &QComboBox::currentTextChanged, this, [this] { TakeEdits(); });
  // VScroll1: the slide speed, 100 - value.
  connect(vScroll1_, &QScrollBar::valueChanged, this, [this](int value) {
    // Sync moves this slider too; without the test its setValue would come back as a scroll by the
    // user. TakeEdits does not read the slider, so the value reaches the core only through
    // ScrollSlideSpeed.
    if (syncing_) return;
    ScrollSlideSpeed(k_, value);
    Told();
  });

  // Page 3: the six sound slots, each with its file FicSnd(i) and the buttons ficwav(i)
  // (choose), Ecoute(i) (listen) and DefWav(i) (back to the default file).
  for (int slot = 0; slot < kSoundSlots; ++slot) {
    const auto i = static_cast<std::size_t>(slot);
    auto* row = new QHBoxLayout;
    soundFiles_[i] = new QLabel(page[2]);
    soundFiles_[i]->setObjectName(QStringLiteral("FicSnd%1").arg(slot));
    row->addWidget(soundFiles_[i], 1);
    QPushButton* choose = SmallButton(QStringLiteral("ficwav%1").arg(slot), QStringLiteral("\u2026"), page[2]);
    QPushButton* listen = SmallButton(QStringLiteral("Ecoute%1").arg(slot), QStringLiteral("\u266A"), page[2]);
    QPushButton* reset = SmallButton(QStringLiteral("DefWav%1").arg(slot), QStringLiteral("\u21BA"), page[2]);
    for (QPushButton* b : {choose, listen, reset}) row->addWidget(b);
    ConnectCommand(choose, &QPushButton::clicked, this, [this, slot] {
      BrowseSoundFile(k_, slot);
      Told();
    });
    ConnectCommand(listen, &QPushButton::clicked, this, [this, slot] { ListenSoundSlot(k_, slot); });
    ConnectCommand(reset, &QPushButton::clicked, this, [this, slot] {
      SetDefaultSoundFile(k_, slot);
      Told();
    });
    soundCaptions_[i] = NewLangLabel(kSoundLabels[i], page[2]);
    form[2]->addRow(soundCaptions_[i]);
    form[2]->addRow(row);
  }

  for (int i = 0; i < 3; ++i) {
    auto* foot = new QHBoxLayout;
    for (int a = 0; a < 2; ++a) {
      // ParmAutre(2i), ParmAutre(2i + 1): the two arrows of page i + 1.
      const int index = 2 * i + a;
      arrows_[static_cast<std::size_t>(index)] =
          SmallButton(QStringLiteral("ParmAutre%1").arg(index), a == 0 ? QStringLiteral("<") : QStringLiteral(">"),
                page[static_cast<std::size_t>(i)]);
      ConnectCommand(arrows_[static_cast<std::size_t>(index)], &QPushButton::clicked, this, [this, index] {
        ShowParametersPageByArrow(k_, index);
        Told();
      });
      foot->addWidget(arrows_[static_cast<std::size_t>(index)]);
    }
    // Picture23(i): OK.
    ok_[static_cast<std::size_t>(i)] = SmallButton(QStringLiteral("Picture23_%1").arg(i), QStringLiteral("OK"),
                                             page[static_cast<std::size_t>(i)]);
    MarkPictureButton(ok_[static_cast<std::size_t>(i)]);
    ConnectCommand(ok_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this] {
      // No widget is read here: TakeEdits has put each edit in the model as it was made. Told
      // comes last, once the page is confirmed.
      FlashPressedPictureButton(k_.host);
      ConfirmParametersPage(k_);
      Told();
    });
    foot->addStretch();
    foot->addWidget(ok_[static_cast<std::size_t>(i)]);
    column[static_cast<std::size_t>(i)]->addStretch(1);
    column[static_cast<std::size_t>(i)]->addLayout(foot);
  }
  // Comes last, so a listener finds each widget in place, though still without captions or values:
  // Sync fills these after the return.
  emit pagesBuilt(pages_);
}

// Does not call Sync itself. The main window's frame does that when it sees the change, so a click
// handler does not refill the page it is still running from.
void ParametersPanelWidget::Told() { k_.changes.TouchAll(); }

// Copies all the fields of pages 1 and 2 but the slider and the colour page, not just the one that
// changed, so it relies on the widgets having been filled from the model beforehand. The edited
// widget already shows its new value, so no Told follows.
void ParametersPanelWidget::TakeEdits() {
  if (syncing_) return;
  ParametersPanelPages& p = k_.config.panel;
  p.Text5 = text5_->text().toStdString();
  p.Combo1 = combo1_->currentText().toStdString();
  p.Combo2 = combo2_->currentText().toStdString();
  const auto pairs = PairsOf(p);
  for (std::size_t i = 0; i < pairs.size(); ++i) *pairs[i] = yes_[i]->isChecked();
  p.Check2 = check2_->isChecked();
  p.SkAper = skAper_->isChecked();
  p.ModAuto = modAuto_->isChecked();
  p.LabAuto = labAuto_->isChecked();
  p.Combo5 = combo5_->currentText().toStdString();
  p.Combo4 = combo4_->currentText().toStdString();
  p.Combo7 = combo7_->currentText().toStdString();
}

// Stops no event: false is returned on each way out, so Qt goes on to deliver it to the widget.
bool ParametersPanelWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && watched == panel_) {
    // Panneau: the shape the theme drew on its background (rounded left corners, or the
    // plain edge of its narrow place).
    QPainter p(panel_);
    // This runs before the panel's own paint event, which draws nothing for a plain QWidget, so
    // the shape stays above the filled ground and below the child widgets.
    PaintDrawing(p, k_.skins.Panneau.Drawing, false);
    return false;
  }
  if (event->type() == QEvent::MouseButtonPress && (watched == panel_ || watched == pages_)) {
    const auto* press = static_cast<QMouseEvent*>(event);
    ParametersPanelMouseDown(k_, press->button() == Qt::LeftButton ? kLeftButton : kRightButton);
    Told();
  }
  return QObject::eventFilter(watched, event);
}

// Needs the pages built. Changing a caption toggles no button, so Sync may call this before it
// raises syncing_.
void ParametersPanelWidget::ShowCaptions() {
  auto lang = [&](QLabel* label, const LangLabel& l) { ShowCaption(label, LangCaption(k_, l.lang, l.caption)); };
  for (std::size_t i = 0; i < pageTitles_.size(); ++i) lang(pageTitles_[i], kPageTitles[i]);
  lang(pauseLabel_, kPauseLabel);
  lang(lineWidthLabel_, kLineWidthLabel);
  lang(languageLabel_, kLanguageLabel);
  for (std::size_t i = 0; i < questions_.size(); ++i) {
    const Question& q = kPairQuestions[i];
    ShowCaption(questions_[i], q.french ? OurText(k_, q.french, q.english)
                                             : LangCaption(k_, kCutQuestionLang, kCutQuestion));
    ShowCaption(yes_[i], YesCaption(k_));
    ShowCaption(no_[i], NoCaption(k_));
  }
  const LanguageCaptions& c = k_.config.language;
  ShowCaption(check2_, c.Check2.value_or("Thèmes autochargés :"));
  ShowCaption(skAper_, c.SkAper.value_or("Aperçu des skins"));
  ShowCaption(modAuto_, OurText(k_, "Skin selon le mode", "Skin by entry mode"));
  ShowCaption(labAuto_, OurText(k_, "Étiquettes sur la calculatrice", "Labels on the calculator"));
  lang(skinLabel_, kSkinLabel);
  lang(screenLabel_, kScreenLabel);
  lang(modeLabel_, kModeLabel);
  lang(speedLabel_, kSpeedLabel);
  lang(coloursLabel_, kColoursLabel);
  for (std::size_t i = 0; i < soundCaptions_.size(); ++i) lang(soundCaptions_[i], kSoundLabels[i]);
}

// Copies the model to the widgets in one pass: captions, colours, place, then the field values.
// The values are reached only when the pages exist, so there are two ways out and each must lower
// syncing_; left up, it would make TakeEdits drop the user's edits.
void ParametersPanelWidget::Sync() {
  const ParametersPanelPages& p = k_.config.panel;
  const bool open = PagesShown(k_);
  // The pages are built the moment one opens.
  if (!pages_ && open) BuildPages();
  if (pages_) {
    ShowCaptions();
    colourPage_->Sync();
    for (std::size_t i = 0; i < soundFiles_.size(); ++i) {
      const QString file = ToQString(k_.config.sounds.SoundFiles[i]);
      if (soundFiles_[i]->text() != file) soundFiles_[i]->setText(file);
    }
  }
  syncing_ = true;
  const FaceControl& face = k_.skins.Panneau;
  panel_->setVisible(face.Visible);
  // The colours the theme painted: the panel's ground, its pages and their check boxes.
  const PanelPaint& pages = k_.themes.colours.Of(ThemePanel::ParameterPages);
  const PanelPaint& checks = k_.themes.colours.Of(ThemePanel::ParameterChecks);
  SetPanelColours(panel_, face.BackColor, pages.ForeColor);
  if (pages_) {
    for (int i = 0; i < pages_->count(); ++i) SetPanelColours(pages_->widget(i), pages.BackColor, pages.ForeColor);
    for (QWidget* box : {static_cast<QWidget*>(check2_), static_cast<QWidget*>(skAper_),
                         static_cast<QWidget*>(modAuto_), static_cast<QWidget*>(labAuto_)})
      SetPanelColours(box, checks.BackColor, checks.ForeColor);
  }
  // The skin's drawing may have changed without any widget property changing, so the repaint is
  // asked for outright.
  panel_->update();
  bouton_[0]->setVisible(p.Bouton0Visible);
  bouton_[1]->setVisible(p.Bouton1Visible);
  if (pages_) pages_->setVisible(open);
  // Open, the panel lies over the listing (or the calculator in a narrow window); closed,
  // it is only as large as its two buttons, which stay in front of the desk.
  QRect place = TwipsRect(face.Left, face.Top, kPanelWidth, kPanelHeight);
  // Open in a window narrowed to its screen, the panel ends at the window's edge.
  if (QWidget* window = panel_->parentWidget(); window && place.left() < window->width())
    place.setRight(std::min(place.right(), window->width() - 1));
  // The two tabs are as narrow as their captions, so that they stand whole in the strip the
  // closed panel leaves at the window's right edge.
  int tab = 0;
  // Both tabs take the width of the wider caption plus 10 pixels: captions of 8 and 6 pixels give
  // 18 for both.
  for (QPushButton* b : bouton_) tab = std::max(tab, b->fontMetrics().horizontalAdvance(b->text()) + 10);
  for (QPushButton* b : bouton_) b->setFixedWidth(tab);
  const QSize buttons(tab + 4, 2 * bouton_[0]->sizeHint().height() + 10);
  // Closed, only the corner of place counts and the size is that of the two tabs. Open, its right
  // edge was held to the window's width less 1, since right() of a QRect is the last column
  // inside: a window of 400 pixels allows 399.
  panel_->setGeometry(open ? place : QRect(place.topLeft(), buttons));
  panel_->raise();
  if (!pages_) {
    syncing_ = false;
    return;
  }
  // The stack's order must match that of ParametersPage from About on: About gives 0, the value
  // after it 1. While closed the index is left alone, as None has no page.
  if (open) pages_->setCurrentIndex(static_cast<int>(p.Shown) - static_cast<int>(ParametersPage::About));
  const AboutPageModel about = AboutPage(k_);
  about_->Show(about);
  checkUpd_->setText(ToQString(about.CheckUpd));

  // Setting the same text again would send the cursor to the end of the field while the user types
  // in the middle.
  if (text5_->text().toStdString() != p.Text5) text5_->setText(ToQString(p.Text5));
  FillCombo(combo1_, p.Combo1Items, p.Combo1);
  FillCombo(combo2_, k_.config.LanguageCodes, p.Combo2);
  ParametersPanelPages& model = k_.config.panel;
  const auto pairs = PairsOf(model);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    // An exclusive group refuses to uncheck its checked button, so for a false flag this line may
    // do nothing; it is then the next one that turns yes off, by checking no.
    yes_[i]->setChecked(*pairs[i]);
    no_[i]->setChecked(!*pairs[i]);
  }
  // The questions share the page with their yes/no pair: a long one takes a smaller font.
  const int inner = TwipsRect(0, 0, kPanelWidth, 0).width() - buttons.width() - 4 - 12;
  for (std::size_t i = 0; i < questions_.size(); ++i) {
    // What the pair's size hint and a gap leave: with inner 400 and a pair of 110, the question
    // gets 400 - 110 - 8 = 282 pixels. The captions must be set before this, as they decide the
    // hint.
    const int room = inner - yes_[i]->parentWidget()->sizeHint().width() - 8;
    FitCaptionFont(questions_[i], questions_[i]->text(), room);
  }
  FitCaptionFont(speedLabel_, speedLabel_->text(), inner / 2);
  check2_->setChecked(p.Check2);
  skAper_->setChecked(p.SkAper);
  skAper_->setVisible(p.SkAperVisible);
  modAuto_->setChecked(p.ModAuto);
  labAuto_->setChecked(p.LabAuto);
  FillCombo(combo5_, p.Combo5Items, p.Combo5);
  FillCombo(combo4_, p.Combo4Items, p.Combo4);
  FillCombo(combo7_, p.Combo7Items, p.Combo7);
  // setValue fires valueChanged, so syncing_ must still be up here.
  vScroll1_->setValue(p.VScroll1);
  label5_->setText(ToQString(p.Label5));
  syncing_ = false;
}

}  // namespace korva
