// The one narrow contract between the calculator core and the window system.
//
// The core never calls a toolkit. Everything it needs of the desktop (letting pending
// window events run, pacing sleeps, the clock, timers, sounds, the clipboard, message
// boxes, outside programs, which panels are open) goes through this interface. The Qt
// shell implements it in src/platform/; tests use a fake that records and never waits.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/printed_document.h"

namespace korva {

// The timers of the main window and its small windows. Their ticks come back into the
// core through OnTimerTick (shell/timers.h).
enum class TimerId {
  Timer1,     // the error blink of the display
  EcranWait,  // the wait window's animation
};

// A moment of the local clock, as the user reads it.
struct LocalDateTime {
  int year = 1970;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;    // 0..23
  int minute = 0;
  int second = 0;
};

// The window's pop-up menus that the core asks to show.
enum class PopupMenuKind {
  Main,      // mnuTI: a right click on the background
  Alt,       // menuALT: Shift and a right click, or ALT F1
  ShiftAlt,  // mnuSPEC: SHIFT ALT F1
};

// A file dialog as the core asks for it: filters are numbered from 1 in the order given.
struct FileDialogFilter {
  std::string description;            // "Korva Programs"
  std::vector<std::string> patterns;  // "*.t58"
  bool operator==(const FileDialogFilter&) const = default;
};
struct FileDialogRequest {
  std::string title;                  // empty: the desktop's own
  std::string folder;                 // where the dialog starts
  std::string fileName;               // the name proposed (save), empty for none
  std::string defaultExtension;       // without its ".", added to a name typed without one
  std::vector<FileDialogFilter> filters;
  int selectedFilter = 1;             // 1..filters.size(); 0 or out of range: the first
};
// The file the user chose and the filter that was selected then (1-based).
struct FileDialogChoice {
  std::string path;
  int filter = 1;
};

// A picture with text drawn on it (the card picture of a program package). Positions are
// twips of a card widthTwips wide, font sizes points; colours 0xBBGGRR.
struct CardPictureText {
  std::string text;  // UTF-8
  int xTwips = 0;    // the text's top left corner
  int yTwips = 0;
  int points = 10;
};
struct CardPictureRequest {
  std::string backgroundPath;  // a picture; missing or unreadable: a plain card in backColor
  int widthTwips = 6300;
  int heightTwips = 1185;
  std::uint32_t backColor = 0;
  std::uint32_t textColor = 0;
  bool bold = true;
  std::vector<CardPictureText> texts;
};

// A font as the font dialog shows and gives it: face name, size in points, style.
struct FontChoice {
  std::string name;
  double points = 10.0;
  bool bold = false;
  bool italic = false;

  bool operator==(const FontChoice&) const = default;
};

// Buttons of a question box and the answer given.
enum class Answer { Yes, No, Cancel, Ok };

class Host {
 public:
  virtual ~Host() = default;

  // Repaints: lets paint and timer events run (the blink, a shown prompt) while the core is
  // busy, but holds user input until the core is idle again, so that no key ever runs in
  // the middle of another.
  virtual void ProcessEvents() = 0;
  // Lets user input in as well. Only the run loop and the single-step poll call it, so
  // that R/S and the stop controls act while a program runs (the key path refuses the
  // rest).
  virtual void PollRunInput() = 0;
  // Pacing: waits this long (the fake returns at once).
  virtual void SleepMs(int ms) = 0;
  // A millisecond clock.
  virtual std::int64_t NowMs() = 0;
  // The local date and time (the trace log's header).
  virtual LocalDateTime LocalNow() = 0;
  // A random number in [0, 1).
  virtual double Random() = 0;

  // Timers: (re)start with an interval, stop, ask whether running.
  virtual void StartTimer(TimerId id, int intervalMs) = 0;
  virtual void StopTimer(TimerId id) = 0;
  virtual bool TimerRunning(TimerId id) const = 0;

  // Plays a .wav file asynchronously; a missing or bad file plays nothing.
  virtual void PlaySound(const std::string& wavPath) = 0;

  // The hourglass pointer over the whole screen while a long operation runs (true), the
  // default one again (false). There is no nesting: false always restores the default.
  // A host without a pointer ignores it.
  virtual void SetHourglassPointer(bool) {}

