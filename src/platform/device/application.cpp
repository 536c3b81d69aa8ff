/*
 * Keeps what the app knows about itself and its surroundings in variables of this file, which the
 * setters write and the getters read back. OpenUrl is the one function with an outside effect: it
 * checks an address, records it and, if the browser is switched on, passes it to SDL.
 */
#include "platform/device/application.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <algorithm>

#include "platform/device/log.h"
#include "platform/math/text.h"

namespace platform::Application {
namespace {

bool debugBuild = false;
bool quitWanted = false;
bool networkReachable = true;
bool opensBrowser = false;
Language languageOfSystem = Language::English;
std::vector<std::string> urls;

bool IsWebAddress(std::string_view address) {
  const std::string lower = ToLower(address);
  return (lower.starts_with("http://") || lower.starts_with("https://")) &&
         std::ranges::none_of(address, [](unsigned char byte) { return byte < ' '; });
}

}  // namespace

std::string version() { return ZEPPIT_VERSION; }

bool isDebugBuild() { return debugBuild; }
void setDebugBuild(bool debug) { debugBuild = debug; }

void Quit() { quitWanted = true; }
bool quitRequested() { return quitWanted; }

bool isNetworkReachable() { return networkReachable; }
void setNetworkReachable(bool reachable) { networkReachable = reachable; }

Language systemLanguage() { return languageOfSystem; }
void setSystemLanguage(Language language) { languageOfSystem = language; }

bool OpenUrl(std::string_view address) {
  if (!IsWebAddress(address)) {
    Log::Warning("Only http and https addresses are opened, and \"{}\" is neither.", address);
    return false;
  }
  // Recorded before the browser is tried, so an address stays in the list even when opening it
  // fails. The stored copy also supplies the terminating zero that a string_view lacks.
  urls.emplace_back(address);
  if (opensBrowser && SDL_OpenURL(urls.back().c_str()) != 0) {
    Log::Warning("Cannot open {} in a browser: {}", address, SDL_GetError());
    return false;
  }
  return true;
}

const std::vector<std::string>& openedUrls() { return urls; }
void setOpensBrowser(bool opens) { opensBrowser = opens; }

}  // namespace platform::Application
