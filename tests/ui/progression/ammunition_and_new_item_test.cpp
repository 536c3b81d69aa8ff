/*
 * Checks an ammunition row that uses up icons from a pool and raises an event with the last one,
 * and a popup that announces each new item once. The row is driven directly or through the menu
 * manager's static functions, and a listener counts the empty event. The popup's controller is
 * handed a list of items, picks the first one that has a model and is not yet announced, and adds
 * its name to a stored list.
 */
#include "framework/values/persisted_values.h"
#include "platform/render/label.h"
#include "support/runtime_test.h"
#include "ui/menu/i_menu_manager.h"
#include "ui/progression/ammunition_panel.h"
#include "ui/progression/new_item_popup.h"
#include "ui/rewards/coins_3d.h"

namespace zeppit {
namespace {

class Ammunition : public RuntimeTest {
 protected:
  // The members below are initialised before this body runs. The panel is therefore already
  // spawned when RunFrames gives it its first frames, and the lambda copies a counter that exists.
  Ammunition() : RuntimeTest("dormant_screens") {
    RunFrames();
    const Ref<SceneObject> ear = Spawn("components: [{LHGameEventListener: {event: events/MunitionEmpty}}]");
    ear->GetComponent<LHGameEventListener>()->response.Subscribe(nullptr, [heard = empty] { ++*heard; });
  }
  Ref<PanelMunition> panel =
      Spawn(
          "{rect: {}, components: [Canvas], children: [{template: progression/AmmunitionPanel, with: {settings: "
          "dormant/Munition}}]}")
          ->GetInChildren<PanelMunition>();
  // Shared with the listener's callback, which keeps its own copy of the pointer, so the count
  // stays valid for whichever of the two lives longer.
  std::shared_ptr<int> empty = std::make_shared<int>(0);
};

TEST_F(Ammunition, EachShotTakesTheFirstIconAndTheLastOneTellsOnce) {
  ASSERT_EQ(panel->listMunitionPooled.size(), 12u);
  panel->Init(3);
  // Taken before the shot, because the shot removes the icon from listMunitionCurrent and front()
  // would then be the next one.
  const Ref<MunitionItem> first = panel->listMunitionCurrent.front();
  panel->DOUseOneMunition();
  EXPECT_FALSE(first->object()->activeSelf());
  EXPECT_EQ(panel->listMunitionCurrent.size(), 2u);
  // Two icons are left for these four shots. The second shot empties the row and raises the event;
  // the other two find nothing to use, so the count is 1 and not 3.
  for (int shot = 0; shot < 4; ++shot) panel->DOUseOneMunition();
  EXPECT_FALSE(panel->canUseMunition());
  EXPECT_EQ(*empty, 1);

  panel->Init(0);
  panel->DOUseOneMunition();
  EXPECT_EQ(*empty, 1) << "no ammunition, no shot";
}

TEST_F(Ammunition, TheMenuManagerShootsThroughItsRow) {
  EXPECT_FALSE(IMenuManager::CanUseMunition()) << "without a row there is no ammunition";
  const Ref<IMenuManager> menu = Spawn("{rect: {}, components: [Canvas, MenuManager]}")->GetComponent<IMenuManager>();
  RunFrames();
  ASSERT_EQ(IMenuManager::instance, menu);
  // With a menu but no row assigned, a shot does nothing. The final count of 1 shows that it
  // raised no event either.
  IMenuManager::UseOneMunition();
  menu->panelMunition = panel;
  IMenuManager::InitMunitionPanel(2);
  EXPECT_TRUE(IMenuManager::CanUseMunition());
  IMenuManager::UseOneMunition();
  IMenuManager::UseOneMunition();
  EXPECT_FALSE(IMenuManager::CanUseMunition());
  EXPECT_EQ(*empty, 1);
}

TEST_F(Ammunition, ASecondInitStartsFromThePoolAgain) {
  panel->Init(5);
  panel->DOUseOneMunition();
  // One of the five icons is hidden by now. Init(4) has to show that first icon again and hide the
  // fifth, which is why the row's front is the pool's front and exactly four are active.
  panel->Init(4);
  EXPECT_EQ(panel->listMunitionCurrent.size(), 4u);
  EXPECT_EQ(panel->listMunitionCurrent.front(), panel->listMunitionPooled.front());
  int shown = 0;
  for (const Ref<MunitionItem>& icon : panel->listMunitionPooled) shown += icon->object()->activeSelf();
  EXPECT_EQ(shown, 4);
}

// Uses the base fixture without "dormant_screens" and gives the panel empty settings. The search
// includes inactive objects, so the row has to be gone and not merely hidden.
class AmmunitionSwitch : public RuntimeTest {};

TEST_F(AmmunitionSwitch, WithoutItThereIsNoRow) {
  const Ref<SceneObject> root =
      Spawn("{children: [{template: progression/AmmunitionPanel, with: {settings: {PanelMunitionSettings: {}}}}]}");
  RunFrames();
  EXPECT_FALSE(root->GetInChildren<PanelMunition>(Inactive::Include));
}

class NewItem : public RuntimeTest {
 protected:
  NewItem() : RuntimeTest("dormant_screens") {
    controller = Spawn(
                     "components: [{PanelNewItemUnlockedControllerSO: {_listItemsAlreadyUnlocked: "
                     "dormant/AnnouncedItems}}]")
                     ->GetComponent<PanelNewItemUnlockedControllerSO>();
    popup = Spawn("{rect: {}, components: [Canvas], children: [{template: progression/NewItemPopup}]}")
                ->GetInChildren<PanelNewItemUnlocked>();
    // The item without a model comes first, so the controller has to step over it to reach the
    // balloons. The object names serve as the announced names and, in capitals with spaces for
    // underscores, as the captions.
    const Ref<SceneObject> items = Spawn(
        "{children: [{name: Model, active: false, rect: {size: 1}}, {name: no_model, components: [UnlockableItem]}, "
        "{name: red_balloon, components: [{UnlockableItem: {objectToShowInUI: ../Model}}]}, {name: sky_balloon, "
        "components: [{UnlockableItem: {objectToShowInUI: ../Model}}]}]}");
    for (const auto& item : items->transform()->GetAllInChildren<Internal::Item>(Inactive::Include)) {
      list.push_back(item.get());
    }
    RunFrames();
  }
  std::vector<std::string> Announced() const { return controller->_listItemsAlreadyUnlocked->Value(); }
  std::string Caption() const { return popup->text->text(); }

