#include "geometry/capture/drawing_pref.h"

#include "platform/storage/preferences.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

using testing::ElementsAre;

class Drawings : public RuntimeTest {
 protected:
  DrawingPref& Drawing() { return *Spawn("{components: [DrawingPref]}")->GetComponent<DrawingPref>(); }
  static constexpr const char* kSuffixes[] = {"_points", "_eyes", "_legs", "_mouths", "_hats", "_loop", "_extrusion"};
};

TEST_F(Drawings, SaveAndLoadThroughThePreferences) {
  DrawingPref& saved = Drawing();
  saved.SaveDrawing("star", {{0, 0}, {1, 0}, {0, 1}}, true, {{0.2f, 0.5f}}, {}, {}, {{0, 2}}, 2);
  for (const char* suffix : kSuffixes) EXPECT_TRUE(Preferences::HasKey(std::string("star") + suffix)) << suffix;

  DrawingPref& loaded = Drawing();
  loaded.drawingName = "star";
  EXPECT_THAT(loaded.GetDrawing(), ElementsAre(Vector2(0, 0), Vector2(1, 0), Vector2(0, 1)));
  EXPECT_TRUE(loaded.loop);
  EXPECT_EQ(loaded.extrusionType, 2);
  EXPECT_THAT(loaded.hatList, ElementsAre(Vector2(0, 2)));

  loaded.EraseDrawingPref();
  for (const char* suffix : kSuffixes) EXPECT_FALSE(Preferences::HasKey(std::string("star") + suffix)) << suffix;
  EXPECT_TRUE(loaded.GetDrawing().empty());
  EXPECT_TRUE(loaded.hatList.empty());

  // Only a stored 1 is a loop.
  saved.SaveDrawing("", {{0, 0}}, false, {}, {}, {}, {}, 0);
  EXPECT_EQ(saved.drawingName, "star");
  Preferences::SetInt("star_loop", 2);
  EXPECT_FALSE((loaded.GetDrawing(), loaded.loop));
}

TEST_F(Drawings, TheRecordFormLeavesThePreferencesAlone) {
  DrawingPref& drawing = Drawing();
  drawing._useRaveloBinaryPrefs = true;
  drawing.SaveDrawing("leaf", {{1, 2}, {3, 4}}, false, {}, {}, {}, {}, 1);
  EXPECT_FALSE(Preferences::HasKey("leaf_points"));
  ASSERT_TRUE(drawing._drawingBinaryPref);
  EXPECT_THAT(drawing._drawingBinaryPref->pointList, ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(drawing._drawingBinaryPref->drawingName, "leaf");
  EXPECT_THAT(DrawingPref::ConvertFloatArrayToV2Array({1, 2, 3, 4, 5}), ElementsAre(Vector2(1, 2), Vector2(3, 4)));
}

}  // namespace
}  // namespace zeppit
