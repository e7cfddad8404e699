/*
 * Shows swatches with their resets, the LED digit options, a box for custom digit sets and a row
 * of previews. The controls are only a view: a click or an edit goes to a core routine, and Sync
 * then repaints the page from k_.config.colourPage. While Sync runs, syncing_ is set so that its
 * own changes to the combo box are not taken for the user's. The panel colour buttons at the end
 * are a separate tool row with states in k.config.colourTools.
 */
#include "config/ui/colour_page.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>

#include "config/language.h"
#include "config/panel_colours.h"
#include "core/korva.h"
#include "platform/qt_controls.h"
#include "shell/ui/window_routines.h"
#include "skins/ui/face_paint.h"
#include "platform/widget_commands.h"

namespace korva {

namespace {

void PlaceAt(QWidget* w, int left, int top, int width, int height) { w->setGeometry(TwipsRect(left, top, width, height)); }

// Tests isHidden, the widget's own flag, because isVisible is also false while the page around it
// is not shown. The two values being equal means the widget is in the wrong state: hidden (true)
// but wanted (true), for example.
void ShowIf(QWidget* w, bool shown) {
  if (w->isHidden() == shown) w->setVisible(shown);
}

// Setting a style sheet makes Qt style the button again even when the text is the same, hence the
// comparison first.
void ShowColour(QPushButton* b, std::uint32_t colour) {
  const QString sheet = QStringLiteral("background-color: %1;").arg(ToQColor(colour).name());
  if (b->styleSheet() != sheet) b->setStyleSheet(sheet);
}

// A picture shown from its path; read again only when the path changes.
void ShowPicture(QLabel* label, const std::string& path) {
  const QString q = ToQString(path);
  // The second test compares having a pixmap with wanting one. A path whose file could not be
  // loaded leaves a null pixmap, so it is tried again at the next call, while an empty path with
  // no pixmap returns here.
  if (label->property("picturePath").toString() == q && !label->pixmap().isNull() == !path.empty()) return;
  label->setProperty("picturePath", q);
  label->setPixmap(path.empty() ? QPixmap() : QPixmap(q));
}

// This table, kResetNames and kSwatchCaptions share one index, which the constructor casts to
// Swatch and Sync uses for Swatches. Reordering one alone would put a name or caption beside
// another colour.
constexpr std::array<const char*, 4> kSwatchNames{"Picture24", "Picture31", "Picture37", "Picture38"};
constexpr std::array<const char*, 4> kResetNames{"Picture33", "Picture34", "Picture36", "Picture39"};
// Three labels serve four options: the last option has the combo box beside it instead.
constexpr std::array<const char*, 3> kOptionLabelNames{"Label6", "Label7", "Label11"};
constexpr std::array<const char*, 3> kOptionLabelTexts{"Red", "Green", "Grey"};
// What each swatch colours, said by the labels Lang(34), Lang(35), Lang(39) and Lang(41).
struct SwatchCaption {
  const char* name;
  int lang;
  const char* text;
};
constexpr std::array<SwatchCaption, 4> kSwatchCaptions{{{"Lang34", 34, "Couleur contour touches :"},
                                                        {"Lang35", 35, "Couleur labels fonctions :"},
                                                        {"Lang39", 39, "Couleur des indicateurs :"},
                                                        {"Lang41", 41, "Couleur des codes des touches :"}}};
// The LED choice's words, Lang(40) and Lang(32), show when the pointer rests on it.
struct LangWords {
  int lang;
  const char* caption;
};
constexpr LangWords kDigitColourWords{40, "Couleur afficheur :"};
constexpr LangWords kDigitSetWords{32, "Jeu de diodes :"};

void ShowTip(QWidget* w, const Korva& k, const LangWords& words) {
  const QString tip = ToQString(LangCaption(k, words.lang, words.caption));
  if (w->toolTip() != tip) w->setToolTip(tip);
}

// Two columns: the swatches with their resets and captions, then the LED digit sets.
constexpr int kSwatchRow = 380;
constexpr int kCaptionLeft = 760;
// In twips: captions run from 760 to 3320, which leaves 80 before the digit sets at 3400.
constexpr int kCaptionWidth = 2560;
constexpr int kSetsLeft = 3400;

}  // namespace

ColourPage::ColourPage(Korva& k, QWidget* parent) : QWidget(parent), k_(k) {
  setObjectName(QStringLiteral("Fenetre2"));
  // Its controls stand at places of their own: the page is as large as they need.
  setMinimumSize(TwipsRect(0, 0, 5650, 2450).size());
  for (int i = 0; i < kSwatchCount; ++i) {
    const auto swatch = static_cast<Swatch>(i);
    // Picture24, Picture31, Picture37, Picture38 Click: the colour dialog on the swatch.
    QPushButton* s = SmallButton(kSwatchNames[static_cast<std::size_t>(i)], QString(), this);
    PlaceAt(s, 0, 40 + i * kSwatchRow, 420, 300);
    // The swatch is captured by value, since the loop is long over when the click comes.
    ConnectCommand(s, &QPushButton::clicked, this, [this, swatch] {
      ChooseSwatchColour(k_, swatch);
      Sync();
    });
    swatches_[static_cast<std::size_t>(i)] = s;
    // Picture33, Picture34, Picture36, Picture39 Click: the swatch back to its default.
    QPushButton* r = SmallButton(kResetNames[static_cast<std::size_t>(i)], QStringLiteral("R"), this);
    MarkPictureButton(r);
    // 25 lower and 50 shorter than the swatch, so both are centred on the same line: 190 in the
    // first row.
    PlaceAt(r, 460, 65 + i * kSwatchRow, 250, 250);
    ConnectCommand(r, &QPushButton::clicked, this, [this, swatch] {
      FlashPressedPictureButton(k_.host);
      ResetSwatch(k_, swatch);
      Sync();
    });
    resets_[static_cast<std::size_t>(i)] = r;
    auto* caption = new QLabel(this);
    caption->setObjectName(QString::fromLatin1(kSwatchCaptions[static_cast<std::size_t>(i)].name));
    PlaceAt(caption, kCaptionLeft, 40 + i * kSwatchRow, kCaptionWidth, 300);
    swatchCaptions_[static_cast<std::size_t>(i)] = caption;
  }

  for (int i = 0; i < 4; ++i) {
    // Diod(0..3) Click: the LED colour.
    auto* o = new QRadioButton(this);
    o->setObjectName(QStringLiteral("Diod%1").arg(i));
    // With auto-exclusion Qt refuses to uncheck the checked button of a group, so Sync could not
    // clear it. Without it a click on the chosen option unchecks it, and the Sync after the click
    // sets it again from the core's choice.
    o->setAutoExclusive(false);  // the core says which is chosen
    PlaceAt(o, kSetsLeft, 20 + i * 300, 300, 300);
    const auto option = static_cast<DigitSetOption>(i);
    // The clicked signal is not sent by setChecked, so Sync can set the buttons without calling
    // back here.
    ConnectCommand(o, &QRadioButton::clicked, this, [this, option] {
      SelectDigitSetOption(k_, option);
      Sync();
    });
    options_[static_cast<std::size_t>(i)] = o;
  }
  for (int i = 0; i < 3; ++i) {
    // Label6, Label7, Label11 Click: as the option beside them.
    auto* l = new QLabel(QString::fromLatin1(kOptionLabelTexts[static_cast<std::size_t>(i)]), this);
    l->setObjectName(QString::fromLatin1(kOptionLabelNames[static_cast<std::size_t>(i)]));
    PlaceAt(l, kSetsLeft + 330, 20 + i * 300, 900, 300);
    // A QLabel has no clicked signal, so eventFilter catches the mouse press.
    l->installEventFilter(this);
    optionLabels_[static_cast<std::size_t>(i)] = l;
  }

  combo8_ = new QComboBox(this);
  combo8_->setObjectName(QStringLiteral("Combo8"));
  combo8_->setEditable(true);
  // Otherwise Enter would add the typed text to the list, which would then differ from
  // CustomSetItems.
  combo8_->setInsertPolicy(QComboBox::NoInsert);
  PlaceAt(combo8_, kSetsLeft + 330, 915, 1900, 315);
  combo8_->lineEdit()->installEventFilter(this);
  // Combo8.Change: the typed or chosen text is the core's at once.
  connect(combo8_, &QComboBox::editTextChanged, this, [this](const QString& text) {
    // Clearing and refilling the list in Sync changes the edit text. Without this test the empty
    // text in between would overwrite CustomSetText and start a Sync within the Sync.
    if (syncing_) return;
    k_.config.colourPage.CustomSetText = FromQString(text);
    CustomDigitSetChanged(k_);
    Sync();
  });
  // Combo8.Click: a set chosen from the list.
  connect(combo8_, &QComboBox::activated, this, [this](int) {
    if (syncing_) return;
    // Picking the entry already shown changes no text, so only this signal reports it.
    k_.config.colourPage.CustomSetText = FromQString(combo8_->currentText());
    CustomDigitSetClicked(k_);
    Sync();
  });

  for (int i = 0; i < kDigitPreviewCount; ++i) {
    auto* p = new QLabel(this);
    p->setObjectName(QStringLiteral("Aper%1").arg(i));
    PlaceAt(p, kSetsLeft + i * 370, 1330, 350, 540);
    p->setScaledContents(true);
    previews_[static_cast<std::size_t>(i)] = p;
  }
  hint_ = new QLabel(this);
  hint_->setObjectName(QStringLiteral("Lang53"));
  hint_->setWordWrap(true);
  // Ends at 3400 + 2240 = 5640 across and 2400 down, just inside the page's minimum of 5650 by
  // 2450; a larger hint needs a larger page.
  PlaceAt(hint_, kSetsLeft, 1900, 2240, 500);
  // Must come last, as Sync uses every control made above without testing for null.
  Sync();
}

bool ColourPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    for (int i = 0; i < 3; ++i) {
      if (watched == optionLabels_[static_cast<std::size_t>(i)]) {
        SelectDigitSetOption(k_, static_cast<DigitSetOption>(i));
        Sync();
        // The press is used up here and does not reach the label.
        return true;
      }
    }
  }
  // Combo8.GotFocus and LostFocus.
  if (combo8_ && watched == combo8_->lineEdit() &&
      (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
    CustomDigitSetFocus(k_, event->type() == QEvent::FocusIn);
    Sync();
  }
  return QWidget::eventFilter(watched, event);
}

