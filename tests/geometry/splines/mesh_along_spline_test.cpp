/*
 * Checks the components that dress a spline: a bender that curves a mesh along a stretch, a filler
 * that lays a row of such benders, and a scatter that sows copies of a prefab. The fixtures spawn
 * the objects from YAML and hand back a reference for further set-up. A test then triggers the
 * work itself, with Compute, FastInit or Sow, or lets frames run it, and reads the result back.
 * The filler's vectors run in parallel, so one index names the same piece in each.
 */
#include "geometry/splines/mesh_along_spline.h"
#include "geometry/splines/prefab_along_spline.h"
#include "geometry/splines/spline_test.h"
#include "platform/render/mesh_shapes.h"

namespace zeppit::spline {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FloatNear;
using testing::Pointwise;

class SplineMeshes : public SplineTest {
 protected:
  /// A bender that bends a box of that size, its x along the spline.
  MeshBender& Bender(Vector3 size) {
    MeshBender& bender = *Spawn("{components: [MeshRenderer, MeshBender]}")->GetComponent<MeshBender>();
    bender.setSource(SourceMesh::Build(std::make_shared<Mesh>(MeshShapes::Box(size))));
    return bender;
  }
  /// A filler of templates of these lengths along x.
  MeshAlongSplineV2& Filler(Spline& spline, const std::vector<float>& lengths,
                            const std::function<void(MeshAlongSplineV2&)>& setUp = nullptr) {
    std::string templates;
    for (float length : lengths) {
      // Doubled braces come out as single ones. The length of the text so far numbers the name, T0
      // first, so the names differ without a counter.
      templates += fmt::format(
          "{{name: T{}, components: [{{MeshRenderer: {{mesh: {{Mesh: {{box: {{size: [{}, 0.2, 1]}}}}}}}}}}]}},",
          templates.size(), length);
    }
    Ref<SceneObject> holder =
        Spawn("{name: Templates, children: [" + templates +
              "{name: Bender, components: [MeshRenderer, MeshBender]},"
              "{name: PieceCollider, components: [MeshCollider, SplinePieceColliderContainer]}]}");
    MeshAlongSplineV2& filler = *spline.object()->AddComponent<MeshAlongSplineV2>();
    for (const Ref<Transform>& child : holder->transform()->children()) {
      // The templates share their parent with Bender and PieceCollider, and the leading T tells
      // them apart. Another helper object added to that parent must not have a name that starts
      // with T.
      if (child->name().starts_with("T")) filler.meshPrefab.push_back(child->object());
    }
    filler.meshBenderPrefab = holder->transform()->Find("Bender")->GetComponent<MeshBender>();
    filler.meshColliderPrefab =
        holder->transform()->Find("PieceCollider")->GetComponent<SplinePieceColliderContainer>();
    // Runs last, so a test can override what was set above before it starts a build.
    if (setUp) setUp(filler);
    return filler;
  }
  // Reads where each piece begins, as a distance along the spline, in the order of the pieces.
  static std::vector<float> Starts(const MeshAlongSplineV2& filler) {
    std::vector<float> starts;
    for (const Ref<MeshBender>& bender : filler.meshBender) starts.push_back(bender->intervalStart);
    return starts;
  }
};

TEST_F(SplineMeshes, BendsAMeshOnceAlongAStretch) {
  Spline& spline = StraightSpline({0, 10});
  MeshBender& bender = Bender({2, 0.5f, 1});
  bender.setMode(MeshBender::FillingMode::Once);
  // The box itself spans x from -1 to 1. Bending puts its low end at the start of the interval, so
  // it covers 3 to 5. Once makes a single copy, hence the equal vertex counts below.
  bender.SetInterval(&spline, 3.0f);
  RunFrames(1);
  const Bounds bounds = bender.result->bounds();
  EXPECT_TRUE(IsNear(bounds.min(), {3, -0.25f, -0.5f}, 2e-3f));
  EXPECT_TRUE(IsNear(bounds.max(), {5, 0.25f, 0.5f}, 2e-3f));
  EXPECT_EQ(bender.result->vertexCount(), bender.Source().mesh()->vertexCount());

  // A change of the spline bends again at the next step.
  spline.nodes[1]->setPosition({10, 6, 0});
  EXPECT_TRUE(bender.isDirty);
  RunFrames(1);
  EXPECT_FALSE(bender.isDirty);
  // While the spline was straight, the top of the box was at 0.25.
  EXPECT_GT(bender.result->bounds().max().y, 0.3f);
}

TEST_F(SplineMeshes, StretchesAndRepeatsAlongTheWholeInterval) {
  Spline& spline = StraightSpline({0, 7});
  MeshBender& stretched = Bender({2, 0.5f, 1});
  stretched.setMode(MeshBender::FillingMode::StretchToInterval);
  // The box of length 2 has to fill the stretch from 1 to 6, a factor of 2.5.
  stretched.SetInterval(&spline, 1.0f, 6.0f);
  stretched.Compute();
  EXPECT_NEAR(stretched.result->bounds().min().x, 1.0f, 2e-3f);
  EXPECT_NEAR(stretched.result->bounds().max().x, 6.0f, 2e-3f);

  MeshBender& repeated = Bender({2, 0.5f, 1});
  repeated.setMode(MeshBender::FillingMode::Repeat);
  // This piece is the whole spline, 7 long, so three copies of 2 fit and end at 6. The last unit
  // stays bare.
  repeated.SetInterval(spline.curves[0]);
  repeated.Compute();
  const int vertices = repeated.Source().mesh()->vertexCount();
  EXPECT_EQ(repeated.result->vertexCount(), 3 * vertices);  // 7 / 2, whole.
  EXPECT_EQ(repeated.result->triangles().size(), 3 * repeated.Source().triangles().size());
  EXPECT_NEAR(repeated.result->bounds().max().x, 6.0f, 2e-3f);

  // A flat source would repeat without end: it builds nothing.
  MeshBender& flat = Bender({1, 1, 1});
  // All three vertices have x 0, so the source has length 0 and no number of copies would ever
  // fill the interval.
  flat.setSource(SourceMesh::Build(
      std::make_shared<Mesh>(std::vector<Vector3>{{0, 0, 0}, {0, 1, 0}, {0, 0, 1}}, std::vector{0, 1, 2})));
  flat.setMode(MeshBender::FillingMode::Repeat);
  flat.SetInterval(&spline, 0.0f);
  flat.Compute();
  EXPECT_EQ(flat.result->vertexCount(), 0);
}

TEST_F(SplineMeshes, RefusesABadIntervalAndKeepsTheOldOne) {
  Spline& spline = StraightSpline({0, 5});
  MeshBender& bender = Bender({1, 1, 1});
  bender.SetInterval(&spline, 1.0f, 3.0f);
  // In order: a start below 0, a start at the very end of a spline 5 long, an end before the
  // start, and an end past the length.
  const std::pair<float, float> bad[] = {{-1, 0}, {5, 0}, {2, 1}, {1, 6}};
  for (const auto& [start, end] : bad) {
    EXPECT_THROW(bender.SetInterval(&spline, start, end), std::invalid_argument) << start << " " << end;
    // A refused call must not have stored either value, or the bender would be left with half of a
    // bad interval.
    EXPECT_EQ(bender.intervalStart, 1.0f);
    EXPECT_EQ(bender.intervalEnd, 3.0f);
  }
  EXPECT_THROW(bender.SetInterval(nullptr, 0.0f, 0.0f), std::invalid_argument);

  // Moving to a piece ends the spline's subscription.
  bender.SetInterval(spline.curves[0]);
  // Compute clears the dirty flag first, so a flag set after the raise could only come from the
  // spline.
  bender.Compute();
  spline.CurveChanged.Raise();
  EXPECT_FALSE(bender.isDirty);
  EXPECT_EQ(spline.CurveChanged.subscribers(), 0);
}

TEST_F(SplineMeshes, ReversesTheWindingOfAMirroredSource) {
  const auto mesh = std::make_shared<Mesh>(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, std::vector{0, 1, 2});
  // Mirroring one axis turns a triangle inside out, so its indices are reversed to keep its
  // facing. Mirroring two axes cancels out and the order stays.
  EXPECT_THAT(SourceMesh::Build(mesh).Scale(-1, 1, 1).triangles(), ElementsAre(2, 1, 0));
  EXPECT_THAT(SourceMesh::Build(mesh).Scale(-1, -1, 1).triangles(), ElementsAre(0, 1, 2));
  const SourceMesh moved = SourceMesh::Build(mesh).Translate(2, 0, 0).Scale(3, 1, 1);
  // The scale reaches the vertices before the translation, although it was called second: 0 * 3 +
  // 2 = 2, not 6.
  EXPECT_EQ(moved.minX(), 2.0f);
  EXPECT_EQ(moved.length(), 3.0f);
  EXPECT_EQ(SourceMesh::Build(mesh).Translate(2, 0, 0).translation(), Vector3(2, 0, 0));
}

TEST_F(SplineMeshes, LaysWholePiecesFromTheStart) {
  // The spline's length is just off 7, clear of the rounding boundary.
  Spline& spline = StraightSpline({0, 7.001f});
  MeshAlongSplineV2& filler = Filler(spline, {2});
  filler.FastInit(true);
  // Three pieces of 2 fit into 7.001, and the remaining 1.001 stays empty.
  EXPECT_THAT(Starts(filler), Pointwise(FloatNear(1e-4f), {0.0f, 2.0f, 4.0f}));
  EXPECT_EQ(filler.stretchRatio, 1.0f);

  filler.stretchMeshes = true;
  filler.FastInit(true);
  // Stretching shares that remainder among the pieces: 7.001 / 6 is about 1.1668, so each grows to
  // about 2.3337 and the last one reaches the end of the spline.
  EXPECT_NEAR(filler.stretchRatio, 7.001f / 6.0f, 1e-4f);
  EXPECT_THAT(Starts(filler), Pointwise(FloatNear(1e-3f), {0.0f, 2.3337f, 4.6673f}));
  RunFrames(2);
  ASSERT_EQ(filler.meshCollider.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(filler.meshCollider[i]->id, static_cast<int>(i));
    EXPECT_EQ(filler.meshCollider[i]->sharedMesh(), filler.meshBender[i]->result);
    EXPECT_GT(filler.meshBender[i]->result->vertexCount(), 0);
  }
  EXPECT_NEAR(filler.meshBender[2]->result->bounds().max().x, 7.001f, 2e-3f);

  // The argument is the number of pieces to keep: 1 leaves the first, 0 clears the rest.
  filler.DestroyObjects(1);
  EXPECT_EQ(filler.meshBender.size(), 1u);
  filler.DestroyObjects(0);
  EXPECT_TRUE(filler.meshCollider.empty());
}

TEST_F(SplineMeshes, CopiesAnotherFillerAndTakesOnePieceApart) {
  Spline& spline = StraightSpline({0, 7.001f});
  MeshAlongSplineV2& original = Filler(spline, {2}, [](MeshAlongSplineV2& filler) {
    filler.meshShift = 0.5f;
    filler.tagIfMeshShiftPositive = "Gap";
    filler.receiveShadows = false;
  });
  Spline& other = StraightSpline({0, 1});
  MeshAlongSplineV2& copy = Filler(other, {5});
  // The target starts with another spline length and another template, so agreement afterwards has
  // to come from the copying.
  copy.CopyFiller(original, true);
  EXPECT_EQ(other.nodes.size(), 2u);
  EXPECT_NEAR(other.Length, 7.001f, 1e-4f);
  EXPECT_EQ(copy.meshPrefab, original.meshPrefab);
  EXPECT_THAT(copy.prefabIndex, ElementsAre(0, 0));  // Pieces 2.5 long, gaps included.
  RunFrames(2);
  ASSERT_EQ(copy.meshCollider.size(), 2u);
  EXPECT_EQ(copy.meshCollider[1]->object()->tag(), "Gap");
  EXPECT_FALSE(copy.renderers[0]->receiveShadows);

  const Ref<SceneObject> holder = copy.meshCollider[1]->object();
  copy.DestroySharedMeshAndCollider(holder.get());
  RunFrames(1);
  // A Ref tests false once its object is destroyed, which the frame before gave time for.
  EXPECT_FALSE(holder);
  // The slot stays and turns empty instead of being erased, so index 0 still names the first
  // piece.
  EXPECT_FALSE(copy.meshCollider[1] || copy.sharedMeshes[1]);
  EXPECT_TRUE(copy.meshCollider[0] && copy.sharedMeshes[0]);
}

TEST_F(SplineMeshes, OrdersTheTemplatesByMode) {
  // The spline is 10.001 long. STARTEND uses the first and last templates once and fills the
  // middle: 3 + 2 + 2 + 3 = 10. YOYO turns round at the ends without repeating them, and with a
  // single template it has to stay on 0. With the overlap, (10.001 - 1) / 1.5 gives 6 whole
  // pieces.
  const std::tuple<PREFAB_MODE, float, std::vector<float>, std::vector<int>> cases[] = {
      {PREFAB_MODE::ORDER, 0, {1, 1, 1}, {0, 1, 2, 0, 1, 2, 0, 1, 2, 0}},
      {PREFAB_MODE::YOYO, 0, {1, 1, 1}, {0, 1, 2, 1, 0, 1, 2, 1, 0, 1}},
      {PREFAB_MODE::YOYO, 0, {1}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {PREFAB_MODE::STARTEND, 0, {3, 2, 3}, {0, 1, 1, 2}},
      // An overlap counts before the first piece: each piece is 1 shorter, and 1 is taken first.
      {PREFAB_MODE::ORDER, -1, {2.5f}, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& [mode, shift, lengths, order] : cases) {
    Spline& spline = StraightSpline({0, 10.001f});
    MeshAlongSplineV2& filler = Filler(spline, lengths, [&](MeshAlongSplineV2& filler) {
      filler.prefabMode = mode;
      filler.meshShift = shift;
    });
    const std::string fields = fmt::format("mode {} shift {}", static_cast<int>(mode), shift);
    filler.FastInit(false);
    EXPECT_THAT(filler.prefabIndex, ElementsAreArray(order)) << fields;
    EXPECT_EQ(filler.meshBender.size(), order.size()) << fields;
  }
  // 8 is 1 << 3 and gives layer 3. Zero and negative masks give 31.
  EXPECT_EQ(MeshAlongSplineV2::ToLayer(8), 3);
  EXPECT_EQ(MeshAlongSplineV2::ToLayer(0), 31);
  EXPECT_EQ(MeshAlongSplineV2::ToLayer(-4), 31);
}

TEST_F(SplineMeshes, AShortTemplateCountsAsOneTwentiethAndAnInactiveFillerWaits) {
  Spline& spline = StraightSpline({0, 0.201f});
  MeshAlongSplineV2& filler = Filler(spline, {0.01f});
  filler.FastInit(false);
  // The length 0.01 is raised to 0.05, so 0.201 / 0.05 gives 4 pieces where the real length would
  // give 20.
  EXPECT_THAT(filler.lengths, ElementsAre(0.05f));
  EXPECT_EQ(filler.prefabIndex.size(), 4u);

  filler.object()->SetActive(false);
  filler.meshPrefab.clear();
  // A rebuild from an emptied template list could not arrive at four pieces, so the unchanged
  // count shows that the call did nothing.
  filler.FastInit(false);
  EXPECT_EQ(filler.prefabIndex.size(), 4u);
}

TEST_F(SplineMeshes, SnapsNodesToTheGridTowardsZero) {
  Spline& spline = StraightSpline({0, 3});
  spline.nodes[1]->setPosition({1.74f, 2, -1.26f});
  spline.nodes[1]->setDirection({0.129f, 0, -0.071f});
  MeshAlongSplineV2& filler = Filler(spline, {1});
  filler.ApplyGrid();
  EXPECT_TRUE(IsNear(spline.nodes[1]->position, {1.74f, 2, -1.26f}));  // It has no spline yet.
  filler.spline = &spline;
  filler.ApplyGrid();
  // Positions snap to steps of 0.5 and directions to steps of 0.05, both cut towards zero: -1.26
  // becomes -1, where rounding down would give -1.5. The height of 2 is dropped to 0.
  EXPECT_TRUE(IsNear(spline.nodes[1]->position, {1.5f, 0, -1}));
  EXPECT_TRUE(IsNear(spline.nodes[1]->direction, {0.1f, 0, -0.05f}));
}

class SplineScatter : public SplineTest {
 protected:
  PrefabAlongSpline& Scatter(Spline& spline, const std::function<void(PrefabAlongSpline&)>& setUp = nullptr) {
    Ref<SceneObject> prefab = Spawn("{name: Pebble, active: false, components: [{MeshRenderer: {mesh: sphere}}]}");
    Ref<SceneObject> holder = Spawn("{name: Scatter}", spline.transform());
    // The component goes on a child of the spline's object, and setUp runs before the caller can
    // sow.
    PrefabAlongSpline& scatter = *holder->AddComponent<PrefabAlongSpline>();
    scatter.prefab = prefab;
    if (setUp) setUp(scatter);
    return scatter;
  }
  // Reads the places relative to the generated parent, in the order of its children, so two runs
  // can be compared copy by copy.
  static std::vector<Vector3> Copies(const PrefabAlongSpline& scatter) {
    std::vector<Vector3> places;
    for (const Ref<Transform>& copy : scatter.generated->transform()->children()) {
      places.push_back(copy->localPosition());
    }
    return places;
  }
};

TEST_F(SplineScatter, SowsCopiesAtItsSpacing) {
  // Just over 3 long, so that the last copy does not hang on how the length rounds.
  Spline& spline = StraightSpline({0, 3.001f});
  PrefabAlongSpline& scatter = Scatter(spline);
  // No spacing was set, so the default yields copies at 0, 1, 2 and 3.
  scatter.Sow();
  const std::vector<Vector3> places = Copies(scatter);
  ASSERT_EQ(places.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(IsNear(places[i], {i, 0, 0}, 2e-3f)) << i;
  EXPECT_EQ(scatter.generated->name(), "generated by PrefabAlongSpline");

  scatter.spacing = 0.0f;
  scatter.Sow();
  // The count waits for a frame, by which time the four copies of the first Sow must be gone as
  // well.
  RunFrames(1);
  EXPECT_TRUE(Copies(scatter).empty());
}

TEST_F(SplineScatter, TheSameSeedGivesTheSameScatter) {
  Spline& spline = StraightSpline({0, 12});
  PrefabAlongSpline& scatter = Scatter(spline, [](PrefabAlongSpline& scatter) {
    scatter.spacingRange = 2.0f;
    scatter.scaleRange = 0.5f;
    scatter.offset = -0.5f;
    scatter.offsetRange = 1.0f;
    scatter.randomSeed = 7;
  });
  scatter.Sow();
  RunFrames(1);
  const std::vector<Vector3> first = Copies(scatter);
  scatter.Sow();
  RunFrames(1);
  // The comparison is exact. Each Sow has to restart its random numbers from randomSeed; going on
  // from where the last run stopped would give other places.
  EXPECT_EQ(Copies(scatter), first);
  ASSERT_GT(first.size(), 3u);
  // A negative offset draws its random share on its own side: from 0.5 to 1.5 to the left of the way.
  for (const Vector3& place : first) {
    EXPECT_GE(place.z, 0.5f - 1e-4f);
    EXPECT_LE(place.z, 1.5f + 1e-4f);
  }
}

TEST_F(SplineScatter, NotesEveryChangeOfTheSpline) {
  Spline& spline = StraightSpline({0, 3});
  PrefabAlongSpline& scatter = Scatter(spline);
  // DestroyAll serves to reset toUpdate between the changes, so each check sees the effect of one
  // change alone.
  scatter.DestroyAll();
  EXPECT_FALSE(scatter.toUpdate);
  spline.nodes[1]->setPosition({3, 1, 0});
  EXPECT_TRUE(scatter.toUpdate);
  scatter.DestroyAll();
  // The new node brings a new piece. Moving that node afterwards shows that the scatter follows
  // the added piece too, not just the one it found at first.
  spline.AddNode(std::make_shared<SplineNode>(Vector3(5, 0, 0), Vector3(6, 0, 0)));
  EXPECT_TRUE(scatter.toUpdate);
  scatter.DestroyAll();
  spline.nodes[2]->setPosition({6, 0, 0});
  EXPECT_TRUE(scatter.toUpdate);

  // Disabled, it leaves nothing subscribed.
  scatter.setEnabled(false);
  EXPECT_EQ(spline.NodeListChanged.subscribers(), 0);
  EXPECT_EQ(spline.curves[0]->Changed.subscribers(), 1);  // The spline's own.
}

}  // namespace
}  // namespace zeppit::spline
