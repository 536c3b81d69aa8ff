/*
 * Draws random nicknames and flags from pools, and checks how the first launch fills those pools.
 * Launch builds a manager with a fresh pool and list, runs its INIT and leaves both in the fixture
 * for the test to inspect. Whether a launch is the first depends on a stored preference, which
 * carries over from one Launch to the next within a test. The nickname tables and the current list
 * are static members of Nickname, so they are shared by all managers.
 */
#include "framework/utilities/lh_localization_manager.h"
#include "meta/leaderboard/nicknames.h"
#include "platform/device/application.h"
#include "platform/device/localization.h"
#include "platform/math/text.h"
#include "platform/render/sprite.h"
#include "platform/storage/preferences.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::Not;

class NamePools : public RuntimeTest {
 protected:
  // Fills the working names and the saved ones alike, so a pool starts out with nothing mixed in.
  std::shared_ptr<PseudoPool> Pool(std::vector<std::string> names) {
    auto pool = CreateAsset<PseudoPool>("Pool");
    pool->_strings = pool->_strings_saved = std::move(names);
    return pool;
  }

  /// A launch with the saved names 0 to `saved` − 1, in the language that the flags say.
  std::shared_ptr<NicknameManager> Launch(int saved) {
    std::vector<std::string> names;
    for (int i = 0; i < saved; ++i) names.push_back(fmt::format("saved{}", i));
    // Made with no fields, the asset starts up once already: forget what that stored.
    const bool firstTime = !Preferences::HasKey(NicknameManager::kFirstTimeKey);
    auto manager = CreateAsset<NicknameManager>();
    // The key is removed only if it was missing before. On a second Launch it stays, so that
    // launch is not taken for a first one.
    if (firstTime) Preferences::DeleteKey(NicknameManager::kFirstTimeKey);
    // The pool and the list are set before INIT, which works on them.
    manager->pseudoPool = pool = Pool(names);
    manager->nicknames = list = CreateAsset<GlobalListString>();
    manager->INIT();
    return manager;
  }

  // These belong to the latest Launch; a further one replaces them.
  std::shared_ptr<PseudoPool> pool;
  std::shared_ptr<GlobalListString> list;
};

TEST_F(NamePools, NamesAreFilteredByCharactersAndAnImpossibleAskGivesNothing) {
  const auto pool = Pool({"a", "你", "你好", "Tomo", "Mirabel"});
  std::set<std::string> drawn;
  // With three names to choose from, 200 draws leave practically no chance that one of them never
  // comes up.
  for (int i = 0; i < 200; ++i) drawn.insert(RandomizePseudo::GetRandomPseudo(pool.get(), 1, -1));
  // The lower bound is exclusive and -1 means no upper bound, so both names of one character drop
  // out. Length is counted in characters, not bytes: 你好 has two.
  EXPECT_EQ(drawn, (std::set<std::string>{"你好", "Tomo", "Mirabel"}));
  EXPECT_EQ(pool->GetRandomString(1, 3), "你好");
  EXPECT_EQ(pool->GetRandomString(3, 3), "");
  EXPECT_TRUE(Logged("No string selection found with min:3 max:3 return empty"));
  // Bounds in the wrong order give an empty name as well, but with a message of their own.
  EXPECT_EQ(pool->GetRandomString(5, 2), "");
  EXPECT_TRUE(Logged("Error string size asked with min:5 max:2 return empty"));
  // A pool where nothing fits, an empty pool and no pool at all end alike, in an empty name, so a
  // caller needs to handle just that.
  EXPECT_EQ(RandomizePseudo::GetRandomPseudo(Pool({"a", "b"}).get(), 1, -1), "");
  EXPECT_EQ(RandomizePseudo::GetRandomPseudo(Pool({}).get(), 1, -1), "");
  EXPECT_EQ(RandomizePseudo::GetRandomPseudo(static_cast<PseudoPool*>(nullptr), 1, -1), "");
}

