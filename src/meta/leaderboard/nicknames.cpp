/*
 * Draws random names and flags from pools and hands out nicknames in turn. On the first launch
 * `NicknameManager::INIT` rebuilds the nickname list from the built-in tables and mixes it into
 * the name pool; on every launch it then gives the list to `Nickname`, whose `GetRandomName`
 * returns an empty name until that is done. The draws without repeats work on a copy of the pool
 * and remove what they take, so the pool itself stays whole.
 */
#include "meta/leaderboard/nicknames.h"

#include "framework/utilities/lh_localization_manager.h"
#include "framework/utilities/lh_random.h"
#include "framework/utilities/s_util.h"
#include "framework/values/preference_arrays.h"
#include "platform/math/text.h"
#include "platform/render/sprite.h"

namespace zeppit {
namespace {

/// Takes out and gives back the entry at a random place.
template <class T>
T TakeRandom(std::vector<T>& list) {
  // The list must not be empty, and the index holds only because the range leaves out its upper
  // end. Callers check the size first.
  const int at = LHRandom::RandomRange(0, static_cast<int>(list.size()));
  T taken = std::move(list[at]);
  list.erase(list.begin() + at);
  return taken;
}

// `scratch` comes by value, so the shuffle leaves the constant tables in their written order.
void AppendShuffled(std::vector<std::string>& to, std::vector<std::string> scratch) {
  LHRandom::Shuffle(scratch);
  to.insert(to.end(), scratch.begin(), scratch.end());
}

}  // namespace

REGISTER_TYPE(PseudoPool);
REGISTER_TYPE(FlagPool);
REGISTER_TYPE(NicknameManager);
REGISTER_TYPE(GeneratePseudoExample);

void PseudoPool::Describe(Type<PseudoPool>& type) {
  type.Field("_strings", &PseudoPool::_strings).Field("_strings_saved", &PseudoPool::_strings_saved);
}

std::string PseudoPool::GetRandomString(int min, int max) const {
  // Equal bounds get past this test but match nothing, as both ends are exclusive: min 2 and max 5
  // allow lengths 3 and 4.
  if (max != -1 && max < min) {
    Log::Warning("Error string size asked with min:{} max:{} return empty", min, max);
    return {};
  }
  // Each failed candidate leaves the copy, so no entry is tried twice and the loop ends after at
  // most one pass over the pool.
  std::vector<std::string> left = _strings;
  while (!left.empty()) {
    std::string candidate = TakeRandom(left);
    // A name's length is its characters, so that one Chinese name counts as short as one Latin.
    const int length = Utf8Length(candidate);
    if (length > min && (max == -1 || length < max)) return candidate;
  }
  Log::Warning("No string selection found with min:{} max:{} return empty", min, max);
  return {};
}

void FlagPool::Describe(Type<FlagPool>& type) { type.Field("flags", &FlagPool::flags); }

std::string RandomizePseudo::GetRandomPseudo(const PseudoPool* pool, int min, int max) {
  // An empty pool is answered here without the warning that `GetRandomString` would log.
  if (!pool || pool->_strings.empty()) return {};
  return pool->GetRandomString(min, max);
}

std::string RandomizePseudo::GetRandomPseudo(const std::vector<Ref<PseudoPool>>& pools, int min, int max) {
  if (pools.empty()) return {};
  // The choice is made once: if the chosen entry is null, the result is empty and no other pool is
  // tried.
  const Ref<PseudoPool>& pool = pools[LHRandom::RandomRange(0, static_cast<int>(pools.size()))];
  return pool ? pool->GetRandomString(min, max) : std::string();
}

std::vector<std::string> RandomizePseudo::GetRandomPseudos(const PseudoPool* pool, int count, bool allowDuplicates,
                                                           int min, int max) {
  if (!pool || count < 1 || pool->_strings.empty()) return {};
  // Asking for 10 names from a pool of 8 turns the whole draw into one with repeats, so even the
  // first 8 may hold a name twice.
  if (static_cast<int>(pool->_strings.size()) < count && !allowDuplicates) {
    Log::Warning("Not enough element in {} to have no duplicate", pool->name());
    allowDuplicates = true;
  }
  std::vector<std::string> drawn;
  if (allowDuplicates) {
    // With repeats, names of a single character are left out (longer than 1, no upper limit), and
    // a pool with nothing longer gives empty strings. The draw without repeats below takes entries
    // of any length.
    for (int i = 0; i < count; ++i) drawn.push_back(GetRandomPseudo(pool, 1, -1));
    return drawn;
  }
  std::vector<std::string> left = pool->_strings;
  // `count` is at most the pool's size here, so `TakeRandom` never meets an empty list.
  for (int i = 0; i < count; ++i) drawn.push_back(TakeRandom(left));
  return drawn;
}

std::vector<std::string> RandomizePseudo::GetRandomPseudos(const std::vector<Ref<PseudoPool>>& pools, int count,
                                                           bool allowDuplicates, int min, int max) {
  if (pools.empty()) return {};
  const Ref<PseudoPool>& pool = pools[LHRandom::RandomRange(0, static_cast<int>(pools.size()))];
  // One pool serves the whole batch. A null one gives an empty list through the check in the other
  // overload.
  return GetRandomPseudos(pool.get(), count, allowDuplicates, min, max);
}

std::shared_ptr<Sprite> RandomizeFlag::GetRandomFlagSprite(const FlagPool* pool) {
  if (!pool || pool->flags.empty()) return nullptr;
  return pool->flags[LHRandom::RandomRange(0, static_cast<int>(pool->flags.size()))];
}

std::vector<std::shared_ptr<Sprite>> RandomizeFlag::GetRandomFlagSprites(const FlagPool* pool, int count,
                                                                         bool allowDuplicates) {
  std::vector<std::shared_ptr<Sprite>> drawn;
  if (!pool || pool->flags.empty()) return drawn;
  std::vector<std::shared_ptr<Sprite>> left = pool->flags;
  for (int i = 0; i < count; ++i) {
    // Reached only without duplicates, since otherwise nothing is removed. With 3 flags and a
    // count of 5, the first three are all different, then the copy is refilled for the last two.
    if (left.empty()) {
      Log::Warning("Not enough element in {} to have no duplicate", pool->name());
      left = pool->flags;
    }
    const int at = LHRandom::RandomRange(0, static_cast<int>(left.size()));
    drawn.push_back(left[at]);
    if (!allowDuplicates) left.erase(left.begin() + at);
  }
  return drawn;
}

std::string Nickname::GetRandomName() {
  if (!nicknames || nicknames->value.empty()) return {};
  // A reference, so the rotation changes the shared list and the next caller gets the next name.
  std::vector<std::string>& list = nicknames->value;
  // Copied before the erase, which destroys the front entry.
  std::string front = list.front();
  list.erase(list.begin());
  list.push_back(front);
  return front;
}

// The one counter serves all the tables, so a draw for one language also moves the others on.
std::string Nickname::NextOf(const std::vector<std::string>& table) { return SUtil::Get(table, randomCount++); }

void NicknameManager::Describe(Type<NicknameManager>& type) {
  type.Field("pseudoPool", &NicknameManager::pseudoPool).Field("nicknames", &NicknameManager::nicknames);
}

void NicknameManager::INIT() {
  SOSingleton::INIT();
  // The flag is cleared before the lists are built, so the build is tried once only, even when
  // `nicknames` is not set.
  if (PreferenceArrays::GetBool(kFirstTimeKey, true)) {
    PreferenceArrays::SetBool(kFirstTimeKey, false);
    // The start-up reads the player's language only after its settings, and the nicknames depend on it.
    LHLocalizationManager::CheckIfEnglishOrChineseOrJapanese();
    InitListAllNicknames();
  }
  // Outside the branch, because the static reference starts out empty at each launch.
  Nickname::nicknames = nicknames;
}

void NicknameManager::InitListAllNicknames() {
  if (!nicknames) return;
  std::vector<std::string>& list = nicknames->value;
  list.clear();
  LHLocalizationManager::isEnglishLangage = false;
  LHLocalizationManager::isJapanese = false;
  LHLocalizationManager::isFrench = false;
  LHLocalizationManager::isChinese = false;
  if (LHLocalizationManager::isChinese) {
    AppendShuffled(list, Nickname::customs1Chinese);
  } else if (LHLocalizationManager::isKorean) {
    AppendShuffled(list, Nickname::customsKOREAN);
  } else if (LHLocalizationManager::isJapanese) {
    AppendShuffled(list, Nickname::customs1Japanese);
  } else {
    // This table goes in twice, in two different orders, so its names come up twice as the list
    // goes round, and each comes once before any returns.
    std::vector<std::string> scratch = Nickname::customs1;
    LHRandom::Shuffle(scratch);
    list.insert(list.end(), scratch.begin(), scratch.end());
    LHRandom::Shuffle(scratch);
    list.insert(list.end(), scratch.begin(), scratch.end());
    AppendShuffled(list, Nickname::names);
  }
  if (!pseudoPool) return;
  std::vector<std::string>& pool = pseudoPool->_strings;
  // Starting from the saved list keeps a second call from piling nicknames onto an already mixed
  // pool.
  pool = pseudoPool->_strings_saved;
  LHRandom::Shuffle(pool);
  // The shuffle before it makes the surviving third a random one. The division rounds down: of 10
  // names 6 go and 4 stay.
  pool.erase(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(2 * pool.size() / 3));
  pool.insert(pool.begin(), list.begin(), list.end());
  LHRandom::Shuffle(pool);
}

void GeneratePseudoExample::Describe(Type<GeneratePseudoExample>& type) {
  type.Field("pseudosPool", &GeneratePseudoExample::pseudosPool);
}

Routine GeneratePseudoExample::BeforeFirstFrame() {
  // A pool with fewer than ten names gives ten with repeats; a missing or empty one gives none,
  // and nothing is logged.
  names = RandomizePseudo::GetRandomPseudos(pseudosPool.get(), 10, false, 1, -1);
  for (const std::string& name : names) Log::Info("{}", name);
  co_return;
}

}  // namespace zeppit
