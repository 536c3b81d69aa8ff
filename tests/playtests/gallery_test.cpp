#include "support/playtest.h"

namespace zeppit {
namespace {

using testing::Contains;

struct GalleryPlaytest : Playtest {
  GalleryPlaytest() : Playtest("drawing", 90) {}
};

// The gallery's pictures are checked pixel by pixel in the drawing tests; this keeps its scene loadable.
TEST_F(GalleryPlaytest, OpensWithEveryLabelAtAnyWindowShape) {
  Do("wait 1\nresize 1280 720\nwait 0.2\nresize 360 840\nwait 0.2");
  EXPECT_EQ(Field("scene"), 90);
  EXPECT_THAT(Field("texts").get<std::vector<std::string>>(), Contains("LEVEL 7 关卡"));
}

}  // namespace
}  // namespace zeppit
