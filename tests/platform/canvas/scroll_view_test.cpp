#include "platform/animation/animate.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_fixture.h"
#include "platform/canvas/paged_view.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// Three pages; the second holds a list twice as high as the screen, with a button in the middle of the screen.
class ScrollViewTest : public CanvasFixture {
 protected:
  ScrollViewTest() {
    SpawnCanvas(R"(
- name: Pager
  rect: {anchor: fill}
  components: [{PagedView: {content: ./Pages, currentPage: 2}}]
  children:
    - name: Pages
      children:
        - {name: First}
        - name: List
          components: [{ScrollView: {content: ./Rows, horizontal: false}}]
          children:
            - name: Rows
              rect: {anchor: fill-top, size: [0, 3840], pivot: [0.5, 1]}
              children: [{name: Row, rect: {anchor: top, pos: [0, -960]}, components: [Button]}]
            - {name: Spare, rect: {anchor: fill-top, size: [0, 3840], pivot: [0.5, 1]}}
        - {name: Third})");
    pager = Named<PagedView>("Pager");
    list = Named<ScrollView>("List");
    pager->onPageChanged.Subscribe(nullptr, [this](int page, int previous) { turns.emplace_back(page, previous); });
    Named<Button>("Row")->onClick.Subscribe(nullptr, [this] { ++clicks; });
    RunFrames();
  }
  float scrolled() const { return list->content()->anchoredPosition().y; }

  Ref<PagedView> pager;
  Ref<ScrollView> list;
  std::vector<std::pair<int, int>> turns;
  int clicks = 0;
};

TEST_F(ScrollViewTest, ADragScrollsAndCoastsInsteadOfClicking) {
  Settle();
  Tap(kMiddle);
  Drag(kMiddle, {10, 100});
  EXPECT_NEAR(scrolled(), 200, 0.1f);
  Up();
  RunSeconds(5);
  EXPECT_GT(scrolled(), 500);
  EXPECT_EQ(list->velocity(), kZero2);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(turns.empty());

  list->setVerticalPosition(0.25f);
  EXPECT_NEAR(scrolled(), 1440, 0.1f);
  EXPECT_NEAR(list->normalizedPosition().y, 0.25f, 0.001f);
  Input::Push({.kind = WindowEvent::Kind::Wheel, .position = kMiddle, .wheel = -100});
  RunFrames();
  EXPECT_NEAR(scrolled(), 1920, 0.1f);

  // Another content takes over still, and the one before stays where it was left.
  const Ref<RectTransform> rows = list->content();
  list->setVelocity({0, -3000});
  list->setContent(Named<RectTransform>("Spare"));
  RunFrames(10);
  EXPECT_NEAR(scrolled(), 0, 0.1f);
  EXPECT_NEAR(rows->anchoredPosition().y, 1920, 0.1f);
  Drag(kMiddle, {10, 100});
  Up();
  EXPECT_GT(scrolled(), 150);
  EXPECT_NEAR(rows->anchoredPosition().y, 1920, 0.1f);
}

TEST_F(ScrollViewTest, ItsEndsAreElasticOrClamped) {
  Drag(kMiddle, {0, -200});
  EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-100), testing::Gt(-400)));
  Up();
  RunSeconds(2);
  EXPECT_NEAR(scrolled(), 0, 0.1f);

  list->movement = ScrollView::Movement::Clamped;
  Drag(kMiddle, {0, -200});
  EXPECT_NEAR(scrolled(), 0, 0.1f);
  Up();
  list->setVelocity({0, 50000});
  RunSeconds(0.2);
  EXPECT_NEAR(scrolled(), 1920, 0.1f);
}

// The game may put the content anywhere, and animate it there; the finger then takes it from where it is.
TEST_F(ScrollViewTest, WhatTheGamePlacesStaysTillAFingerTakesItFromWhereItIs) {
  const Ref<RectTransform> rows = list->content();
  rows->setAnchoredPosition({0, -300});
  RunSeconds(1);
  EXPECT_NEAR(scrolled(), -300, 0.1f);

  // Grabbed past its end, it moves on from there by less than the finger, and springs back once let go.
  Drag(kMiddle, {0, 20}, 4);
  EXPECT_THAT(scrolled(), testing::AllOf(testing::Gt(-300), testing::Lt(-270)));
  Up();
  RunSeconds(2);
  EXPECT_NEAR(scrolled(), 0, 0.1f);

  // A finger that takes hold of the content while it glides stops the glide, and the content follows the finger.
  AnimateAnchoredPositionY(rows, 1800, 1);
  RunSeconds(0.3);
  Drag(kMiddle, {0, 20}, 4);
  EXPECT_FALSE(IsAnimating(rows.get()));
  const float held = scrolled();
  Move(kMiddle + Vector2{0, 50});
  EXPECT_NEAR(scrolled() - held, 60, 0.1f);
  Up();
  EXPECT_EQ(clicks, 0);
}

// From a press or a turn of the wheel the content is the player's, coasting too, until the game places it again.
TEST_F(ScrollViewTest, ItTellsWhetherThePlayerHasTouchedTheContentSinceTheGamePlacedIt) {
  const Ref<RectTransform> rows = list->content();
  EXPECT_FALSE(list->touched());
  Down(kMiddle);
  EXPECT_TRUE(list->touched());
  Up();
  rows->setAnchoredPosition({0, 300});
  RunFrames();
  EXPECT_FALSE(list->touched());

  Drag(kMiddle, {0, 100}, 4);
  Up();
  RunSeconds(0.2);
  EXPECT_GT(scrolled(), 800);
  EXPECT_TRUE(list->touched());
  list->setVerticalPosition(0.5f);
  RunFrames();
  EXPECT_FALSE(list->touched());

  Input::Push({.kind = WindowEvent::Kind::Wheel, .position = kMiddle, .wheel = -1});
  RunFrames();
  EXPECT_TRUE(list->touched());
  list->setContent(Named<RectTransform>("Spare"));
  EXPECT_FALSE(list->touched());
}

TEST_F(ScrollViewTest, ASidewaysSwipeOnTheListTurnsOnePage) {
  Drag(kMiddle, {-40, 5}, 60);
  Up();
  RunSeconds(1);
  EXPECT_THAT(Named<Transform>("List")->position(), IsAt(270, 480));

  for (int swipe = 0; swipe < 2; ++swipe) {
    Drag(kMiddle, {-90, 5}, 4);
    Up();
    RunSeconds(1);
    EXPECT_THAT(Named<Transform>("Third")->position(), IsAt(270, 480));
  }
  pager->setCurrentPage(3);
  pager->JumpToPage(-5);
  Screen::Resize(720, 960);
  RunFrames(2);
  EXPECT_THAT(ScreenRect(*Named<RectTransform>("First")).max(), IsAt(720, 960));
  EXPECT_THAT(turns, ElementsAre(Pair(3, 2), Pair(1, 3)));
  EXPECT_NEAR(scrolled(), 0, 0.1f);
}

}  // namespace
}  // namespace platform
