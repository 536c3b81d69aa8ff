/*
 * Checks player names against a word list, asks a web service where the player is, and ends the ad
 * debugging object. List entries and tested names pass through the same removal of blanks and
 * lower-casing, so a plain substring search can compare them. The location request goes out
 * through GameCtrl and its answer comes back later, parsed into the records registered here, whose
 * field names are the JSON keys.
 */
#include "regional/services/regional_utilities.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "platform/math/text.h"
#include "platform/storage/files.h"
#include "regional/services/regional_settings.h"
#include "regional/startup/game_ctrl.h"
#include "regional/startup/game_test.h"

namespace zeppit {
namespace {

constexpr std::string_view kIdeographicComma = "\u3001";

/// Removes ASCII white space and the ideographic space.
std::string WithoutBlanks(std::string text) {
  // The ideographic space is three bytes in UTF-8, none of which `isspace` can be relied on to
  // know, so it is cut out as a whole before the bytewise pass.
  for (size_t space = text.find("\u3000"); space != std::string::npos; space = text.find("\u3000")) {
    text.erase(space, 3);
  }
  // The parameter is unsigned because `isspace` is undefined for the negative values that bytes of
  // multibyte characters may have as plain char.
  std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
  return text;
}

/// Lower case for ASCII letters; other characters are compared as they are.
std::string Folded(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

REGISTER_TYPE(LocationPoint);
REGISTER_TYPE(LocationAddressDetail);
REGISTER_TYPE(LocationContent);
REGISTER_TYPE(LocationInfo);
REGISTER_TYPE(AdDebug);

// The set itself marks that the list was read: once it holds a word later calls return at once,
// and while it is empty each call tries the file again.
void ForbiddenWords::Load() {
  if (!words.empty()) return;
  const auto file = Content::Find("text/ForbiddenWords.txt");
  const std::optional<std::string> text = file ? ReadFile(*file) : std::nullopt;
  if (!text) return Log::Warning("The forbidden word list is missing, so every name is allowed.");
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line.starts_with("--")) continue;
    for (size_t start = 0; start <= line.size();) {
      // Without a further comma `find` gives npos, which `min` turns into the line's end. For
      // "a、b" (5 bytes) the pieces are 0 to 1 and 4 to 5, and the next start, 8, ends the loop.
      const size_t end = std::min(line.find(kIdeographicComma, start), line.size());
      // An empty entry must not get in, since it would be found in every name and forbid them all.
      if (std::string piece = WithoutBlanks(line.substr(start, end - start)); !piece.empty()) {
        words.insert(Folded(std::move(piece)));
      }
      start = end + kIdeographicComma.size();
    }
  }
}

bool ForbiddenWords::isForbidden(const std::string& word) {
  Load();
  if (word.empty()) return false;
  // With "bad" listed, "My B A D" becomes "mybad" and is forbidden.
  const std::string folded = Folded(WithoutBlanks(word));
  return std::ranges::any_of(words,
                             [&folded](const std::string& entry) { return folded.find(entry) != std::string::npos; });
}

std::string ForbiddenWords::CheckedName(const std::string& name, const std::string& nameWhileForbiden) {
  return isForbidden(name) ? nameWhileForbiden : name;
}

void LocationPoint::Describe(Type<LocationPoint>& type) {
  type.Field("x", &LocationPoint::x).Field("y", &LocationPoint::y);
}

void LocationAddressDetail::Describe(Type<LocationAddressDetail>& type) {
  type.Field("city", &LocationAddressDetail::city).Field("city_code", &LocationAddressDetail::city_code);
  type.Field("district", &LocationAddressDetail::district).Field("province", &LocationAddressDetail::province);
  type.Field("street", &LocationAddressDetail::street).Field("street_number", &LocationAddressDetail::street_number);
}

void LocationContent::Describe(Type<LocationContent>& type) {
  type.Field("address", &LocationContent::address).Field("address_detail", &LocationContent::address_detail);
  type.Field("point", &LocationContent::point);
}

void LocationInfo::Describe(Type<LocationInfo>& type) {
  type.Field("address", &LocationInfo::address).Field("content", &LocationInfo::content);
  type.Field("status", &LocationInfo::status);
}

void Location::GetLocationInfo() {
  const RegionalSettings& settings = RegionalSettings::Get();
  if (IsBlank(settings.locationServiceAddress) || IsBlank(settings.locationAccessKey)) {
    return Log::Info("GetLocationInfo: the location service is not set up");
  }
  const std::string query =
      settings.locationServiceAddress + "/location/ip?ak=" + settings.locationAccessKey + "&coor=bd09ll";
  // A failed request arrives as empty text, so it also replaces an earlier answer with none.
  GameCtrl::inst()->LoadWebText(query, [](const std::string& text) {
    Log::Info("GetLocationInfo response: " + text);
    info = FromJson<LocationInfo>(text);
  });
}

void AdDebug::Describe(Type<AdDebug>& type) {
  type.Field("isAdReady", &AdDebug::isAdReady)
      .Field("noAd", &AdDebug::noAd)
      .Field("isPlayAgain", &AdDebug::isPlayAgain);
}

void AdDebug::EachFrame() { Destroy(object()); }

void AdDebug::WhenDisabled() {
  // A surplus copy that SingletonBehaviour destroys is not the instance, and must leave the switch
  // alone.
  if (existing() == this) GameTest::useAdDebug = false;
}

void AdDebug::WhenDestroyed() {
  // This has to come before the base call, which clears the instance and would make the test fail.
  if (existing() == this) GameTest::useAdDebug = false;
  SingletonBehaviour<AdDebug>::WhenDestroyed();
}

}  // namespace zeppit
