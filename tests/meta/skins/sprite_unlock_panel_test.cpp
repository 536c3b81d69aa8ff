/*
 * Spawns a minimal unlock panel and announces the same item twice: the first time opens the box
 * and stores a preference under the item's name, which keeps the second from opening it.
 */
#include "meta/skins/sprite_unlock_panel.h"

#include "platform/render/label.h"
#include "platform/storage/preferences.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

struct UnlockPanel : RuntimeTest {};

TEST_F(UnlockPanel, AnnouncesEachItemOnlyOnce) {
  Spawn(R"(
    rect: {}
    components: [Canvas, {SpriteUnlockPanel: {unlockedText: ./Box/Words, containerGO: ./Box, itemImage: ./Box/Item}}]
    children:
      - {name: Box, rect: {}, children: [{name: Words, rect: {}, components: [Text]}, {name: Item, rect: {}, components: [Image]}]}
  )");
  const Ref<SpriteUnlockPanel> panel = SpriteUnlockPanel::Instance();
  // The panel has already hidden its box on spawning, so the search must include inactive objects.
  const Ref<SceneObject> box = FindObject("Box", Inactive::Include);
  EXPECT_FALSE(box->activeSelf());
  int closed = 0;
  panel->Show(nullptr, "Stars", {nullptr, [&] { ++closed; }});
  EXPECT_TRUE(box->activeSelf());
  EXPECT_EQ(FindObject("Words")->GetComponent<Label>()->text(), "STARS UNLOCKED!");
  EXPECT_EQ(Preferences::GetInt("SpriteUnlockPanel_Stars"), 1);
  panel->Close();
  EXPECT_FALSE(box->activeSelf());
  panel->Show(nullptr, "Stars", {nullptr, [&] { ++closed; }});
  EXPECT_FALSE(box->activeSelf());
  // Close made the first call; the second Show made the other at once, without opening the box.
  EXPECT_EQ(closed, 2);
}

}  // namespace
}  // namespace zeppit
