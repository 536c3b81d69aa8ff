/*
 * Keeps the best score in the preferences without a copy in memory, so each read goes back to the
 * stored number.
 */
#include "framework/game/score.h"

#include "platform/storage/preferences.h"

namespace zeppit {

REGISTER_TYPE(Score);
REGISTER_TYPE(BestScore);

void Score::DOReset() { Preferences::SetInt(BinaryPrefs_Score, 0); }

int BestScore::value() { return Preferences::GetInt(BinaryPrefs_BestScore); }

void BestScore::setValue(int score) { Preferences::SetInt(BinaryPrefs_BestScore, score); }

}  // namespace zeppit
