/*
 * Builds sections from small piece templates and checks the result: how pieces are chained, how
 * distances map onto their curves, how ground strips are rebuilt, and which coins, enemies and
 * lock caps a section settles on. The fixture writes the templates as YAML content, and Section
 * spawns a Level with a list of them and calls Init, after which the portions can be read. Flags,
 * the current level and the global variables are loaded assets that building reads, so a test sets
 * them before it builds, except where a method reads them on call.
 */
#include "gameplay/sections/level.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/flags/global_variables.h"
#include "framework/game/current_level.h"
#include "framework/game/level_manager.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/locks/remove_to_lock_100.h"
#include "gameplay/sections/portion.h"
#include "geometry/curves/bezier_curve.h"
#include "geometry/curves/prefab_along_curve.h"
#include "geometry/splines/mesh_along_spline.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

class Sections : public RuntimeTest {
 protected:
  // The three assets are loaded before a section is built. The templates use easy lengths, 4 and
  // 3, so that expected distances can be added up by hand.
  Sections() {
    flags = LoadResource<Flags>("settings/Flags");
    LoadResource<CurrentLevel>("settings/CurrentLevel");
    LoadResource<GlobalVariables>("global_variables/GlobalVariables");
    // Two straight pieces: one up 4, and one that starts where the first ends and runs 3 along its end's axes.
    Content::AddFile("templates/pieces/Up.yaml", R"(
components: [{Portion: {bezierPath: ./Curve, startPos: ./Start, endPos: ./End}}]
children:
  - {name: Curve, components: [{BezierCurve: {path: [[0, 0], [0, 4]]}}]}
  - {name: Start, position: [0, -1]}
  - {name: End, position: [0, 3], rotation: [0, 0, 30]})");
    // Its start marker is off centre, at x 0.5, so joining by the piece's origin instead of the
    // marker would leave a visible gap.
    Content::AddFile("templates/pieces/On.yaml", R"(
components: [{Portion: {bezierPath: ./Curve, startPos: ./Start, endPos: ./End}}]
children:
  - {name: Curve, components: [{BezierCurve: {path: [[0, 0], [0, 3]]}}]}
  - {name: Start, position: [0.5, 0]}
  - {name: End, position: [0, 3]})");
    // Has no curve at all, to check that such a piece takes a place in the list without adding to
    // the path.
    Content::AddFile("templates/pieces/Bare.yaml", R"(
components: [{Portion: {startPos: ./Start, endPos: ./End}}]
children: [{name: Start}, {name: End, position: [0, 2]}])");
  }

  // The extra text is appended as further top-level YAML, usually a children block, and must
  // therefore start at column zero.
  Ref<Level> Section(const std::string& pieces, const std::string& more = {}) {
    const Ref<Level> section =
        Spawn(fmt::format("components: [{{Level: {{portionList: [{}]}}}}]\n{}", pieces, more))->GetComponent<Level>();
    // The last argument is the ground scale; -1 keeps the widths as the pieces declare them.
    section->Init(true, 0, 0, nullptr, -1);
    return section;
  }

  Ref<Flags> flags;
};

TEST_F(Sections, EachPieceStartsWhereTheOneBeforeEndsAndTurnsWithIt) {
  const Ref<Level> section = Section("pieces/Up, pieces/On");
  ASSERT_EQ(section->portions.size(), 2u);
  const Portion& first = *section->portions[0];
  const Portion& second = *section->portions[1];
  // The section's origin meets the first piece's start marker, not the piece's own origin, which
  // lies one unit above it.
  EXPECT_LT(Distance(first.startPos->position(), section->transform()->position()), 1e-5f);
  EXPECT_LT(Distance(second.startPos->position(), first.endPos->position()), 1e-5f);
  // The first end marker is turned by 30 degrees, so a piece that was only moved into place would
  // fail here.
  EXPECT_TRUE(Near(second.transform()->rotation(), first.endPos->rotation()));
  // Length is measured along the curves, 4 + 3. From marker to marker the second piece would give
  // about 3.04 instead of 3.
  EXPECT_FLOAT_EQ(section->realLevelLength, 7.0f);
  EXPECT_NEAR(first.curveLength, 4.0f, 1e-3f);
}

