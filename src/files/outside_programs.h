// The text editor that program files are handed to, and the two small windows around it:
// editeur (ALT T), which chooses the editor and keeps it in [Programmes] HLPEditor, and
// Actu, the question after ALT E whether to read the edited program file again.
//
// EditorChoice is editeur's model: the window shows it and forwards the user's actions
// here. Paths are native; there are no drives here, so a stored path in drive form ("C:\x")
// keeps only its folders, and a folder that does not exist is simply not shown.
#pragma once

#include "config/text_editor.h"

#include <string>
#include <string_view>
#include <vector>

namespace korva {

class Korva;

// A menu caption as a window title: trimmed, cut before its first "[" (the shortcut), and
// without a final "...".
std::string MenuCaptionTitle(std::string_view caption);

// editeur as it is shown.
struct EditorChoice {
  std::string title;   // Mng: the ALT T menu caption as a title
  std::string path;    // TextFic: the editor's path, as typed or picked
  std::string folder;  // DirFic: the folder whose programs File1 lists
};

// editeur opens: the title from the main menu's ALT T item (its built-in caption without a
// language), the path box from [Programmes] HLPEditor (kDefaultTextEditor and its folder
// when it holds fewer than 2 characters, else the stored path trimmed), and the folder
// lists on the path's folder when that folder exists; otherwise they stay on
// kDefaultTextEditorFolder.
EditorChoice OpenEditorChoice(Korva& k);
// DirFic.Change: the folder lists show another folder; one that is not a folder is ignored.
void ShowEditorFolder(EditorChoice& choice, const std::string& folder);
// File1.Click: the path box takes the shown folder and the file picked there.
void PickEditorFile(EditorChoice& choice, const std::string& fileName);
// File1: the programs of a folder (regular files that someone may run), sorted by name; an
// unreadable or missing folder lists nothing.
std::vector<std::string> ProgramFilesIn(const std::string& folder);
// OK (and a double click on a file): [Programmes] HLPEditor := the path box trimmed, at
// once and unchecked. The close box and Esc write nothing and call nothing here.
void ConfirmEditorChoice(Korva& k, const EditorChoice& choice);

// Actu's question: language line 52 (the reload command's caption) up to its first "[",
// when the language file reaches that line; else the built-in question.
std::string ReloadQuestionText(Korva& k);
// Actu's Yes (true) and No buttons: the answer is carried in LedShowsText until the caller
// has read it.
void AnswerReloadQuestion(Korva& k, bool yes);

}  // namespace korva
