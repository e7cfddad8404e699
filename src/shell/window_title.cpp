/*
 * Builds the main window's title and the tray's shorter one from the calculator's present state;
 * both functions end in one setter, which stores and announces the pair together.
 */
#include "shell/window_title.h"

#include <string>

#include "base/text_codec.h"
#include "config/paths.h"
#include "program/partition.h"
#include "core/korva.h"

namespace korva {

void SetMainWindowTitle(Korva& k, std::string_view text) {
  const std::string partition = PartitionTitleSuffix(k);
  std::string tray = "Korva" + partition;
  std::string title = "Korva";
  if (k.machine.CalcMode == EntryMode::Rpn) title += " RPN";
  title += partition;
  title += text;
  // An unchanged pair returns here, so View::Title is touched for real changes only.
  if (title == k.shell.WindowTitle && tray == k.shell.TrayTitle) return;
  k.shell.WindowTitle = std::move(title);
  k.shell.TrayTitle = std::move(tray);
  k.changes.Touch(View::Title);
}

void RebuildMainWindowTitle(Korva& k) {
  const std::string& path = k.shell.ProgramFilePath;
  SetMainWindowTitle(k, TrimView(path).empty() ? std::string() : " [" + FileNameFromPath(path) + "]");
}

}  // namespace korva
