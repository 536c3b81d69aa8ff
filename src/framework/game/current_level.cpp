/*
 * Keeps the current level in one persisted value and repairs it on reading: anything outside 1 to
 * kHighestLevel is replaced and saved at once, so a stored -3 becomes 1.
 */
#include "framework/game/current_level.h"

#include "framework/values/persisted_values.h"
#include "platform/storage/preferences.h"

namespace zeppit {

REGISTER_TYPE(CurrentLevel);

void CurrentLevel::Describe(Type<CurrentLevel>& type) { type.Field("m_currentLevel", &CurrentLevel::m_currentLevel); }

int CurrentLevel::currentLevel() {
  const int stored = m_currentLevel->value();
  if (stored > 0 && stored <= kHighestLevel) return stored;
  if (stored > kHighestLevel) {
    // Only a damaged save gets here; counting on from it would overflow.
    m_currentLevel->setValue(kHighestLevel);
    Preferences::Save();
    return kHighestLevel;
  }
  m_currentLevel->setValue(1);
  Preferences::Save();
  return 1;
}

void CurrentLevel::setCurrentLevel(int level) {
  // An unchanged level is not written again, and no save follows here, unlike in a repair or a
  // reset.
  if (level != m_currentLevel->value()) m_currentLevel->setValue(level);
}

void CurrentLevel::DOReset() {
  m_currentLevel->SetDefaultValue(1);
  m_currentLevel->setValue(1);
  Preferences::Save();
}

}  // namespace zeppit