TEST_F(Sections, ThePathRunsFromCurveToCurveAndStopsAtTheEnd) {
  const Ref<Level> section = Section("pieces/Up, pieces/Bare, pieces/On");
  ASSERT_EQ(section->bezierCurvesInLevel.size(), 2u);
  // Maps each curve to the piece that owns it. The bare piece at index 1 has no curve, so the list
  // jumps from 0 to 2.
  EXPECT_EQ(section->portionIndexList, (std::vector<int>{0, 2}));
  // Distances outside the path are clamped: -1 gives the start and 100 gives the end of the last
  // curve. Exactly 4 already belongs to the second curve at distance 0, and 5.5 lies 5.5 - 4 = 1.5
  // along it. The index handed back counts pieces, not curves.
  const std::tuple<float, int, float> cases[] = {{-1, 0, 0}, {1, 0, 1}, {4, 2, 0}, {5.5f, 2, 1.5f}, {100, 2, 3}};
  for (const auto& [distance, piece, along] : cases) {
    int index = -1;
    const BezierPosPtr place = section->GetBezierPosAt(distance, index);
    ASSERT_TRUE(place) << distance;
    EXPECT_EQ(index, piece) << distance;
    EXPECT_EQ(place->currentPortionIndex, piece) << distance;
    EXPECT_NEAR(place->totalDistance, along, 1e-3f) << distance;
  }
  // The way back: 1.5 along the second curve plus the 4 before it.
  EXPECT_FLOAT_EQ(section->GetTotalDistance(1.5f, 1), 5.5f);

  const Ref<Level> bare = Section("pieces/Bare");
  // Starts at -1 so that the check below proves the call writes 0 even when it returns no
  // position.
  int index = -1;
  EXPECT_FALSE(bare->GetBezierPosAt(1, index));
  EXPECT_EQ(index, 0);
  EXPECT_FALSE(bare->GetNearestBezierPoint(kZero, index));
  EXPECT_FLOAT_EQ(bare->portions[0]->realCurveLength, 0.0f);
}

TEST_F(Sections, CoinsStayInOnePieceOfThreeFromLevelToLevel) {
  Content::AddFile("templates/pieces/Coins.yaml", R"(
components: [{Portion: {startPos: ./Start, endPos: ./End}}]
children: [{name: Start}, {name: End, position: [0, 2]}, {name: Coin, components: [NewCoin3D]}])");
  // Which of the three coin pieces keep their coins on levels 1, 2 and 3.
  const std::pair<int, std::vector<bool>> cases[] = {
      {1, {true, false, false}}, {2, {true, true, false}}, {3, {true, false, true}}};
  for (const auto& [level, kept] : cases) {
    CurrentLevel::instance()->setCurrentLevel(level);
    // The bare piece is put between the coin pieces, so the three that matter are portions 0, 2
    // and 3.
    const Ref<Level> section = Section("pieces/Coins, pieces/Bare, pieces/Coins, pieces/Coins");
    RunFrames();
    const std::vector<bool> haveCoins{section->portions[0]->HaveCoins(), section->portions[2]->HaveCoins(),
                                      section->portions[3]->HaveCoins()};
    // The first coin piece keeps its coins on these three levels, the second only on level 2 and
    // the third only on level 3.
    EXPECT_EQ(haveCoins, kept) << level;
  }
  // With a single coin piece the coins stay whatever the turn, here on level 5.
  CurrentLevel::instance()->setCurrentLevel(5);
  const Ref<Level> lone = Section("pieces/Coins");
  RunFrames();
  EXPECT_TRUE(lone->portions[0]->HaveCoins());
}

