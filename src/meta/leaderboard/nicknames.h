#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/base/so_singleton.h"
#include "framework/values/global_values.h"

namespace platform {
class Sprite;
}  // namespace platform

namespace zeppit {

/// Names to draw from. Changes made while the game runs are not kept: each launch starts from the written lists.
class PseudoPool : public Asset {
 public:
  static void Describe(Type<PseudoPool>& type);

  /// A random entry longer than `min` characters and, unless `max` is −1, shorter than `max`; empty when none is.
  std::string GetRandomString(int min, int max) const;

  std::vector<std::string> _strings;        ///< What is drawn from.
  std::vector<std::string> _strings_saved;  ///< The full list, from which the first launch rebuilds `_strings`.
};

/// Flags to draw from.
class FlagPool : public Asset {
 public:
  static void Describe(Type<FlagPool>& type);

  std::vector<std::shared_ptr<Sprite>> flags;
};

class RandomizePseudo {
 public:
  /// Empty without a pool or names.
  static std::string GetRandomPseudo(const PseudoPool* pool, int min, int max);
  /// From one of the pools, chosen at random.
  static std::string GetRandomPseudo(const std::vector<Ref<PseudoPool>>& pools, int min, int max);
  /// Any names, two of them alike only when the pool is too small or `allowDuplicates` says so. `min` and `max` are
  /// not applied.
  static std::vector<std::string> GetRandomPseudos(const PseudoPool* pool, int count, bool allowDuplicates, int min,
                                                   int max);
  static std::vector<std::string> GetRandomPseudos(const std::vector<Ref<PseudoPool>>& pools, int count,
                                                   bool allowDuplicates, int min, int max);
};

class RandomizeFlag {
 public:
  /// None without a pool or flags.
  static std::shared_ptr<Sprite> GetRandomFlagSprite(const FlagPool* pool);
  /// Without duplicates each flag comes once until all have come.
  static std::vector<std::shared_ptr<Sprite>> GetRandomFlagSprites(const FlagPool* pool, int count,
                                                                   bool allowDuplicates);
};

/// The built-in nicknames, and the list in use.
class Nickname {
 public:
  /// The front of the list, which goes to its back. Empty for an empty list.
  static std::string GetRandomName();
  static std::string GetRandomJapaneseName() { return NextOf(customs1Japanese); }
  static std::string GetRandomChineseName() { return NextOf(customs1Chinese); }
  static std::string GetRandomKoreanName() { return NextOf(customsKOREAN); }

  static inline int randomCount = 0;
  static inline Ref<GlobalListString> nicknames;
  static const std::vector<std::string> customs1Japanese;
  static const std::vector<std::string> customs1Chinese;
  static const std::vector<std::string> customsKOREAN;
  static const std::vector<std::string> customs1;
  static inline std::vector<std::string> names;

 private:
  static std::string NextOf(const std::vector<std::string>& table);
};

/// On the very first launch it mixes the nicknames of the player's language into the leaderboard's names.
class NicknameManager : public SOSingleton<NicknameManager> {
 public:
  static constexpr std::string_view kFirstTimeKey = "NicknameManager_FirsTime";

  static void Describe(Type<NicknameManager>& type);
  void INIT() override;
  void InitListAllNicknames();

  Ref<PseudoPool> pseudoPool;
  Ref<GlobalListString> nicknames;
};

/// Writes ten names of its pool to the log.
class GeneratePseudoExample : public Component {
 public:
  static void Describe(Type<GeneratePseudoExample>& type);

  std::vector<std::string> names;

 private:
  Routine BeforeFirstFrame() override;

  Ref<PseudoPool> pseudosPool;
};

}  // namespace zeppit
