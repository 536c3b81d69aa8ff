/*
 * Tests the interface kit: swiped pages, buttons and button groups, fading views and the shine on
 * a button. The swipe rule is checked as plain functions over made-up drag samples. The
 * PublisherKit fixture builds small canvases from inline descriptions, calls the components
 * directly and records the events they raise. The PublisherKitScreen tests then play whole scenes
 * through scripted touches and read which buttons can be pressed, so they also cover how a view
 * hides what lies beneath it.
 */
#include "framework/publisher/buttons.h"
#include "framework/publisher/scroll_rect_swipe.h"
#include "framework/publisher/views.h"
#include "platform/animation/animator.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/device/haptics.h"
#include "support/playtest.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

using Sample = ScrollRectSwipe::Sample;
constexpr float kFrame = 1.0f / 60.0f;

/// A drag's last places: `count` frames apart, each `step` units on from `from`.
std::deque<Sample> Dragged(float from, float step, int count = 5, float every = kFrame) {
  std::deque<Sample> samples;
  for (int i = 0; i < count; ++i)
    samples.push_back({{from + step * static_cast<float>(i), 0}, every * static_cast<float>(i)});
  return samples;
}

TEST(SwipeRule, ASwipeTurnsAtMostOnePageFromWhereItsDragBegan) {
  struct Case {
    const char* what;
    std::deque<Sample> samples;
    float contentX;
    float startIndex;  // in pages, 0 or less
    int page;          // to be shown
  };
  // Pages are 900 wide. A flick of 40 units a frame is 2400 units a second and turns the page
  // after only 160 units. At 1 unit a frame the distance decides: 484 / 900 is over half a page
  // and turns it, 384 / 900 is not. A slow drag to -1704, almost two pages away, still ends one
  // page from its start.
  const std::vector<Case> cases{
      {"a flick to the left", Dragged(0, -40), -160, 0, 1},
      {"a flick to the right from page 2", Dragged(-1800, 40), -1640, -2, 1},
      {"a flick past the end", Dragged(-1800, -40), -1960, -2, 2},
      {"a flick to the left of the first page", Dragged(0, 40), 160, 0, 0},
      {"a slow drag just past half a page", Dragged(-480, -1), -484, 0, 1},
      {"a slow drag short of half a page", Dragged(-380, -1), -384, 0, 0},
      {"a long slow drag still turns one page", Dragged(-1700, -1), -1704, 0, 1},
      {"no places", {}, -300, 0, 0},
      {"places all in one frame", Dragged(0, -100, 5, 0), -400, 0, 0},
  };
  for (const Case& test : cases) {
    // The content moves left as the pages advance, so pages come back as 0 or negative numbers, as
    // does the start index. Negating gives the page number.
    EXPECT_EQ(-ScrollRectSwipe::SwipedPage(test.samples, test.contentX, 900, 0.135f, 0.5f, test.startIndex, 3),
              test.page)
        << test.what;
  }
  // All samples share one time, so there is no span to divide by and the speed has to be 0.
  EXPECT_EQ(ScrollRectSwipe::SwipeSpeed(Dragged(0, -100, 5, 0)), 0.0f) << "no two places apart in time";
  // 10 units to the left in 1/60 s is -600 a second; the sign keeps the direction.
  EXPECT_NEAR(ScrollRectSwipe::SwipeSpeed(Dragged(0, -10)), -600.0f, 0.01f);
  // Both the page width and the page count are 0, which must not end in a division or a negative
  // page.
  EXPECT_EQ(ScrollRectSwipe::SwipedPage(Dragged(0, -40), -160, 0, 0.135f, 0.5f, 0, 0), 0) << "no pages";
}

class PublisherKit : public RuntimeTest {
 protected:
  PublisherKit() : RuntimeTest("publisher_kit") {}
};

