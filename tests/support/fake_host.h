// A host for tests: no window, no waits. It records what the core asked for so that tests
// can check it, and lets tests fire timers and answer questions.
//
// It also holds user input as the window does: input queued with QueueInput while the core
// is busy is not run by ProcessEvents (a wait or a rebuild), is run by PollRunInput (the
// run loop lets it in), and is otherwise run by DeliverHeldInput (the event loop, once the
// core is idle again).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/host.h"

namespace korva::testing {

class FakeHost : public Host {
 public:
  void ProcessEvents() override {
    ++eventsProcessed;
    if (onProcessEvents) onProcessEvents();
  }
  // Repaints as ProcessEvents does (counted with it), then lets user input in: what a test
  // sets for that moment (onPollRunInput), then the held input.
  void PollRunInput() override {
    ++inputPolls;
    ++eventsProcessed;
    if (onPollRunInput) onPollRunInput();
    DeliverHeldInput();
  }

  // A user action that arrives now; it runs when the core next lets input in.
  void QueueInput(std::function<void()> input) { heldInput.push_back(std::move(input)); }
  // The event loop once the core is idle: the held input runs, oldest first, and so does
  // input queued meanwhile.
  void DeliverHeldInput() {
    while (!heldInput.empty()) {
      std::function<void()> input = std::move(heldInput.front());
      heldInput.pop_front();
      input();
    }
  }
  void SleepMs(int ms) override {
    sleeps.push_back(ms);
    nowMs += ms;
  }
  std::int64_t NowMs() override { return nowMs; }
  LocalDateTime LocalNow() override { return localNow; }
  double Random() override { return std::uniform_real_distribution<double>(0.0, 1.0)(random); }

  void StartTimer(TimerId id, int intervalMs) override { timers[id] = intervalMs; }
  void StopTimer(TimerId id) override { timers.erase(id); }
  bool TimerRunning(TimerId id) const override { return timers.count(id) != 0; }

  void PlaySound(const std::string& wavPath) override { sounds.push_back(wavPath); }
  void SetHourglassPointer(bool busy) override { hourglass = busy; }
  std::string ClipboardText() override { return clipboard; }
  void SetClipboardText(const std::string& text) override { clipboard = text; }