TEST_F(Sections, APieceBuildsItsGroundInTheLevelsColoursAndAsWideAsTheSectionSays) {
  // A ground strip and a rail strip along a spline, a post beside the curve, and the plain and rounded ground pieces.
  const char* piece = R"(
components: [{{Portion: {{bezierPath: ./Curve, startPos: ./Start, endPos: ./End}}}}]
children:
  - name: Curve
    components: [{{BezierCurve: {{path: [[0, 0], [0, 4]]}}}}]
    children: [{{name: Post, components: [{{PrefabAlongCurve: {{bezierCurve: .., distance: 1, deltaXPosition: 0.5}}}}]}}]
  - name: Ground
    children:
      - name: Strip
        components:
          - Spline: {{nodes: [{{position: [0, 0], direction: [0, 1]}}, {{position: [0, 4], direction: [0, 5]}}]}}
          - MeshAlongSplineV2: {{meshPrefab: [{}], layerForColliders: 12, scale: [1, 1, 2], {}}}
          - MeshAlongSplineV2: {{meshPrefab: [strips/Plain], layerForColliders: 14, scale: [1, 1, 2], {}}}
  - {{name: Start}}
  - {{name: End, position: [0, 4]}})";
  // Both strips need these two prefabs to build their bent meshes and colliders, so the same text
  // is pasted into each.
  const char* builders = "meshBenderPrefab: strips/Bender, meshColliderPrefab: strips/PieceCollider";
  // The three boxes differ only in thickness, 0.2, 0.4 and 0.1, and stand for the current ground,
  // its rounded replacement and a ground that is in neither list.
  Content::AddFile("templates/strips/Plain.yaml",
                   "components: [{MeshRenderer: {mesh: {Mesh: {box: {size: [1, 0.2, 1]}}}}}]");
  Content::AddFile("templates/strips/Round.yaml",
                   "components: [{MeshRenderer: {mesh: {Mesh: {box: {size: [1, 0.4, 1]}}}}}]");
  Content::AddFile("templates/strips/Flat.yaml",
                   "components: [{MeshRenderer: {mesh: {Mesh: {box: {size: [1, 0.1, 1]}}}}}]");
  Content::AddFile("templates/strips/Bender.yaml", "components: [MeshRenderer, MeshBender]");
  Content::AddFile("templates/strips/PieceCollider.yaml", "components: [MeshCollider, SplinePieceColliderContainer]");
  // The pattern is a runtime string, hence fmt::runtime. Its three slots are the ground mesh and
  // the builder text for each strip; the rail keeps strips/Plain in both templates.
  Content::AddFile("templates/pieces/Plain.yaml", fmt::format(fmt::runtime(piece), "strips/Plain", builders, builders));
  Content::AddFile("templates/pieces/Other.yaml", fmt::format(fmt::runtime(piece), "strips/Flat", builders, builders));
  GlobalVariables& globals = *GlobalVariables::instance();
  globals.groundStripesScale = 1.5f;
  globals.useRoundedGround->value = true;
  // The two lists are paired by position: ground found in the first is replaced by its partner in
  // the second.
  globals.currentGroundPrefabs = {LoadResource<SceneObject>("strips/Plain")};
  globals.newGroundPrefabs = {LoadResource<SceneObject>("strips/Round")};

  // The ground scale, the piece, whether its ground turns rounded, and how wide the ground and the post's offset end
  // up.
  const std::tuple<float, const char*, bool, float, float> cases[] = {
      {-1, "pieces/Plain", true, 2, 0.5f}, {1.5f, "pieces/Plain", true, 3, 0.75f}, {2, "pieces/Other", false, 4, 1}};
  for (const auto& [groundScale, template_, rounded, width, offset] : cases) {
    SCOPED_TRACE(template_ + std::to_string(groundScale));
    const Ref<Level> section =
        Spawn(fmt::format("components: [{{Level: {{portionList: [{}]}}}}]", template_))->GetComponent<Level>();
    section->Init(true, 0, 0, nullptr, groundScale);
    const Ref<Portion> built = section->portions.at(0);
    const auto strips = built->GetAllInChildren<spline::MeshAlongSplineV2>();
    ASSERT_EQ(strips.size(), 2u);
    const spline::MeshAlongSplineV2& ground = *strips[0];
    const spline::MeshAlongSplineV2& rail = *strips[1];
    EXPECT_EQ(ground.materialList, (std::vector{globals.ground1Mat, globals.ground2Mat}));
    // The x scale comes from groundStripesScale, while z carries the width of this case.
    EXPECT_EQ(ground.scale, Vector3(1.5f, 1, width));
    EXPECT_EQ(ground.meshPrefab.front() == globals.newGroundPrefabs[0], rounded);
    // The rail uses the same plain mesh as the ground in two of the cases, yet its scale,
    // materials and mesh must stay untouched. The two strips are told apart by their collider
    // layers, 12 and 14.
    EXPECT_EQ(rail.scale, Vector3(1, 1, 2));
    EXPECT_TRUE(rail.materialList.empty());
    EXPECT_FALSE(rail.meshPrefab.front() == globals.newGroundPrefabs[0]);
    for (const auto& strip : strips) EXPECT_FALSE(strip->meshBender.empty());
    EXPECT_FLOAT_EQ(built->GetInChildren<PrefabAlongCurve>()->deltaXPosition, offset);

    // Destroying the portion must also empty the lists of built mesh parts, which the references
    // held here still let the test read.
    built->DestroyPortion();
    for (const auto& strip : strips) EXPECT_TRUE(strip->meshBender.empty());
  }
}

