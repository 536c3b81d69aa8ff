#pragma once

#include <optional>
#include <set>
#include <string>

#include "regional/services/singleton_behaviour.h"

namespace zeppit {

/// Names that a player may not take: the word list "text/ForbiddenWords.txt", read once. Each line holds words
/// parted by ideographic commas; a line that begins with "--" is a comment.
class ForbiddenWords {
 public:
  static void Load();
  /// Whether the word, without its blanks, holds a listed word in any letter case.
  static bool isForbidden(const std::string& word);
  static std::string CheckedName(const std::string& name, const std::string& nameWhileForbiden);

  static inline std::set<std::string> words;
};

struct LocationPoint {
  static void Describe(Type<LocationPoint>& type);
  std::string x;
  std::string y;
};

struct LocationAddressDetail {
  static void Describe(Type<LocationAddressDetail>& type);
  std::string city;
  int city_code = 0;
  std::string district;
  std::string province;
  std::string street;
  std::string street_number;
};

struct LocationContent {
  static void Describe(Type<LocationContent>& type);
  std::string address;
  LocationAddressDetail address_detail;
  LocationPoint point;
};

/// The IP-location service's answer.
struct LocationInfo {
  static void Describe(Type<LocationInfo>& type);
  std::string address;
  LocationContent content;
  int status = 0;
};

/// Where the player is, by the address the request comes from. The service and its access key are settings; while
/// either is empty nothing is asked.
class Location {
 public:
  static void GetLocationInfo();
  /// The last answer; none after an answer that is empty or no record.
  static inline std::optional<LocationInfo> info;
};

/// Switches of the ad debugging tools. The object ends itself in its first frame, and switches the tools off.
class AdDebug : public SingletonBehaviour<AdDebug> {
 public:
  static void Describe(Type<AdDebug>& type);

  bool isAdReady = true;
  bool noAd = false;
  bool isPlayAgain = false;

 private:
  void EachFrame() override;
  void WhenDisabled() override;
  void WhenDestroyed() override;
};

}  // namespace zeppit
