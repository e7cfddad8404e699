// One language on every screen: started with the English file, the French file or no
// language at all (the built-in texts are French, so the French file speaks), every control
// that a language line names shows that line of the shipped file, and while English no
// control shows a French word.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <utility>

#include <filesystem>
#include <string>
#include <vector>

#include "config/language.h"
#include "config/ui/special_parameters_form.h"
#include "core/korva.h"
#include "docs/ui/dossier_window.h"
#include "files/outside_programs.h"
#include "files/ui/editor_chooser.h"
#include "files/ui/program_list_window.h"
#include "files/ui/reload_question.h"
#include "keyboard/ui/aos_conventions_dialog.h"
#include "printer/ui/print_file_form.h"
#include "program/ui/position_pad_window.h"
#include "shell/ui/about_window.h"
#include "skins/ui/skin_editor_window.h"
#include "skins/ui/skin_gallery_window.h"
#include "themes/ui/themes_chooser_window.h"
#include "shell/popup_menus.h"
#include "shell/startup.h"
#include "shell/window_layout.h"
#include "skins/ui/face_control_view.h"
#include "support/every_panel.h"
#include "support/face_clicks.h"
#include "support/test_files.h"
#include "support/window_test_folders.h"

namespace fs = std::filesystem;
using korva::Korva;

namespace {

std::vector<std::string> ShippedLines(const char* name) {
  return korva::LanguageFileLines(korva::testing::ReadFile(
      fs::path(qEnvironmentVariable("KORVA_SOURCE_DIR").toStdString()) / "resources" / name));
}

const QSet<QString>& FrenchTexts();

// A control of the main window and the language line it shows, with what the window puts
// before or after the line.
struct Named {
  const char* objectName;
  int line;
  const char* prefix;
  const char* suffix;
};

constexpr Named kNamed[] = {
    // The parameters panel: page titles, fields, questions, check boxes, sounds.
    {"Lang11", 11, "", ""}, {"Lang0", 11, "", ""}, {"Lang55", 11, "", ""},
    {"Lang22", 22, "", ""}, {"Lang19", 19, "", ""}, {"Lang17", 17, "", ""},
    {"OptMaj_0", 34, "", ""}, {"OptMaj_1", 35, "", ""}, {"OptReg_0", 34, "", ""}, {"OptReg_1", 35, "", ""},
    {"Check2", 112, "", " :"}, {"SkAper", 101, "", ""},
    {"Lang33", 65, "", ""}, {"Lang16", 16, "", ""}, {"Lang30", 30, "", ""}, {"Lang15", 15, "", ""},
    {"Lang42", 73, "", ""},
    {"Lang43", 78, "", ""}, {"Lang44", 79, "", ""}, {"Lang47", 80, "", ""},
    {"Lang48", 81, "", ""}, {"Lang49", 82, "", ""}, {"Lang50", 83, "", ""},
    // The trace settings and the single-step panel.
    {"Lang4", 4, "", ""}, {"Lang6", 6, "", ""}, {"Lang51", 1, "", " :"}, {"Lang5", 5, "", ""},
    {"Lang7", 7, "", ""}, {"Lang20", 20, "", ""}, {"Lang21", 21, "", ""}, {"Lang25", 25, "", ""},
    {"Lang36", 36, "", ""}, {"Lang45", 45, "", ""}, {"Lang54", 204, "", ""},
    {"Option10", 34, "", ""}, {"Option11", 35, "", ""},
    {"Lang26", 26, "", ""}, {"Lang27", 27, "", ""},
    // The listing's search, the comment editor, the register panel.
    {"Chercher", 3, "", ""}, {"Lang24", 24, "", ""}, {"Lang29", 29, "", ""}, {"Lang46", 28, "", ""},
    // The modules panels.
    {"Lang2", 2, "", ""}, {"Lang8", 8, "", ""}, {"Lang9", 9, "", ""}, {"Lang10", 10, "", ""},
    {"Lang13", 13, "", ""},
    // The card drawer and the card parameters.
    {"Cde_Ouvrir", 32, "", ""}, {"Cde_Enreg", 31, "", ""}, {"Check1", 72, "", ""},
    {"Lang65", 149, "", ""}, {"Lang61", 150, "", " :"}, {"Lang62", 151, "", " :"}, {"Lang63", 152, "", " :"},
};

// The colour page's swatches and digit-set list say their lines as tool tips.
constexpr Named kTipped[] = {
    {"Picture24", 66, "", ""}, {"Picture31", 67, "", ""}, {"Picture37", 69, "", ""},
    {"Picture38", 71, "", ""}, {"Combo8", 64, "", ""},
};

QString TextOf(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (const auto* f = qobject_cast<const korva::FaceControlView*>(w)) return QString::fromStdString(f->shown().Caption);
  return {};
}

// The French file's texts that the English file does not share, as a window shows them
// (the line alone, or followed by " :" or "...").
QSet<QString> FrenchOnly(const std::vector<std::string>& fr, const std::vector<std::string>& en) {
  QSet<QString> english;
  for (const std::string& line : en) english.insert(QString::fromStdString(line));
  QSet<QString> french;
  for (const std::string& line : fr) {
    const QString text = QString::fromStdString(line);
    if (text.trimmed().isEmpty() || english.contains(text)) continue;
    for (const QString& shown : {text, text + " :", text + "..."}) french.insert(shown);
  }
  return french;
}

// A French word shows itself by its accented letters, or as a text of the French file only,
// or as one of the built-in words without accents.
bool LooksFrench(const QString& text) {
  static const QString kAccents = QStringLiteral("éèêàâçôûùîÉÈÀ");
  for (const QChar c : text)
    if (kAccents.contains(c)) return true;
  static const QSet<QString> kWords{QStringLiteral("Oui"), QStringLiteral("Non"), QStringLiteral("Chercher"),
                                    QStringLiteral("Fermer"), QStringLiteral("Annuler"), QStringLiteral("Ouvrir...")};
  return kWords.contains(text) || FrenchTexts().contains(text);
}

const QSet<QString>& FrenchTexts() {
  static const QSet<QString> texts = FrenchOnly(ShippedLines("korvaFR.lan"), ShippedLines("korvaEN.lan"));
  return texts;
}

}  // namespace