TEST_F(PublisherKit, ChangingPageHoldsItToThePagesThereAreAndReportsIt) {
  const Ref<SceneObject> root = Spawn(R"(
rect: {}
components: [Canvas]
children:
  - name: Pages
    rect: {size: [900, 560]}
    components: [{ScrollRectSwipe: {content: ./Content, vertical: false, decelerationRate: 0.3}}]
    children:
      - name: Content
        rect: {anchor: left, pivot: [0, 0.5], size: [2700, 560]}
        children: [{name: A, rect: {size: [900, 560]}}, {name: B, rect: {size: [900, 560]}}, {name: C, rect: {size: [900, 560]}}])");
  RunFrames(1);
  const Ref<ScrollRectSwipe> view = root->GetInChildren<ScrollRectSwipe>();
  std::vector<int> reported;
  view->OnPageChanged.Subscribe(nullptr, [&](int page) { reported.push_back(page); });
  const Ref<RectTransform> content = view->content();

  // Page 9 is held to the last of the three, index 2. With true the content jumps at once, so its
  // place can be read without running a frame.
  view->ChangePage(9, true);
  EXPECT_EQ(view->currentPage(), 2);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, -1800);
  view->ChangePage(-3, true);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
  // Without the second argument the page change is animated over the next frames.
  view->ChangePage(1);
  RunFrames(2);
  EXPECT_GT(content->anchoredPosition().x, -900) << "it glides";
  RunFrames(60);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, -900);
  EXPECT_FALSE(view->gliding());

  // Only active children count as pages, so switching off all three leaves none.
  for (const char* page : {"A", "B", "C"}) content->object()->transform()->Find(page)->object()->SetActive(false);
  view->ChangePage(2, true);
  EXPECT_EQ(view->currentPage(), 0) << "no pages is the first page";
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);

  view->horizontal = false;
  view->ChangePage(5, true);
  EXPECT_EQ(view->currentPage(), 0) << "a view that does not scroll sideways turns no pages";
  // The first four reports carry the page after it was held to range. The last carries the 5 as it
  // was asked for, although the view that does not scroll stayed on page 0.
  EXPECT_EQ(reported, (std::vector<int>{2, 0, 1, 0, 5}));
}

TEST_F(PublisherKit, AButtonReportsOnlyWhileItAnswersAndAHubShowsOneGroup) {
  // Two groups share the name Single, to settle which of them a lookup picks.
  const Ref<SceneObject> root = Spawn(R"(
rect: {}
components: [Canvas]
children:
  - {name: One, rect: {}, components: [Image, Button, {ButtonStandard: {button: .}}]}
  - {name: Two, rect: {}, components: [Image, Button, {ButtonStandard: {button: .}}]}
  - {name: Three, rect: {}, components: [Image, Button, {ButtonStandard: {button: .}}]}
  - name: Hub
    components:
      - ButtonHub:
          states:
            - {name: Pair, buttonHandlers: [../One, ../Two]}
            - {name: Single, buttonHandlers: [../Three]}
            - {name: Single, buttonHandlers: [../One]})");
  RunFrames(1);
  const Ref<ButtonStandard> one = root->transform()->Find("One")->object()->GetComponent<ButtonStandard>();
  std::vector<std::string> heard;
  one->OnDown.Subscribe(nullptr, [&] { heard.push_back("down"); });
  one->OnUp.Subscribe(nullptr, [&] { heard.push_back("up"); });
  one->OnClicked.Subscribe(nullptr, [&] { heard.push_back("click"); });
  RunSeconds(0.2);  // haptic taps are thinned out to a few a second
  // Taking the played taps empties the record, so the checks below see just those of the presses.
  Haptics::TakePlayed();
  // The handlers are called directly, with no hit test in between. So it is the button component
  // itself that has to keep quiet once it is not interactable.
  const auto press = [&] {
    one->OnPointerDown({});
    one->OnPointerUp({});
    one->OnPointerClick({});
  };
  press();
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "click"}));
  // One tap for the whole press, although three events were raised.
  EXPECT_EQ(Haptics::TakePlayed(), std::vector{Haptics::Feedback::MediumImpact});
  one->button->setInteractable(false);
  press();
  EXPECT_EQ(heard.size(), 3u) << "a button that does not answer is silent";
  EXPECT_TRUE(Haptics::TakePlayed().empty());

  const Ref<ButtonHub> hub = root->GetInChildren<ButtonHub>();
  // Joins the names of the active buttons in a fixed order, so that a whole state compares as one
  // string.
  const auto shown = [&] {
    std::string names;
    for (const char* name : {"One", "Two", "Three"}) {
      if (root->transform()->Find(name)->object()->activeSelf()) names += name;
    }
    return names;
  };
  hub->Show("Pair");
  EXPECT_EQ(shown(), "OneTwoThree") << "groups that are not shown are left as they stand";
  // Changing groups hides the one shown before, here One and Two. Three was already active and
  // stays so.
  hub->Show("Single");
  EXPECT_EQ(shown(), "Three") << "the first group of that name";
  // An unknown name changes nothing: Single stays the current group, with its one button.
  hub->Show("Nothing");
  EXPECT_EQ(shown(), "Three");
  EXPECT_EQ(hub->GetCurrentStateButtons().size(), 1u);
  hub->Hide();
  EXPECT_EQ(shown(), "");
  EXPECT_TRUE(hub->GetCurrentStateButtons().empty());
}

