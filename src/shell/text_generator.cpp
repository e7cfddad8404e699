#include "shell/text_generator.h"

#include "base/file_io.h"
#include "core/korva.h"
#include "machine/calculator_error.h"

namespace korva {

std::string TextGeneratorPath(const Korva& k) { return JoinPath(k.config.env.ProgramFolder, "Tavrond"); }

void LaunchTextGenerator(Korva& k) {
  if (k.keyboard.LrnMode) return;
  StopDisplayBlink(k);
  // A missing generator starts nothing and says nothing: its menu items are greyed then.
  (void)k.host.StartProgram(TextGeneratorPath(k), {});
}

}  // namespace korva
