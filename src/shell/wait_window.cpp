#include "shell/wait_window.h"

#include "base/file_io.h"
#include "config/paths.h"
#include "core/korva.h"

namespace korva {

std::string WaitFrameName(int frame) { return "w" + std::to_string(frame) + ".bmp"; }

void ShowWaitWindow(Korva& k) {
  WaitWindowState& wait = k.shell.wait;
  if (wait.Shown) return;
  wait.Shown = true;
  wait.FramePath.clear();
  k.host.ShowWaitWindow();
  k.host.SetWaitFrame(wait.FramePath);
  k.host.StartTimer(TimerId::EcranWait, kWaitFrameIntervalMs);
}

void CloseWaitWindow(Korva& k) {
  WaitWindowState& wait = k.shell.wait;
  k.host.StopTimer(TimerId::EcranWait);
  if (!wait.Shown) return;
  wait.Shown = false;
  k.host.HideWaitWindow();
}

void WaitWindowTick(Korva& k) {
  WaitWindowState& wait = k.shell.wait;
  if (!wait.Shown) return;
  // The counter moves on first: unpacking lets events run, and a tick that arrives then
  // shows the frame after this one instead of this one again.
  const int frame = wait.Frame + 1;
  wait.Frame = frame % kWaitFrameCount;
  const std::string name = WaitFrameName(frame);
  ExtractPackagedResources(k, name);
  if (!wait.Shown) return;  // closed while the frame was unpacked
  const std::string& temp = k.config.TempFolder;
  wait.FramePath = temp.empty() ? std::string() : ExistingFilePath(JoinPath(temp, name));
  k.host.SetWaitFrame(wait.FramePath);
}

}  // namespace korva