TEST_F(Sections, TheEasierVariantKeepsHalfTheEnemies) {
  // Set before the sections are built, since the enemies are switched off while a section is being
  // set up.
  flags->EASIER_->value = true;
  const std::string enemies = R"(
children:
  - {name: A, components: [Body2D, Enemy]}
  - {name: B, components: [Body2D, Enemy]}
  - {name: C, components: [Body2D, Enemy]}
  - {name: D, components: [Body2D, Enemy]}
  - {name: E, components: [Body2D, Enemy]})";
  const Ref<Level> five = Section("", enemies);
  // One digit per child in order. Half of five rounds down, so the first two stay active and the
  // last three are switched off.
  std::string active;
  for (const Ref<Transform>& child : five->transform()->children()) active += child->object()->activeSelf() ? "1" : "0";
  EXPECT_EQ(active, "11000");

  // Half of one would round down to none, but a lone enemy is kept.
  const Ref<Level> one = Section("", "children: [{name: A, components: [Body2D, Enemy]}]");
  EXPECT_TRUE(one->transform()->child(0)->object()->activeSelf());
}

// The cap is 100 less the sum of the markers, held between 40 and 100: 30 + 40 would leave 30 and
// gives 40, -20 would give 120 and stays at 100, and 10 - 5 leaves 95.
TEST_F(Sections, TheFirstLockIsCappedByWhatItsMarkersTakeOff) {
  // The markers' values, and the cap of the lock.
  const std::pair<std::string, int> cases[] = {
      {"", 100}, {"[30, 40]", 40}, {"[25]", 75}, {"[-20]", 100}, {"[10, -5]", 95}};
  for (const auto& [values, cap] : cases) {
    std::string markers;
    if (!values.empty()) {
      int i = 0;
      for (const int value : nlohmann::json::parse(values)) {
        markers += fmt::format("  - {{name: M{}, components: [{{RemoveToLock100: {{value: {}}}}}]}}\n", i++, value);
      }
    }
    const Ref<Level> section = Section("", markers.empty() ? "" : "children:\n" + markers);
    flags->USE_RemoveToLock100_->value = true;
    EXPECT_EQ(section->GetRemoveToLock100(), cap) << values;
    // The flag is read on each call, so the same section answers 1000 as soon as it is off.
    flags->USE_RemoveToLock100_->value = false;
    EXPECT_EQ(section->GetRemoveToLock100(), 1000) << values;
  }
}

// One row of the table: the sizes of the three level lists, the bonus frequency and the current
// level, then the switches, the ratio and the expected number of loops.
struct LoopCase {
  int tutorials, regulars, bonuses, frequency, level;
  bool boss, transitions, bonusSection;
  float ratio;
  int loops;
};

TEST_F(Sections, LoopsCountPassesThroughTheListAndNeverGoBelowZero) {
  const Ref<LevelManager> levels = LoadResource<LevelManager>("level_lists/LevelManager");
  levels->INIT_LEVEL_MANAGER("LEVEL_LIST_BOSS");
  const LoopCase cases[] = {
      {0, 7, 0, 5, 15, false, false, false, 1, 2},  // (15 − 0) / 7
      {0, 7, 0, 5, 15, false, false, false, 0.5f, 1},
      {10, 3, 0, 5, 1, false, false, false, 1, 0},  // (1 − 10) / 3 would be −3
      {0, 7, 2, 5, 10, true, true, false, 1, 3},    // (3 × 9 − 3) div 7
      {0, 7, 2, 5, 10, false, true, false, 1, 2},   // (2 × 9 − 2) div 7
      {0, 1, 2, 5, 1, true, true, false, 1, 0},     // −3 div 1
      {0, 7, 2, 4, 9, true, true, true, 1, 4},      // (9 − 0 − 1) div 2
      {0, 7, 2, 5, 30, false, true, true, 1, 2},    // 30 / 5 / 3
  };
  for (const LoopCase& c : cases) {
    // Only the sizes of the lists matter here, so the entries are placeholder names that are not
    // loaded.
    levels->_tutoLevelsPath.assign(c.tutorials, "t");
    levels->_levelsPath.assign(c.regulars, "r");
    levels->_bonusLevelsPath.assign(c.bonuses, "b");
    levels->levelBonusFrequency->value = c.frequency;
    CurrentLevel::instance()->setCurrentLevel(c.level);
    flags->TRANSITION_BOSS_->value = c.boss;
    flags->TRANSITIONS_->value = c.transitions;
    // Scales the loop count: 15 / 7 is about 2.14 and gives 2 at ratio 1, while half of it, about
    // 1.07, gives 1.
    GlobalVariables::instance()->remoteLoopConfig.levelLoopRatio = c.ratio;
    const Ref<Level> section = Section("");
    section->isBonusLevel = c.bonusSection;
    EXPECT_EQ(section->GetLevelLoops(), c.loops) << c.level << (c.bonusSection ? " bonus" : "");
  }
}

}  // namespace
}  // namespace zeppit