  Ref<PanelNewItemUnlockedControllerSO> controller;
  Ref<PanelNewItemUnlocked> popup;
  std::vector<Ref<Internal::Item>> list;
};

TEST_F(NewItem, AnnouncesEachItemOncePassingOverOnesWithoutAModel) {
  // The same list is passed three times: the first call announces red, the second sky, and the
  // third finds nothing new. no_model never enters the announced names.
  const std::pair<const char*, std::vector<std::string>> steps[] = {
      {"RED BALLOON UNLOCKED!", {"red_balloon"}},
      {"SKY BALLOON UNLOCKED!", {"red_balloon", "sky_balloon"}},
      {"", {"red_balloon", "sky_balloon"}},
  };
  for (const auto& [caption, announced] : steps) {
    // Cleared so that a call which announces nothing reads as "" and not as the caption of the
    // round before.
    popup->text->setText("");
    controller->DONewItemPanelLogic(list);
    EXPECT_EQ(Caption(), caption);
    EXPECT_EQ(Announced(), announced);
    EXPECT_EQ(popup->containerGO->activeSelf(), *caption != '\0');
    // Held from before Close so that the copy itself can be checked once the frames have run.
    const Ref<SceneObject> shown = popup->instantiateObjectToShow;
    popup->Close();
    RunFrames();
    EXPECT_FALSE(shown) << "closing destroys the copy of the model";
  }
}

}  // namespace
}  // namespace zeppit
