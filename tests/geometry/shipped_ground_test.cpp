// The shipped sections that carry geometry, built as the game builds them.
#include "framework/flags/global_variables.h"
#include "gameplay/level/game_manager.h"
#include "gameplay/sections/level.h"
#include "gameplay/sections/portion.h"
#include "geometry/bending/bezier_mesh_bender.h"
#include "geometry/curves/bezier_curve.h"
#include "geometry/curves/prefab_along_curve.h"
#include "geometry/extrusion/polygon_extrusion.h"
#include "geometry/splines/mesh_along_spline.h"
#include "platform/content/library.h"
#include "platform/physics/collider_2d.h"
#include "support/playtest.h"

namespace zeppit {
namespace {

class ShippedGround : public Playtest {
 protected:
  /// The section of that name among those of the level being played.
  Level& Section(const std::string& name) {
    for (const Ref<Level>& section : GameManager::instance->_levels) {
      if (section->name().starts_with(name)) return *section;
    }
    ADD_FAILURE() << name << " is not in this level";
    throw std::runtime_error("missing section");
  }
};

TEST_F(ShippedGround, SectionsLayTheirGroundAndRailsAlongTheirCurvesAndStandTheirObstacles) {
  // Level 8 climbs through this section, whose ground strip, rail and rock are authored.
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 8\nadvance\nwait 1");
  Level& section = Section("Level21");
  ASSERT_EQ(section.portions.size(), 1u);
  Portion& piece = *section.portions[0];
  EXPECT_NEAR(piece.realCurveLength, 7.25f, 0.1f);

  const Ref<GlobalVariables> globals = GlobalVariables::instance();
  const Ref<spline::MeshAlongSplineV2> strip = piece.GetInChildren<spline::MeshAlongSplineV2>();
  ASSERT_TRUE(strip);
  ASSERT_GE(strip->meshBender.size(), 7u);
  for (size_t i = 0; i < strip->renderers.size(); ++i) {
    // The tiles take the level's two ground shades in turn.
    EXPECT_EQ(strip->renderers[i]->sharedMaterial(), i % 2 == 0 ? globals->ground1Mat : globals->ground2Mat);
    EXPECT_GT(strip->meshBender[i]->result->vertexCount(), 0);
  }
  const Ref<BezierMeshBender> rail = piece.GetInChildren<BezierMeshBender>();
  ASSERT_EQ(rail->newMeshList.size(), 1u);
  EXPECT_GT(rail->newMeshList[0]->bounds().size.x, 7.0f);
  for (const Ref<PrefabAlongCurve>& stud : piece.GetAllInChildren<PrefabAlongCurve>()) {
    // A stud is a child of the rail, placed in the curve's own space.
    const BezierPosPtr on = stud->bezierCurve->GetBezierPointFastLerpAt(stud->distance, false);
    EXPECT_LT(Distance(stud->transform()->localPosition(), on->position + on->normal * stud->normalShift), 1e-4f);
  }
  // The sections are stacked after their curves are sampled: each curve answers where its section now stands.
  int moved = 0;
  for (const Ref<Level>& placed : GameManager::instance->_levels) {
    moved += placed->transform()->position() != kZero;
    for (const Ref<Portion>& portion : placed->portions) {
      BezierCurve& curve = *portion->bezierPath;
      const Vector3 middle =
          curve.transform()->TransformPoint(curve.GetBezierPointAt(curve.totalCurveLength / 2)->position);
      int index = 0;
      const BezierPosPtr nearest = placed->GetNearestBezierPoint(middle + Vector3(0, 0.2f, 0), index);
      ASSERT_TRUE(nearest);
      EXPECT_LT(Distance(nearest->globalPosition, middle), 0.05f) << placed->name();
    }
  }
  EXPECT_GT(moved, 0);
  // The rock stops balloons.
  const Ref<PolygonExtrusion> rock = section.GetInChildren<PolygonExtrusion>();
  ASSERT_TRUE(rock && rock->newPolygonCollider);
  EXPECT_EQ(rock->newPolygonCollider->object()->layer(), 14);

  // A widened piece spreads its ground and what stands beside the curve, and tears its ground down again.
  const Ref<Portion> wide = Instantiate(LoadResource<Portion>("sections/GroundStrip").get(), section.transform());
  const Ref<PrefabAlongCurve> stud = wide->GetInChildren<PrefabAlongCurve>();
  stud->deltaXPosition = 0.2f;
  const float depth = wide->GetInChildren<spline::MeshAlongSplineV2>()->scale.z;
  wide->Init(true, 0.2f, 1.5f, 0, 0.0f, nullptr, &section);
  EXPECT_FLOAT_EQ(wide->GetInChildren<spline::MeshAlongSplineV2>()->scale.z, depth * 1.5f);
  EXPECT_FLOAT_EQ(stud->deltaXPosition, 0.3f);
  wide->DestroyPortion();
  EXPECT_TRUE(wide->GetInChildren<spline::MeshAlongSplineV2>()->meshBender.empty());
  EXPECT_EQ(Field("faults"), 0);
}

TEST_F(ShippedGround, APuffyObstacleStandsInALaterLevel) {
  Do("pref int GlobalPlayerPrefsInt_CURRENT_LEVEL 10\nadvance\nwait 1");
  const Ref<PolygonExtrusion> cushion = Section("Level27").GetInChildren<PolygonExtrusion>();
  ASSERT_TRUE(cushion);
  EXPECT_EQ(cushion->extrusionType, PolygonExtrusion::ExtrusionType::SMOOTH);
  ASSERT_TRUE(cushion->newPolygonCollider);
  EXPECT_EQ(Field("faults"), 0);
}

}  // namespace
}  // namespace zeppit
