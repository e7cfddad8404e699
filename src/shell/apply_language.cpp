/*
 * Stores the language file's lines in k.config.language, then copies the captions found there to
 * the fields of the trace, listing, skin and module state. Storing and showing are separate, so
 * held captions can be put back without reading the file again.
 */
#include "shell/apply_language.h"

#include <optional>
#include <string>

#include "base/text_codec.h"
#include "config/language.h"
#include "core/korva.h"
#include "machine/entry_mode.h"

namespace korva {

namespace {

// An empty optional leaves the caption as it stands; a present but empty string overwrites it.
void Put(const std::optional<std::string>& text, std::string& caption) {
  if (text) caption = *text;
}

}  // namespace

void ShowLanguageCaptions(Korva& k) {
  const LanguageCaptions& c = k.config.language;
  TraceState& trace = k.program.trace;
  Put(c.Lang[1], trace.Lang1.Caption);
  Put(c.Lang[4], trace.Params.Caption);
  Put(c.Lang[26], trace.MessTrace.Caption);
  Put(c.Lang[27], trace.Lang27);
  Put(c.Lang[3], k.program.listing.Fcher.Caption);
  Put(c.Lang[24], k.program.listing.ProgCom.Caption);
  Put(c.Lang[29], k.program.registerPanel.FlagsCaption);
  Put(c.Check1, k.skins.Check1.Caption);
  Put(c.Cde_Ouvrir, k.skins.Cde_Ouvrir.Caption);
  Put(c.Cde_Enreg, k.skins.Cde_Enreg.Caption);
  ModulesPanel& modules = k.files.modules;
  Put(c.Lang[2], modules.Lang2);
  Put(c.Lang[8], modules.Lang8);
  Put(c.Lang[9], modules.Lang9);
  Put(c.Lang[10], modules.Lang10);
  Put(c.Lang[13], modules.Lang13);
  if (c.mnu[17]) {
    std::string& item = k.machine.entryControls.mnu17.Caption;
    // The caption is a fresh copy, so the swap to RPN below leaves the stored text with its own
    // wording for the next call.
    item = *c.mnu[17];
    if (k.machine.CalcMode == EntryMode::Rpn) ReplaceModeWord(item, "AOS", "RPN");
  }
  k.changes.Touch(View::Display);
  k.changes.Touch(View::Face);
  k.changes.Touch(View::Listing);
  k.changes.Touch(View::Registers);
  k.changes.Touch(View::Panels);
}

void ApplyLanguageFile(Korva& k) {
  const auto lines = ReadLanguageFile(k);
  if (!lines) return;
  // Must come before ShowLanguageCaptions, which takes its texts from k.config.language alone.
  TakeLanguageLines(k.config.language, *lines);
  if (!LanguageIsFrench(k)) k.config.language.OtherLanguagePictures = true;
  ShowLanguageCaptions(k);
}

}  // namespace korva
