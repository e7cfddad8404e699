#include "shell/window_title.h"

#include <string>

#include "base/text_codec.h"
#include "config/paths.h"
#include "program/partition.h"
#include "core/korva.h"

namespace korva {

void SetMainWindowTitle(Korva& k, std::string_view text) {
  std::string title = "Korva";
  if (k.machine.CalcMode == EntryMode::Rpn) title += " RPN";
  title += PartitionTitleSuffix(k);
  title += text;
  if (title == k.shell.WindowTitle) return;
  k.shell.WindowTitle = std::move(title);
  k.changes.Touch(View::Title);
}

void RebuildMainWindowTitle(Korva& k) {
  const std::string& path = k.shell.ProgramFilePath;
  SetMainWindowTitle(k, TrimView(path).empty() ? std::string() : " [" + FileNameFromPath(path) + "]");
}

}  // namespace korva
