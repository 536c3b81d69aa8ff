#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/device/language.h"

/// The running app, and what it knows of its surroundings.
namespace platform::Application {

/// The build behaves as the phone game does, wherever it runs.
inline constexpr std::string_view kPlatformName = "Android";
inline constexpr std::string_view kProductName = "Zeppit";
inline constexpr std::string_view kIdentifier = "com.lumenharbor.zeppit";
/// "1.0.0".
std::string version();

/// False unless switched on, so that every build plays the same game.
bool isDebugBuild();
void setDebugBuild(bool debug);

/// Asks for an orderly pause and quit at the end of this frame.
void Quit();
bool quitRequested();

bool isNetworkReachable();
void setNetworkReachable(bool reachable);

/// English until the app has set it.
Language systemLanguage();
void setSystemLanguage(Language language);

/// Shows an http or https address in the browser. Any other is refused with a log line.
bool OpenUrl(std::string_view address);
/// Every address that OpenUrl accepted, oldest first.
const std::vector<std::string>& openedUrls();
/// Until this is switched on, OpenUrl only records.
void setOpensBrowser(bool opens);

}  // namespace platform::Application