TEST_F(PublisherKit, AViewFadesInAndTakesTouchesOnlyOnceItHasAppeared) {
  const Ref<SceneObject> object = Spawn(
      "{name: Screen, rect: {}, components: [Canvas, CanvasGroup, {SuccessView: {m_Group: ., m_FadeInDuration: "
      "0.5}}]}");
  const Ref<SuccessView> view = object->GetComponent<SuccessView>();
  const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
  // The view hides itself as it starts; the group's alpha was not set in the description.
  EXPECT_EQ(group->alpha(), 0.0f);
  EXPECT_FALSE(group->blocksTouches());
  std::vector<std::string> heard;
  view->OnShow.Subscribe(nullptr, [&](SuccessView*) { heard.push_back("show"); });
  view->OnHide.Subscribe(nullptr, [&](SuccessView*) { heard.push_back("hide"); });
  view->OnTransitionFinished.Subscribe(nullptr, [&](SuccessView*) { heard.push_back("finished"); });

  view->Hide();
  EXPECT_FALSE(view->inTransition()) << "a hidden view has nothing to fade";
  view->Show();
  RunSeconds(0.25);
  // Half of the 0.5 s fade has run.
  EXPECT_NEAR(group->alpha(), 0.5f, 0.05f);
  EXPECT_FALSE(group->interactable());
  // Showing a view in mid-fade starts over from an alpha of 0, and the cut fade does not report
  // that it finished.
  view->Show();
  RunFrames(1);
  EXPECT_LT(group->alpha(), 0.1f) << "showing again fades in from nothing";
  RunSeconds(0.6);
  EXPECT_EQ(group->alpha(), 1.0f);
  EXPECT_TRUE(group->interactable());
  EXPECT_TRUE(group->blocksTouches());
  view->Hide();
  RunSeconds(0.4);
  EXPECT_EQ(group->alpha(), 0.0f);
  EXPECT_FALSE(group->blocksTouches());
  // The first hide had nothing to fade and so has no "finished". The two shows share one, since
  // the second cut the first short, and the last hide has its own.
  EXPECT_EQ(heard, (std::vector<std::string>{"hide", "show", "show", "finished", "hide", "finished"}));
  EXPECT_EQ(SuccessView::Instance(), view);
}

TEST_F(PublisherKit, APressStopsTheShineAndPlaysThePressedLook) {
  const Ref<SceneObject> root =
      Spawn("{rect: {}, components: [Canvas], children: [{name: Shiny, template: publisher/Shiny}]}");
  RunFrames(1);
  const Ref<SceneObject> button = root->transform()->Find("Shiny")->object();
  const Ref<Shine> shine = button->GetInChildren<Shine>();
  const Ref<Animator> animator = button->GetComponent<Animator>();
  // The button's own scale moves, so the glint is followed in the button's frame.
  const auto glint = [&] { return shine->transform()->localPosition().x; };
  const float left = -(46.0f + 560.0f) / 2.0f;  // just off the left edge: half the glint and half the button
  RunSeconds(0.7);
  // The glint starts at -(46 + 560) / 2 = -303, so by now it has to be past -203.
  EXPECT_GT(glint(), left + 100) << "the glint sweeps to the right";
  EXPECT_TRUE(animator->GetBool("Loop"));

  // The press stops the shine and clears Loop at once, while the Pressed state is checked only
  // after the animator has had time to get there.
  button->GetComponent<ButtonStandard>()->OnPointerDown({});
  EXPECT_FALSE(shine->isAnimated());
  EXPECT_FALSE(animator->GetBool("Loop"));
  RunSeconds(0.5);
  EXPECT_EQ(animator->state(), "Pressed");
  EXPECT_FLOAT_EQ(glint(), left) << "held, the glint waits at its start";
  button->GetComponent<ButtonStandard>()->OnPointerUp({});
  // The shine is checked after a wait, long enough for the glint to set out again and cover 100
  // units.
  RunSeconds(0.5);
  EXPECT_TRUE(shine->isAnimated());
  EXPECT_TRUE(animator->GetBool("Loop"));
  EXPECT_GT(glint(), left + 100);
}

