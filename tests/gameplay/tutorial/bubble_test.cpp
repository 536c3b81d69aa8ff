#include "gameplay/tutorial/bubble_info.h"
#include "platform/storage/preferences.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

struct Bubbles : RuntimeTest {
  Ref<BubbleInfo> Bubble(const std::string& name) {
    return Spawn("name: " + name + "\nrect: {}\ncomponents: [BubbleInfo]")->GetComponent<BubbleInfo>();
  }
};

TEST_F(Bubbles, CountTheirShowingsUnderTheirNameInCapitals) {
  const Ref<BubbleInfo> zeppit = Bubble("ZeppitBubble");
  EXPECT_EQ(zeppit->HasBubbleInfoBeenShown(), 0);
  EXPECT_FALSE(zeppit->hasBeenShown);
  Preferences::SetInt("ZEPPITBUBBLE", 0);
  EXPECT_EQ(zeppit->HasBubbleInfoBeenShown(), 0);
  EXPECT_FALSE(zeppit->hasBeenShown);
  for (int i = 0; i < 3; ++i) zeppit->BubbleInfoSaveState();
  EXPECT_EQ(Preferences::GetInt("ZEPPITBUBBLE"), 3);
  // Names that differ only in case share one count.
  EXPECT_EQ(Bubble("zeppitbubble")->HasBubbleInfoBeenShown(), 3);
  EXPECT_TRUE(zeppit->HasBubbleInfoBeenShown() > 0 && zeppit->hasBeenShown);
}

TEST_F(Bubbles, PopInAfterTheirDelayAndStayPutUnlessTheyFollow) {
  const Ref<BubbleInfo> bubble = Bubble("Hint");
  bubble->ShowBubble(Vector2(100, 200), 0.5f);
  const Vector3 place = bubble->transform()->position();
  RunSeconds(1.05);
  EXPECT_NEAR(bubble->transform()->localScale().x, 1, 1e-4f);
  bubble->OnUpdate(true);
  EXPECT_EQ(bubble->transform()->position(), place);
  EXPECT_TRUE(bubble->isActive);
  EXPECT_FALSE(bubble->isMoving);
}

}  // namespace
}  // namespace zeppit
