#pragma once

#include <string_view>

#include "framework/base/so_singleton.h"

namespace zeppit {

/// The score of the current game, in memory only.
class Score : public SOSingleton<Score> {
 public:
  static constexpr std::string_view BinaryPrefs_Score = "BinaryPrefs_Score";

  static int value() { return instance()->m_score; }
  static void setValue(int score) { instance()->m_score = score; }
  static int Get() { return value(); }
  /// Clears the preference, and leaves the score in memory alone.
  void DOReset();

 private:
  int m_score = 0;
};

/// The best score, in the preferences only.
class BestScore : public SOSingleton<BestScore> {
 public:
  static constexpr std::string_view BinaryPrefs_BestScore = "BinaryPrefs_BestScore";

  static int value();
  static void setValue(int score);
  static int Get() { return value(); }
  void DOReset() { setValue(0); }
};

}  // namespace zeppit
