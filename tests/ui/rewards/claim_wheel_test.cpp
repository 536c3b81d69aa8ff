/*
 * Builds the claim wheel from ratios and coefficients and checks its geometry, its labels and what
 * a click yields. The ratios share out the half circle into cumulative angles counted from the
 * left, and an arrow angle is matched against those to find a segment. GetBonusCoef gives the
 * index of that segment, while OnClick gives the coefficient to pay.
 */
#include "platform/canvas/shapes.h"
#include "platform/render/label.h"
#include "support/runtime_test.h"
#include "ui/rewards/ui_claim_wheel.h"

namespace zeppit {
namespace {

class Wheel : public RuntimeTest {
 protected:
  // Both lists are passed as YAML text and dropped into the template, whose own braces are doubled
  // for fmt::format. There are always two colours, whatever the number of segments.
  Ref<UIClaimWheel> Build(const std::string& ratios, const std::string& coefficients) {
    return Spawn(fmt::format(R"(
rect: {{size: 600}}
components:
  - UIClaimWheel: {{arcPrefab: rewards/WheelSegment, textPrefab: rewards/WheelLabel, colors: [coral, mint],
                   ratios: {}, textCoefs: {}, textPos: [200, -50]}}
)",
                             ratios, coefficients))
        ->GetComponent<UIClaimWheel>();
  }
  static std::vector<std::string> Labels(const UIClaimWheel& wheel) {
    std::vector<std::string> written;
    for (const Ref<Label>& label : wheel.texts) written.push_back(label->text());
    return written;
  }
};

TEST_F(Wheel, SplitsTheHalfCircleByItsRatiosAndFindsTheSegmentUnderTheArrow) {
  const Ref<UIClaimWheel> wheel = Build("[1, 1, 2]", "[2, 3, 5]");
  // The ratios add up to 4, so one part is 45 degrees. Each entry is where its segment ends, not
  // how wide it is.
  EXPECT_THAT(wheel->angles, testing::ElementsAre(45, 90, 180));
  ASSERT_EQ(wheel->arcs.size(), 3u);
  // Lengths are shares of the full circle: 45 / 360 = 0.125 and 90 / 360 = 0.25.
  EXPECT_FLOAT_EQ(wheel->arcs[0]->length, 0.125f);
  EXPECT_FLOAT_EQ(wheel->arcs[2]->length, 0.25f);
  // Each segment begins where the one before it ended, from the left round the top.
  EXPECT_FLOAT_EQ(wheel->arcs[1]->baseAngle, wheel->arcs[0]->baseAngle + wheel->arcs[0]->length);
  // The third segment has no colour of its own and starts again at the first.
  EXPECT_EQ(wheel->arcs[2]->color(), wheel->arcs[0]->color());
  EXPECT_THAT(Labels(*wheel), testing::ElementsAre("x2", "x3", "x5"));

  struct Case {
    float arrow;
    int segment;
  };
  // The arrow's angle is measured from the right, so 180 minus it is compared with the ends: 135.5
  // gives 44.5, just inside the first 45, and 0 gives 180, which still belongs to the last
  // segment.
  for (const Case& at : {Case{180, 0}, Case{170, 0}, Case{135.5f, 0}, Case{100, 1}, Case{80, 2}, Case{0, 2}}) {
    EXPECT_EQ(wheel->GetBonusCoef(at.arrow), at.segment) << at.arrow;
  }

  // The first label sits on the left at the height of the circle's centre, the middle one on top.
  const Vector3 first = wheel->texts[0]->transform()->localPosition();
  EXPECT_LT(first.x, -150);
  EXPECT_GT(wheel->texts[1]->transform()->localPosition().y, first.y);
}

TEST_F(Wheel, SurvivesTooFewOrNoCoefficients) {
  const Ref<UIClaimWheel> short_ = Build("[1, 1, 1, 1]", "[4]");
  EXPECT_EQ(short_->angles.size(), 4u);
  // Segments beyond the end of the list use the last coefficient there is.
  EXPECT_THAT(Labels(*short_), testing::ElementsAre("x4", "x4", "x4", "x4"));
  EXPECT_EQ(short_->OnClick(), 4);

  const Ref<UIClaimWheel> bare = Build("[1, 3]", "[]");
  EXPECT_THAT(Labels(*bare), testing::ElementsAre("", ""));
  // Without coefficients the click yields 1, so a reward multiplied by it stays as it was.
  EXPECT_EQ(bare->OnClick(), 1);
  EXPECT_EQ(bare->GetBonusCoef(10), 1);
}

TEST_F(Wheel, RebuildsInPlaceOfItsOldSegments) {
  const Ref<UIClaimWheel> wheel = Build("[1, 2]", "[2, 3]");
  const Ref<ArcShape> old = wheel->arcs[0];
  wheel->BuildPie();
  // The old segment is gone as soon as BuildPie returns, so the count below finds two segments and
  // not four.
  EXPECT_FALSE(old);
  EXPECT_EQ(wheel->GetAllInChildren<ArcShape>().size(), 2u);
}

}  // namespace
}  // namespace zeppit