// Compares before it sets texts, checks and lists, so calling it after each action leaves
// unchanged controls alone. Captions and tips are looked up on each pass too.
void ColourPage::Sync() {
  const ColourPageState& p = k_.config.colourPage;
  syncing_ = true;
  for (int i = 0; i < kSwatchCount; ++i) ShowColour(swatches_[static_cast<std::size_t>(i)], p.Swatches[static_cast<std::size_t>(i)]);
  for (QRadioButton* o : options_) ShowTip(o, k_, kDigitColourWords);
  ShowTip(combo8_, k_, kDigitSetWords);
  for (std::size_t i = 0; i < swatchCaptions_.size(); ++i) {
    const SwatchCaption& c = kSwatchCaptions[i];
    const QString text = ToQString(LangCaption(k_, c.lang, c.text));
    if (swatchCaptions_[i]->text() != text) swatchCaptions_[i]->setText(text);
    if (swatches_[i]->toolTip() != text) swatches_[i]->setToolTip(text);
    FitCaptionFont(swatchCaptions_[i], text, swatchCaptions_[i]->width() - 2);
  }
  for (int i = 0; i < 4; ++i) {
    QRadioButton* o = options_[static_cast<std::size_t>(i)];
    // An Option outside 0 to 3 would leave all four buttons unchecked.
    const bool chosen = static_cast<int>(p.Option) == i;
    if (o->isChecked() != chosen) o->setChecked(chosen);
  }
  ShowIf(options_[3], p.CustomSetsShown);
  ShowIf(combo8_, p.CustomSetsShown);

  bool same = combo8_->count() == static_cast<int>(p.CustomSetItems.size());
  for (int i = 0; same && i < combo8_->count(); ++i) {
    same = combo8_->itemText(i) == ToQString(p.CustomSetItems[static_cast<std::size_t>(i)]);
  }
  // The list is rebuilt only when its count or an item differs, so typing does not disturb it
  // while the sets stay the same.
  if (!same) {
    combo8_->clear();
    for (const std::string& item : p.CustomSetItems) combo8_->addItem(ToQString(item));
  }
  const QString text = ToQString(p.CustomSetText);
  // Comes after the list, because clear empties the edit text and the first item added to an empty
  // box becomes its text. Skipping an equal text keeps the caret in place, as setting it would
  // move the caret to the end.
  if (combo8_->currentText() != text) combo8_->setEditText(text);

  for (int i = 0; i < kDigitPreviewCount; ++i) ShowPicture(previews_[static_cast<std::size_t>(i)], p.Previews[static_cast<std::size_t>(i)]);
  const QString hint = ToQString(p.HintText);
  if (hint_->text() != hint) hint_->setText(hint);
  hint_->setEnabled(p.HintEnabled);
  ShowIf(hint_, p.HintVisible);
  // Lowered only after the last combo box change; left set, it would make both combo handlers
  // ignore the user.
  syncing_ = false;
}

// Picture41, Picture42, Picture43 Click: the panels' colours, at once.
PanelColourToolButtons::PanelColourToolButtons(Korva& k, QWidget* window)
    : ToolButtonRow(k, window,
                    {Tool{"Picture41", QStringLiteral("T"), ChoosePanelTextColour, &k.config.colourTools.Picture41},
                     Tool{"Picture42", QStringLiteral("F"), ChoosePanelBackColour, &k.config.colourTools.Picture42},
                     Tool{"Picture43", QStringLiteral("D"), ResetPanelColours, &k.config.colourTools.Picture43}}) {}

}  // namespace korva