class LanguageOnEveryScreen : public QObject {
  Q_OBJECT
 private slots:
  void namedControlsShowTheirLines_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("English") << "EN" << "korvaEN.lan";
    QTest::newRow("French") << "FR" << "korvaFR.lan";
    QTest::newRow("no language") << "" << "korvaFR.lan";
  }

  void namedControlsShowTheirLines() {
    QFETCH(QString, language);
    QFETCH(QString, file);
    const std::vector<std::string> lines = Shipped(file);
    QVERIFY(lines.size() >= 209);
    Open(language);
    QStringList wrong;
    for (const Named& n : kNamed) {
      const QList<QWidget*> found = shown_.window->findChildren<QWidget*>(QString::fromLatin1(n.objectName));
      if (found.isEmpty()) wrong << QString::fromLatin1(n.objectName) + ": no such control";
      const QString want =
          QString::fromStdString(n.prefix + lines[static_cast<std::size_t>(n.line - 1)] + n.suffix);
      for (const QWidget* w : found)
        if (TextOf(w) != want)
          wrong << QString::fromLatin1(n.objectName) + ": \"" + TextOf(w) + "\", not \"" + want + "\"";
    }
    for (const Named& n : kTipped) {
      const auto* w = shown_.window->findChild<QWidget*>(QString::fromLatin1(n.objectName));
      const QString want = QString::fromStdString(lines[static_cast<std::size_t>(n.line - 1)]);
      if (!w || w->toolTip() != want) wrong << QString::fromLatin1(n.objectName) + ": tool tip is not \"" + want + "\"";
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
  }

  // In English no label, button or menu item of the main window or of a window it opens
  // shows a French word.
  void englishShowsNoFrench() {
    Open(QStringLiteral("EN"));
    QStringList french;
    Korva& k = *shown_.calculator;
    QWidget* main = shown_.window.get();
    Scan(main, french);
    ScanWindow<korva::SpecialParametersDialog>(french, k, main);
    ScanWindow<korva::PrintFileFormDialog>(french, k, main);
    ScanWindow<korva::DossierWindow>(french, k, main);
    ScanWindow<korva::EditorChooserWindow>(french, k, main);
    ScanWindow<korva::ProgramListWindow>(french, k, main);
    ScanWindow<korva::ReloadQuestionWindow>(french, k, korva::ReloadQuestionText(k), main);
    ScanWindow<korva::AosConventionsDialog>(french, k, main);
    ScanWindow<korva::PositionPadWindow>(french, k, main);
    ScanWindow<korva::AboutWindow>(french, k, main);
    {
      korva::SkinEditorWindow w(k, "", {}, {}, main);
      Scan(&w, french);
    }
    ScanWindow<korva::SkinGalleryWindow>(french, k, main);
    ScanWindow<korva::ThemesChooserWindow>(french, k, main);
    std::vector<std::string> menus;
    for (const auto& item : korva::PrepareMainMenu(k).Items) menus.push_back(item.Caption);
    for (const auto& item : korva::PrepareAltMenu(k).Items) menus.push_back(item.Caption);
    for (const auto& item : korva::PrepareShiftAltMenu(k).Items) menus.push_back(item.Caption);
    for (const std::string& caption : menus)
      if (LooksFrench(QString::fromStdString(caption))) french << QString::fromStdString("menu: " + caption);
    QVERIFY2(french.isEmpty(), qPrintable(french.join(QLatin1Char('\n'))));
  }

  void cleanup() {
    if (shown_.calculator) korva::FormUnload(*shown_.calculator);
    shown_.Close();
    root_.reset();
  }

 private:
  // A secondary window made as its command makes it, scanned, then closed.
  template <class Window, class... Args>
  static void ScanWindow(QStringList& french, Args&&... args) {
    Window w(std::forward<Args>(args)...);
    Scan(&w, french);
  }
  static void Scan(QWidget* window, QStringList& french) {
    const QString name = window->objectName();
    if (LooksFrench(window->windowTitle())) french << name + " title: " + window->windowTitle();
    for (const QWidget* w : window->findChildren<QWidget*>()) {
      QStringList texts{TextOf(w)};
      if (const auto* g = qobject_cast<const QGroupBox*>(w)) texts << g->title();
      if (const auto* c = qobject_cast<const QComboBox*>(w))
        for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
      for (const QString& text : texts)
        if (LooksFrench(text)) french << name + "." + w->objectName() + ": " + text;
    }
  }

  static std::vector<std::string> Shipped(const QString& name) { return ShippedLines(qPrintable(name)); }

  void Open(const QString& language) {
    root_ = std::make_unique<QTemporaryDir>();
    QVERIFY(root_->isValid());
    const fs::path base = root_->path().toStdString();
    QVERIFY(shown_.Open([&](Korva& k) {
      korva::testing::PlaceCalculatorUnder(k, base);
      k.config.DataFolder.clear();
      const fs::path program = k.config.env.ProgramFolder;
      fs::copy_file(fs::path(qEnvironmentVariable("KORVA_PROGRAM_DIR").toStdString()) / "korva.img",
                    program / "korva.img");
      korva::testing::WriteFile(program / "korva.ini",
                                "[Parametres]\r\nLangue=" + language.toStdString() + "\r\n");
      korva::FormLoad(k, {});
    }));
    QCOMPARE(QString::fromStdString(shown_.calculator->config.LanguageCode), language);
    // The panels hidden at start too: every control is looked at.
    korva::testing::BuildEveryPanel(*shown_.window);
  }

  korva::testing::ShownWindow shown_;
  std::unique_ptr<QTemporaryDir> root_;
};

QTEST_MAIN(LanguageOnEveryScreen)
#include "language_on_every_screen.moc"