TEST_F(NamePools, ManyNamesAreDistinctUnlessThePoolIsTooSmall) {
  const auto pool = Pool({"Ana", "Bo", "Cy", "Di"});
  const std::vector<std::string> four = RandomizePseudo::GetRandomPseudos(pool.get(), 4, false, 1, -1);
  EXPECT_EQ(std::set<std::string>(four.begin(), four.end()).size(), 4u);
  // The count asked for wins over distinct names: six from a pool of four gives six, with repeats
  // and a message.
  EXPECT_EQ(RandomizePseudo::GetRandomPseudos(pool.get(), 6, false, 1, -1).size(), 6u);
  EXPECT_TRUE(Logged("Not enough element in Pool to have no duplicate"));
  EXPECT_THAT(RandomizePseudo::GetRandomPseudos(pool.get(), 0, true, 1, -1), IsEmpty());

  auto flags = CreateAsset<FlagPool>();
  EXPECT_EQ(RandomizeFlag::GetRandomFlagSprite(flags.get()), nullptr);
  flags->flags = {Sprite::Flag("fr"), Sprite::Flag("jp")};
  const auto drawn = RandomizeFlag::GetRandomFlagSprites(flags.get(), 4, false);
  // Repeats begin only when the pool is used up, so the first two of the four draws are the two
  // different flags.
  EXPECT_EQ(std::set(drawn.begin(), drawn.begin() + 2), std::set(flags->flags.begin(), flags->flags.end()));
  EXPECT_THAT(drawn, Each(Not(nullptr)));
}

TEST_F(NamePools, TheFirstLaunchMixesTheDefaultNicknamesTwiceIntoAThirdOfTheSavedNames) {
  Nickname::names = {"Extra1", "Extra2"};
  Launch(30);
  // The built-in names go in twice and the two extra ones once: 2 × 151 + 2 = 304. With ten of the
  // 30 saved names the pool comes to 314.
  EXPECT_EQ(list->value.size(), 2 * Nickname::customs1.size() + 2);
  EXPECT_EQ(pool->_strings.size(), list->value.size() + 10);
  const int saved =
      static_cast<int>(std::ranges::count_if(pool->_strings, [](const auto& s) { return s.starts_with("saved"); }));
  EXPECT_EQ(saved, 10);
  EXPECT_EQ(std::ranges::count(list->value, Nickname::customs1[7]), 2);
  // The default of 1 makes a missing key fail here, so this proves that a zero was written.
  EXPECT_FALSE(Preferences::GetInt("NicknameManager_FirsTime", 1));

  // The next launch finds the key and keeps the written lists.
  Launch(30);
  // The list is a new asset that this launch leaves alone, and the pool holds just its 30 saved
  // names.
  EXPECT_THAT(list->value, IsEmpty());
  EXPECT_EQ(pool->_strings.size(), 30u);
  // The static list has to point to the newest manager's list, not to that of the launch before.
  EXPECT_EQ(Nickname::nicknames.get(), list.get());
}

TEST_F(NamePools, AKoreanPlayerGetsTheKoreanNamesOnce) {
  Application::setSystemLanguage(Language::Korean);
  Localization::setLanguage(Language::Korean);
  Launch(3);
  // Unlike the default names, the Korean ones are not doubled: the list has as many distinct names
  // as entries.
  EXPECT_EQ(list->value.size(), 127u);
  EXPECT_EQ(std::set(list->value.begin(), list->value.end()).size(), 127u);
  // The 127 Korean names and a third of the three saved ones, which is one.
  EXPECT_EQ(pool->_strings.size(), 128u);
  const std::string first = Nickname::GetRandomName();
  // A drawn name is found at the back of the list afterwards.
  EXPECT_EQ(list->value.back(), first);
  EXPECT_NE(list->value.front(), first);
}

TEST_F(NamePools, TheBuiltInTablesHaveTheirSizesAndKinds) {
  EXPECT_EQ(Nickname::customs1Japanese.size(), 50u);
  EXPECT_EQ(Nickname::customs1Chinese.size(), 101u);
  // Most of these names are a single character, and a draw with a lower bound of 1 passes over
  // such names, as the first test shows.
  EXPECT_EQ(std::ranges::count_if(Nickname::customs1Chinese, [](const auto& s) { return Utf8Length(s) == 1; }), 95);
  EXPECT_EQ(Nickname::customsKOREAN.size(), 127u);
  EXPECT_EQ(Nickname::customs1.size(), 151u);
  for (const std::string& name : Nickname::customs1) {
    EXPECT_THAT(name, testing::HasSubstr("的"));
    EXPECT_TRUE(Utf8Length(name) >= 4 && Utf8Length(name) <= 8) << name;
  }
  EXPECT_EQ(Nickname::GetRandomKoreanName(), Nickname::customsKOREAN[Nickname::randomCount - 1]);
}

}  // namespace
}  // namespace zeppit
