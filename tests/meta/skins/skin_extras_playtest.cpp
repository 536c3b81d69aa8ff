// The skin pieces that the game does not show, on a stage of their own: the one-time announcement, the banner and the
// scale of a shown skin.
#include "meta/skins/skin_display.h"
#include "meta/skins/sprite_unlock_panel.h"
#include "platform/render/sprite.h"
#include "platform/storage/preferences.h"
#include "support/playtest.h"

namespace zeppit {

/// Announces one item, as a shop would after unlocking it, and counts the closings.
class UnlockShowcase : public Component {
 public:
  static void Describe(Type<UnlockShowcase>& type) {
    type.Field("panel", &UnlockShowcase::panel)
        .Field("sprite", &UnlockShowcase::sprite)
        .Field("itemName", &UnlockShowcase::itemName);
    type.Operation("Announce", &UnlockShowcase::Announce);
  }
  void Announce() {
    panel->Show(sprite, itemName, {this, [this] { ++closed; }});
  }

  int closed = 0;

 private:
  Ref<SpriteUnlockPanel> panel;
  std::shared_ptr<Sprite> sprite;
  std::string itemName;
};
REGISTER_TYPE(UnlockShowcase);

namespace {

using testing::Contains;

class SkinExtrasPlaytest : public Playtest {
 protected:
  SkinExtrasPlaytest() : Playtest("skins", 94) {}
  std::vector<std::string> Texts() { return Field("texts"); }
  static bool Shown(std::string_view path) {
    const Ref<SceneObject> object = FindObject(path, Inactive::Include);
    return object && object->activeInHierarchy();
  }
};

TEST_F(SkinExtrasPlaytest, AnItemIsAnnouncedOnceAndTheBannerNamesASkin) {
  Do("until button UNLOCK\nwait 0.5");
  EXPECT_FALSE(Shown("Unlocked/Box"));
  Do("click UNLOCK\nwait 1.5\n" + Shot("unlocked.png"));
  EXPECT_TRUE(Shown("Unlocked/Box"));
  EXPECT_THAT(Texts(), Contains("HEART UNLOCKED!"));
  EXPECT_EQ(Preferences::GetInt("SpriteUnlockPanel_Heart"), 1);
  const float turned = FindObject("Unlocked/Box/Dialog/Prize/Rays")->transform()->localEulerAngles().z;
  EXPECT_NE(turned, 0);
  Do("click CONTINUE\nwait 0.5");
  EXPECT_FALSE(Shown("Unlocked/Box"));
  const Ref<UnlockShowcase> showcase = FindComponent<UnlockShowcase>();
  EXPECT_EQ(showcase->closed, 1);
  // A second unlock of the same item closes at once, unseen.
  Do("click UNLOCK\nwait 0.5");
  EXPECT_FALSE(Shown("Unlocked/Box"));
  EXPECT_EQ(showcase->closed, 2);

  EXPECT_FALSE(Shown("SkinBanner"));
  Do("click BANNER\nwait 0.5\n" + Shot("banner.png"));
  EXPECT_TRUE(Shown("SkinBanner"));
  EXPECT_THAT(Texts(), Contains("HEART"));
  Do("click AWAY\nwait 0.2");
  EXPECT_FALSE(Shown("SkinBanner"));
  EXPECT_TRUE(FindComponent<SkinScale>());
}

}  // namespace
}  // namespace zeppit
