/*
 * Builds the update page's address and opens it through the host, with a warning in the user's
 * language when that fails. CheckUpdClick supplies the build's server, CheckForUpdate adds version
 * and language, and OpenWebPage does the opening. Both paths to the warning ask for a default
 * browser first, so a desktop without one stays silent.
 */
#include "shell/web_pages.h"

#include "base/text_codec.h"
#include "config/language.h"
#include "core/korva.h"
#include "shell/build_settings.h"

namespace korva {
namespace {

void ShowWebPageFailure(Korva& k) { k.host.ShowWarning(WebPageFailureText(EffectiveLanguageCode(k)), "Korva"); }

}  // namespace

std::string UpdateCheckUrl(std::string_view host, std::string_view versionDate, std::string_view languageCode) {
  // A language code "fr" ends the address with "&langue=FR".
  return "https://" + std::string(host) + "/korva/pages/update.php?version=" + std::string(versionDate) +
         "&langue=" + UpperAscii(languageCode);
}

std::string WebPageFailureText(std::string_view languageCode) {
  const std::string code = UpperAscii(languageCode);
  if (code == "FR") return "Page Web non accessible !  ";
  if (code == "IT") return "Pagina web non disponibile !  ";
  return "Web page not available !  ";
}

void OpenWebPage(Korva& k, const std::string& url) {
  if (!k.host.HasDefaultBrowser()) return;
  if (!k.host.OpenDocument(url)) ShowWebPageFailure(k);
}

void CheckForUpdate(Korva& k, std::string_view host) {
  if (host.empty()) {
    // No page to open; a desktop without a browser says nothing, as for any page.
    if (k.host.HasDefaultBrowser()) ShowWebPageFailure(k);
    return;
  }
  OpenWebPage(k, UpdateCheckUrl(host, VersionDate(), EffectiveLanguageCode(k)));
}

void CheckUpdClick(Korva& k) { CheckForUpdate(k, UpdateServerHost()); }

}  // namespace korva