  void ShowMessage(const std::string& text, const std::string& title) override {
    messages.push_back(title + ": " + text);
  }
  void WriteLog(const std::string& text) override { logs.push_back(text); }
  void ShowWarning(const std::string& text, const std::string& title) override {
    messages.push_back(title + " (warning): " + text);
  }
  Answer Ask(const std::string& text, const std::string& title, bool /*withCancel*/) override {
    messages.push_back(title + "? " + text);
    if (answers.empty()) return Answer::No;
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  bool StartProgram(const std::string& program, const std::vector<std::string>& args) override {
    started.push_back({program, args});
    return startSucceeds;
  }
  bool OpenDocument(const std::string& pathOrUrl) override {
    opened.push_back(pathOrUrl);
    return openSucceeds;
  }
  // The dialogs answer from fileChoices, oldest first (empty: cancelled), and are kept.
  std::optional<FileDialogChoice> ChooseOpenFile(const FileDialogRequest& request) override {
    openDialogs.push_back(request);
    return NextFileChoice();
  }
  std::optional<FileDialogChoice> ChooseSaveFile(const FileDialogRequest& request) override {
    saveDialogs.push_back(request);
    return NextFileChoice();
  }
  std::optional<FileDialogChoice> NextFileChoice() {
    if (fileChoices.empty()) return std::nullopt;
    std::optional<FileDialogChoice> c = fileChoices.front();
    fileChoices.pop_front();
    return c;
  }
  // The colour dialog answers from colourChoices, oldest first (empty: cancelled).
  std::optional<std::uint32_t> ChooseColour(std::uint32_t initial) override {
    colourDialogs.push_back(initial);
    if (colourChoices.empty()) return std::nullopt;
    std::optional<std::uint32_t> c = colourChoices.front();
    colourChoices.pop_front();
    return c;
  }
  bool IsPanelShown(std::string_view name) const override { return shownPanels.count(std::string(name)) != 0; }
  void ShowPopupMenu(PopupMenuKind kind) override { popupMenus.push_back(kind); }
  void CloseMainWindow() override { ++closeRequests; }
  void ShowAosConventions() override {
    ++aosConventionsShown;
    if (onShowAosConventions) onShowAosConventions();
  }
  std::string ShowProgramList() override {
    ++programListsShown;
    return onShowProgramList ? onShowProgramList() : std::string();
  }
  void ShowPrintFileForm() override {
    ++printFileFormsShown;
    if (onShowPrintFileForm) onShowPrintFileForm();
  }
  void ShowAboutWindow() override { ++aboutWindowsShown; }
  void CloseAboutWindow() override { ++aboutWindowsClosed; }
  void ShowThemesChooser() override {
    ++themesChoosersShown;
    if (onShowThemesChooser) onShowThemesChooser();
  }
  bool HasDefaultBrowser() override {
    ++browserQueries;
    return hasBrowser;
  }
  void ShowPositionPad() override {
    ++positionPadsShown;
    if (onShowPositionPad) onShowPositionPad();
  }
  void ShowWaitWindow() override { waitWindowShown = true; }
  void SetWaitFrame(const std::string& picturePath) override { waitFrames.push_back(picturePath); }
  void HideWaitWindow() override { waitWindowShown = false; }
  void ShowEditorChooser() override {
    ++editorChoosersShown;
    if (onShowEditorChooser) onShowEditorChooser();
  }
  void ShowToolChooser() override {
    ++toolChoosersShown;
    if (onShowToolChooser) onShowToolChooser();
  }
  // Answers from reloadAnswers, oldest first (empty: No); the questions are kept.
  bool AskReloadProgram(const std::string& question) override {
    reloadQuestions.push_back(question);
    if (reloadAnswers.empty()) return false;
    const bool yes = reloadAnswers.front();
    reloadAnswers.pop_front();
    return yes;
  }
  void ShowBrowserMenu() override { ++browserMenusShown; }
  // The places the theme menu popped up at (twips of the window).
  struct MenuPlace {
    int x = 0;
    int y = 0;
    bool operator==(const MenuPlace&) const = default;
  };
  void ShowThemeMenu(int xTwips, int yTwips) override { themeMenus.push_back({xTwips, yTwips}); }
  void ShowFavouritesMenu() override { ++favouritesMenusShown; }
  bool AddSessionFont(const std::string& path) override {
    sessionFonts.push_back(path);
    return addSessionFontSucceeds;
  }
  void ShowSpecialParameters() override {
    ++specialParametersShown;
    if (onShowSpecialParameters) onShowSpecialParameters();
  }
  std::optional<std::string> ShowSkinGallery() override {
    ++skinGalleriesShown;
    return onShowSkinGallery ? onShowSkinGallery() : std::nullopt;
  }
  // Answered from answers as Ask is; the question is kept in messages with "?!" after the
  // title.
  // The editor's skin is kept; onShowSkinEditor acts as the window would.
  void ShowSkinEditor(const std::string& skin, const std::string& upperPicture,
                      const std::string& lowerPicture) override {
    skinEditorsShown.push_back(skin);
    if (onShowSkinEditor) onShowSkinEditor(skin, upperPicture, lowerPicture);
  }
  // The font dialog answers from fontChoices, oldest first (empty: cancelled).
  std::optional<FontChoice> ChooseFont(const FontChoice& initial, const std::string& title) override {
    fontDialogs.push_back(initial);
    fontDialogTitles.push_back(title);
    if (fontChoices.empty()) return std::nullopt;
    std::optional<FontChoice> c = fontChoices.front();
    fontChoices.pop_front();
    return c;
  }
  Answer AskDefaultNo(const std::string& text, const std::string& title) override {
    messages.push_back(title + "?! " + text);
    if (answers.empty()) return Answer::No;
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  std::vector<std::string> InstalledPrinters() override { return printers; }
  bool PrintDocument(const PrintedDocument& document) override {
    printedDocuments.push_back(document);
    return printAccepted;
  }
  void ShowDossier() override {
    ++dossiersShown;
    if (onShowDossier) onShowDossier();
  }

  // What the core asked for.
  std::vector<PrintedDocument> printedDocuments;
  bool printAccepted = true;  // the print dialog's answer
  int editorChoosersShown = 0;
  int toolChoosersShown = 0;
  std::vector<std::string> reloadQuestions;
  int browserMenusShown = 0;
  std::vector<MenuPlace> themeMenus;
  int favouritesMenusShown = 0;
  int eventsProcessed = 0;
  std::vector<PopupMenuKind> popupMenus;
  int closeRequests = 0;
  int aosConventionsShown = 0;
  int programListsShown = 0;
  int printFileFormsShown = 0;
  int aboutWindowsShown = 0;
  int aboutWindowsClosed = 0;
  int browserQueries = 0;
  int positionPadsShown = 0;
  // Whether the wait window is shown, and each frame it was told to show.
  bool waitWindowShown = false;
  std::vector<std::string> waitFrames;
  int themesChoosersShown = 0;
  int specialParametersShown = 0;
  int skinGalleriesShown = 0;
  int dossiersShown = 0;
  int inputPolls = 0;
  // The font files handed to the window system for the session.
  std::vector<std::string> sessionFonts;
  std::vector<int> sleeps;
  std::int64_t nowMs = 0;
  LocalDateTime localNow{2024, 3, 7, 9, 5, 3};
  std::map<TimerId, int> timers;
  std::vector<std::string> sounds;
  bool hourglass = false;
  std::string clipboard;
  std::vector<std::string> messages;
  // What was written to the log (WriteLog).
  std::vector<std::string> logs;
  struct Started {
    std::string program;
    std::vector<std::string> args;
  };
  std::vector<Started> started;
  std::vector<std::string> opened;
  std::vector<FileDialogRequest> openDialogs;
  std::vector<FileDialogRequest> saveDialogs;
  std::vector<std::uint32_t> colourDialogs;  // the colour each colour dialog opened on

  // What tests set up. onProcessEvents runs each time the core lets events run, as the
  // events a user causes meanwhile would (an R/S pressed during a run).
  std::function<void()> onProcessEvents;
  // onPollRunInput runs each time the run loop lets user input in; onProcessEvents does not
  // run then.
  std::function<void()> onPollRunInput;
  // What the user does in the AOS conventions window while it is shown.
  std::function<void()> onShowAosConventions;
  // What the user does in the program list window: the path it returns (the choice).
  std::function<std::string()> onShowProgramList;
  // What the user does in the print-file form while it is shown.
  std::function<void()> onShowPrintFileForm;
  // What the user does on the Position pad while it is shown.
  std::function<void()> onShowPositionPad;
  // What the user does in editeur and in Programs while they are shown.
  std::function<void()> onShowEditorChooser;
  std::function<void()> onShowToolChooser;
  std::deque<bool> reloadAnswers;
  // What the user does in the themes chooser while it is shown.
  std::function<void()> onShowThemesChooser;
  // What the user does in the special parameters form while it is shown.
  std::function<void()> onShowSpecialParameters;
  // What the user does in the skin gallery: the skin it returns (nullopt: closed).
  std::function<std::optional<std::string>()> onShowSkinGallery;
  // The installed printers the host lists; what the user does in Dossier while it is shown.
  std::vector<std::string> printers;
  std::function<void()> onShowDossier;
  std::vector<std::string> skinEditorsShown;
  std::function<void(const std::string&, const std::string&, const std::string&)> onShowSkinEditor;
  std::vector<FontChoice> fontDialogs;
  std::vector<std::string> fontDialogTitles;
  std::deque<std::optional<FontChoice>> fontChoices;
  // User input not yet let in.
  std::deque<std::function<void()>> heldInput;
  std::deque<Answer> answers;
  std::deque<std::optional<FileDialogChoice>> fileChoices;
  std::deque<std::optional<std::uint32_t>> colourChoices;
  std::set<std::string> shownPanels;
  bool startSucceeds = true;
  bool hasBrowser = true;
  bool openSucceeds = true;
  bool addSessionFontSucceeds = true;
  std::mt19937 random{12345};
};

}  // namespace korva::testing