  // Clipboard text (UTF-8).
  virtual std::string ClipboardText() = 0;
  virtual void SetClipboardText(const std::string& text) = 0;

  // Message boxes: a message with an OK button, and a question with its buttons.
  virtual void ShowMessage(const std::string& text, const std::string& title) = 0;
  // The same with the warning icon, for something the user asked for that could not be had.
  virtual void ShowWarning(const std::string& text, const std::string& title) { ShowMessage(text, title); }
  virtual Answer Ask(const std::string& text, const std::string& title, bool withCancel) = 0;
  // A report for the session's log (the program's standard error, which the desktop
  // keeps): for what must be said when no box may wait for the user.
  virtual void WriteLog(const std::string& text) {
    std::fputs(("Korva: " + text + "\n").c_str(), stderr);
  }

  // The open and save dialogs; nullopt when the user cancels. The save dialog asks before
  // it lets an existing file be chosen. A host without dialogs cancels.
  virtual std::optional<FileDialogChoice> ChooseOpenFile(const FileDialogRequest&) { return std::nullopt; }
  virtual std::optional<FileDialogChoice> ChooseSaveFile(const FileDialogRequest&) { return std::nullopt; }
  // The colour dialog, opened on a colour (0x00BBGGRR); nullopt when the user cancels. A
  // host without dialogs cancels.
  virtual std::optional<std::uint32_t> ChooseColour(std::uint32_t /*initial*/) { return std::nullopt; }

  // Outside programs start from an argument list, never from a shell string.
  virtual bool StartProgram(const std::string& program, const std::vector<std::string>& args) = 0;
  // The card picture drawn and coded as PNG bytes; nullopt when the host cannot draw.
  virtual std::optional<std::string> DrawCardPicturePng(const CardPictureRequest&) { return std::nullopt; }
  // Opens a document or a web address with the desktop's default application.
  virtual bool OpenDocument(const std::string& pathOrUrl) = 0;

  // Whether a named panel or secondary window is shown (names are the controls' names,
  // "Panneau", "Prog", "TraceReg", ...).
  virtual bool IsPanelShown(std::string_view name) const = 0;

