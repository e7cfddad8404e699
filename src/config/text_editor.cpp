/*
 * Looks the editor up afresh in the settings store at each call, so a changed setting applies at
 * once.
 */
#include "config/text_editor.h"

#include "base/text_codec.h"
#include "config/settings_store.h"

namespace korva {

std::string TextEditorInForce(Korva& k) {
  std::string editor = Trim(ReadConfigValue(k, GetConfigStore(k), "Programmes", "HLPEditor"));
  return editor.size() < 2 ? std::string(kDefaultTextEditor) : editor;
}

}  // namespace korva
