// The web pages the program opens in the user's browser: the update check of the About
// page's "Check for update..." button (CheckUpd).
#pragma once

#include <string>
#include <string_view>

namespace korva {

class Korva;

// The update page's address on `host` for a version date and a language code:
// "https://<host>/korva/pages/update.php?version=<date>&langue=<CODE>", the code upper-cased.
std::string UpdateCheckUrl(std::string_view host, std::string_view versionDate, std::string_view languageCode);

// The message of a page that could not be opened, in the language of the code ("FR", "IT",
// any other in English; the code compared upper-cased).
std::string WebPageFailureText(std::string_view languageCode);

// Opens the address in the desktop's browser. Without a browser nothing happens; a browser
// that cannot open it gives the message of WebPageFailureText with the warning icon.
void OpenWebPage(Korva& k, const std::string& url);

// The update check with the update server `host`: its page opened with this build's
// version and the current language. Without a host there is no page to open: the failure
// message (none without a browser, as for any page).
void CheckForUpdate(Korva& k, std::string_view host);

// Korva.CheckUpd.Click: the update check with the build's update server.
void CheckUpdClick(Korva& k);

}  // namespace korva