  // Pops up one of the window's menus, prepared from the core's state; returns at once.
  virtual void ShowPopupMenu(PopupMenuKind) {}
  // Before a line goes on the paper: the window measures the height of a line of the
  // paper's font into the paper's LineHeight, unless it has since the font last changed.
  // A host without windows leaves LineHeight as it is.
  virtual void MeasurePaperLine() {}
  // Closes the main window through its normal exit (the continuous memory and the
  // settings are kept), once the core is idle.
  virtual void CloseMainWindow() {}
  // Shows the AOS conventions window (keyboard/aos_conventions.h) modally and returns when
  // it is closed. A host without windows shows nothing.
  virtual void ShowAosConventions() {}
  // Shows the program list window (files/program_list.h) modally and returns the path of
  // the program chosen there, "" when none was. A host without windows chooses nothing.
  virtual std::string ShowProgramList() { return {}; }
  // Shows the print-file form (printer/print_file_form.h) modally and returns when it is
  // closed. A host without windows shows nothing.
  virtual void ShowPrintFileForm() {}
  // Shows the About window (shell/about.h) modally, centred on the screen, and returns
  // when it is closed. A host without windows shows nothing.
  virtual void ShowAboutWindow() {}
  // Closes the About window when it is open (the window comes back from the tray); nothing
  // otherwise.
  virtual void CloseAboutWindow() {}
  // Whether the desktop has a web browser to open web addresses with. A host without one
  // says no.
  virtual bool HasDefaultBrowser() { return false; }
  // Shows the Position pad (program/position_pad.h, its state in the listing's
  // positionPad) modally over the main window and returns when it is closed. A host without
  // windows shows nothing.
  virtual void ShowPositionPad() {}
  // The wait window (shell/wait_window.h): shown without waiting, centred on the main
  // window; each frame the core names is shown in it ("" or a picture that cannot be
  // loaded: the plain background); hidden again. A host without windows shows nothing.
  virtual void ShowWaitWindow() {}
  virtual void SetWaitFrame(const std::string& /*picturePath*/) {}
  virtual void HideWaitWindow() {}
  // Shows editeur, the text editor chooser (files/outside_programs.h), modally and returns
  // when it is closed. A host without windows shows nothing.
  virtual void ShowEditorChooser() {}
  // Shows Programs, the help generator or image editor chooser (shell/outside_choosers.h),
  // modally and returns when it is closed; the window takes its mode as it opens. A host
  // without windows shows nothing.
  virtual void ShowToolChooser() {}
  // Actu: asks the question (UTF-8) with Yes and No buttons, modally; true for Yes. A host
  // without windows answers No.
  virtual bool AskReloadProgram(const std::string& /*question*/) { return false; }
  // Pops up the browser menu MenuBrw (shell/outside_choosers.h) at the pointer, prepared
  // from the core's state; returns at once.
  virtual void ShowBrowserMenu() {}
  // Shows the themes chooser (themes/themes_chooser.h) modally beside the main window, in
  // the mode its opener put in k.themes.ChooserMode, and returns when it is closed. A host
  // without windows shows nothing.
  virtual void ShowThemesChooser() {}
  // Makes the font in this file (a TrueType file a theme names) usable by its face name for
  // the rest of this session, for this program only: nothing is copied or installed. False
  // when the file holds no font the window system can use. A host without fonts refuses.
  virtual bool AddSessionFont(const std::string& /*path*/) { return false; }
  // Shows the special parameters form (config/special_parameters.h) modally and returns
  // when it is closed. A host without windows shows nothing.
  virtual void ShowSpecialParameters() {}
  // Pops up the theme menu mnTh (shell/look_shortcuts.h) at (x, y) twips of the main
  // window, its captions prepared from the core's state; returns at once, and the item
  // chosen comes back into the core. A host without menus shows nothing.
  virtual void ShowThemeMenu(int /*xTwips*/, int /*yTwips*/) {}
  // Pops up the skin strip's favourites menu mFav (skins/skin_strip.h) at the pointer;
  // returns at once, and the item chosen comes back into the core. A host without menus
  // shows nothing.
  virtual void ShowFavouritesMenu() {}
  // Shows the skin gallery (skins/skin_gallery.h) modally over the main window and returns
  // the skin chosen there (its base name, "" for the built-in skin of the mode); nullopt
  // when it was closed without a choice. A host without windows chooses nothing.
  virtual std::optional<std::string> ShowSkinGallery() { return std::nullopt; }
  // A question with Yes and No, the question icon and No as the default button, so that a
  // hurried Enter keeps what the question would delete. A host without such a box asks as
  // Ask does.
  virtual Answer AskDefaultNo(const std::string& text, const std::string& title) { return Ask(text, title, false); }
  // The device names of the installed printers, in the order the system lists them. A host
  // without printers lists none.
  virtual std::vector<std::string> InstalledPrinters() { return {}; }
  // Shows Dossier, the documentation window (docs/dossier.h), modally beside the main
  // window and returns when it is closed. A host without windows shows nothing.
  virtual void ShowDossier() {}
  // Shows the skin parameters editor (skins/skin_editor.h) modally over the skin gallery on
  // the skin named, with the gallery's two preview pictures (upper body, keyboard), and
  // returns when it is closed. A host without windows shows nothing.
  virtual void ShowSkinEditor(const std::string& /*skin*/, const std::string& /*upperPicture*/,
                              const std::string& /*lowerPicture*/) {}
  // The font dialog (screen fonts) titled `title`, preset with `initial`: the font chosen,
  // nullopt on cancel. A host without fonts chooses nothing.
  virtual std::optional<FontChoice> ChooseFont(const FontChoice& /*initial*/, const std::string& /*title*/) {
    return std::nullopt;
  }
  // Prints a document laid out by the core: shows the desktop's print dialog preset to the
  // document's printer (where the user may also choose a PDF file), then paints the pages.
  // False when the user cancelled or nothing could be printed. A host without printers
  // prints nothing.
  virtual bool PrintDocument(const PrintedDocument& /*document*/) { return false; }
  // The locale's abbreviated name of a month (1..12), as dates are printed ("déc.", "Dec").
  // A host without a locale gives the English abbreviation.
  virtual std::string ShortMonthName(int month) {
    static constexpr const char* kNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return month >= 1 && month <= 12 ? kNames[month - 1] : "";
  }
};

}  // namespace korva