using PublisherKitScreen = Playtest;

TEST_F(PublisherKitScreen, SmokeSwipesTurnOnePageAndTheEndViewsOfferTheirGroups) {
  // The options say what the session starts with, so they are set before the first script is run.
  options.overlay = Overlay("publisher_kit");
  options.firstScene = 98;
  // The finger travels from 0.75 to 0.2 of the screen's width in three moves, far more than a
  // short flick needs.
  Do("wait 1\ndown 0.75 0.3\nmove 0.6 0.3\nmove 0.45 0.3\nmove 0.2 0.3\nup\nwait 1");
  const Ref<ScrollRectSwipe> pages = FindComponent<ScrollRectSwipe>();
  EXPECT_EQ(pages->currentPage(), 1) << "a long flick turns one page";
  Do("click Page3\nwait 1");
  EXPECT_EQ(pages->currentPage(), 2);
  // A drag to the right goes back a page, from index 2 to 1.
  Do("down 0.3 0.3\nmove 0.4 0.3\nmove 0.5 0.3\nup\nwait 1");
  EXPECT_EQ(pages->currentPage(), 1);

  // Gathers the labels of the buttons on offer at this moment. Their order is left open, so the
  // checks compare them as sets.
  const auto offers = [&] {
    std::vector<std::string> labels;
    for (const nlohmann::json& button : Field("buttons")) labels.push_back(button["label"]);
    return labels;
  };
  Do("click Win\nwait 0.5");
  // The match is exact, so a page button still on offer beneath the view would fail it.
  EXPECT_THAT(offers(), testing::UnorderedElementsAre("CLAIM ×5", "CONTINUE")) << "the view covers the screen";
  Do("click Continue\nwait 0.5\nclick Lose\nwait 0.5");
  // The failure view may open on either of its two offers, so both are accepted.
  EXPECT_THAT(offers(), testing::AnyOf(testing::UnorderedElementsAre("REVIVE", "CONTINUE"),
                                       testing::UnorderedElementsAre("SKIP LEVEL", "CONTINUE")));
  // The button lies beneath the closed view, so this click also shows that touches reach the page
  // again.
  Do("click Continue\nwait 0.5\nclick Shiny");
  EXPECT_TRUE(Logged("Button Standard has been pressed"));
}

TEST_F(PublisherKitScreen, TheDemoOpensTheFailureViewWithItsMessageAsTheSceneStarts) {
  options.overlay = Overlay("publisher_kit");
  options.firstScene = 97;
  Do("wait 0.5");
  const Ref<FailureView> view = FindComponent<FailureView>();
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->visible());
  EXPECT_FALSE(view->inTransition()) << "it has wholly appeared";
  // The label is compared with the demo's own constant, so a new wording needs no change here.
  EXPECT_EQ(view->transform()->Find("Dialog/Panel/Title/Label")->object()->GetComponent<Text>()->text(),
            DemoViewFailure::kMessage);
  std::vector<std::string> labels;
  for (const nlohmann::json& button : Field("buttons")) labels.push_back(button["label"]);
  EXPECT_THAT(labels, testing::AnyOf(testing::UnorderedElementsAre("REVIVE", "CONTINUE"),
                                     testing::UnorderedElementsAre("SKIP LEVEL", "CONTINUE")))
      << "it opens on one of its offers";
  Do("click Continue\nwait 0.5");
  EXPECT_FALSE(view->visible()) << "and closes like any failure view";
  // Once the view is closed the scene has no button left to offer.
  EXPECT_TRUE(Field("buttons").empty());
}

}  // namespace
}  // namespace zeppit
