/*
 * Follows the fever gauge through its states: a point raises the target, the fill climbs to it,
 * pauses, drains and fades away, while a full gauge starts the fever through an event or a button.
 * Every gauge works on one settings record inside a loaded resource, which the fixture fills
 * before a test and resets after it. Most tests move time with Frames, which runs the scene and
 * calls the gauge's update by hand.
 */
#include "framework/events/channels.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "support/runtime_test.h"
#include "ui/menu/menu_manager_settings.h"
#include "ui/progression/ui_panel_fever.h"

namespace zeppit {
namespace {

using State = UIPanelFever::FEVER_STATE;

class FeverGauge : public RuntimeTest {
 protected:
  FeverGauge() {
    RunFrames();
    record().triggerFeverWithButton = false;
    // A quarter for each point, so four points fill the gauge; the tests below count on this.
    record().incrementalValue = 0.25f;
    triggered = std::make_shared<int>(0);
    const Ref<SceneObject> ear = Spawn("components: [{LHGameEventListener: {event: events/FeverStart}}]");
    ear->GetComponent<LHGameEventListener>()->response.Subscribe(nullptr, [heard = triggered] { ++*heard; });
  }
  // The record belongs to a resource and not to this fixture, so a test's changes could remain in
  // it. Default settings are put back here.
  ~FeverGauge() override { record() = FeverSettings{}; }

  static FeverSettings& record() { return LoadResource<MenuManagerSettings>("menu/MenuSettings")->feverSettings; }

  // Doubled braces come out of fmt::format as single ones, which leaves the last {} for the flag.
  // The frames run before the search, so a gauge that removes itself because the fever is unused
  // comes back as an empty reference.
  Ref<UIPanelFever> Make(bool useFever = true) {
    const Ref<SceneObject> root = Spawn(fmt::format(
        "{{rect: {{}}, components: [Canvas], children: [{{template: progression/FeverGauge, with: {{useFever: "
        "{{GlobalBool: {{value: {}}}}}}}}}]}}",
        useFever));
    RunFrames();
    return root->GetInChildren<UIPanelFever>(Inactive::Include);
  }
  /// Lets frames pass with the gauge hearing each one, as the scene's update channel has it do.
  void Frames(const Ref<UIPanelFever>& gauge, int count) {
    for (int i = 0; i < count; ++i) {
      RunFrames();
      if (gauge) gauge->OnUpdate();
    }
  }
  static float Alpha(const Ref<UIPanelFever>& gauge) { return gauge->container->canvasGroup->alpha(); }

  std::shared_ptr<int> triggered;
};

TEST_F(FeverGauge, TheFirstPointFromRestGivesAtLeastALittleFever) {
  struct Case {
    float incrementalValue;
    float target;
  };
  // From rest the first target is the increment but at least 0.1: 0.25 and 0.5 stay as they are,
  // while 0.05 is raised to 0.1.
  for (const Case& c : {Case{0.25f, 0.25f}, Case{0.05f, 0.1f}, Case{0.5f, 0.5f}}) {
    record().incrementalValue = c.incrementalValue;
    // A new gauge for each row, because the minimum concerns a gauge at rest and the previous one
    // is already climbing.
    const Ref<UIPanelFever> gauge = Make();
    gauge->Add1Fever();
    EXPECT_FLOAT_EQ(gauge->currentAmount, c.target) << c.incrementalValue;
    EXPECT_EQ(gauge->STATE(), State::INCREMENT);
    EXPECT_TRUE(gauge->container->object()->activeSelf());
    Destroy(gauge->object());
  }
}

TEST_F(FeverGauge, FourPointsFillItAndStartTheFeverOnce) {
  const Ref<UIPanelFever> gauge = Make();
  for (int i = 0; i < 4; ++i) gauge->Add1Fever();
  EXPECT_FLOAT_EQ(gauge->currentAmount, 1) << "a target above 0.95 becomes full";
  Frames(gauge, 600);
  EXPECT_EQ(*triggered, 1);
  EXPECT_EQ(gauge->STATE(), State::IN_FEVER);
  EXPECT_EQ(gauge->imageFill->fillAmount(), 1);
  // The stored value is back at zero as soon as the fever starts, while the image stays full for
  // as long as it lasts.
  EXPECT_EQ(record().currentValue, 0);

  gauge->Add1Fever();
  Frames(gauge, 60);
  EXPECT_EQ(gauge->currentAmount, 0) << "points are ignored during the fever";
  EXPECT_EQ(*triggered, 1);

  // The fever does not end by itself in this test. Ending it empties the image within 30 frames
  // and lets points count again.
  gauge->OnFeverDone();
  Frames(gauge, 30);
  EXPECT_EQ(gauge->imageFill->fillAmount(), 0);
  EXPECT_FALSE(gauge->isInFever);
  gauge->Add1Fever();
  EXPECT_EQ(gauge->STATE(), State::INCREMENT) << "the next point starts again";
}

TEST_F(FeverGauge, OnePointRisesPausesDrainsAndFadesAway) {
  const Ref<UIPanelFever> gauge = Make();
  gauge->Add1Fever();
  EXPECT_TRUE(gauge->container->object()->activeSelf());
  EXPECT_FALSE(gauge->container->canvasGroup->blocksTouches()) << "the gauge lets touches through to the HUD";
  std::vector<State> seen{gauge->STATE()};
  float highest = 0;
  // The cap of 1200 frames makes a gauge that never comes to rest fail the comparison below
  // instead of looping forever.
  for (int frame = 0; frame < 1200 && gauge->STATE() != State::IDLE; ++frame) {
    Frames(gauge, 1);
    highest = std::max(highest, record().currentValue);
    // A state is added only when it differs from the last one, so the list holds the order of the
    // changes and not one entry for each frame.
    if (seen.back() != gauge->STATE()) seen.push_back(gauge->STATE());
  }
  EXPECT_EQ(seen, (std::vector<State>{State::INCREMENT, State::PAUSE, State::DECREMENT, State::IDLE}));
  EXPECT_GE(highest, 0.25f);
  // The fill may run somewhat past its target of 0.25 between two updates, but must stay well
  // short of a second point at 0.5.
  EXPECT_LT(highest, 0.36f);
  EXPECT_FALSE(gauge->isEnabled);
  EXPECT_EQ(Alpha(gauge), 0);
  EXPECT_FALSE(gauge->container->object()->activeSelf());
  EXPECT_EQ(*triggered, 0);
}

TEST_F(FeverGauge, APointDuringTheDrainRisesAgainAtTheFirstSpeed) {
  const Ref<UIPanelFever> gauge = Make();
  gauge->Add1Fever();
  gauge->Add1Fever();
  for (int frame = 0; frame < 1200 && gauge->STATE() != State::DECREMENT; ++frame) Frames(gauge, 1);
  // Draining for a while first leaves the value below the two points' target, so the new point has
  // room to climb from there.
  Frames(gauge, 60);
  const float draining = record().currentValue;
  gauge->Add1Fever();
  EXPECT_EQ(gauge->STATE(), State::INCREMENT);
  EXPECT_GT(gauge->currentAmount, draining);
  Frames(gauge, 30);
  EXPECT_GT(record().currentValue, draining);
}

TEST_F(FeverGauge, WithTheButtonOnlyThePlayerStartsTheFever) {
  record().triggerFeverWithButton = true;
  const Ref<UIPanelFever> gauge = Make();
  ASSERT_TRUE(gauge->buttonFever);
  const Ref<CanvasGroup> button = gauge->buttonFever->feverButtonCanvasGroup;
  EXPECT_EQ(button->alpha(), 0);
  for (int i = 0; i < 4; ++i) gauge->Add1Fever();
  Frames(gauge, 600);
  EXPECT_EQ(gauge->STATE(), State::IN_FEVER);
  // The gauge counts as in fever once it is full, but in button mode the event waits for the click
  // below.
  EXPECT_EQ(*triggered, 0);
  EXPECT_EQ(Alpha(gauge), 0) << "the gauge fades out around the button";
  EXPECT_EQ(button->alpha(), 1);
  EXPECT_TRUE(button->interactable());
  EXPECT_TRUE(button->ignoreParents) << "the button outlives the fading around it";

  gauge->buttonFever->triggerButtons[0]->Click();
  EXPECT_EQ(*triggered, 1);
  EXPECT_FALSE(button->interactable());
  // Once pressed, the button follows the alpha of the groups above it again, and the gauge around
  // it has already faded to 0.
  EXPECT_FALSE(button->ignoreParents);
  gauge->buttonFever->triggerButtons[0]->Click();
  EXPECT_EQ(*triggered, 1) << "the button lets go of the fever once pressed";
}

TEST_F(FeverGauge, IsThereOnlyWhereTheGameUsesTheFeverAndItsButtonOnlyWhenAsked) {
  // Without the fever the gauge removes itself, so Make finds nothing even among inactive objects.
  EXPECT_FALSE(Make(false));
  const Ref<UIPanelFever> gauge = Make();
  EXPECT_FALSE(gauge->buttonFever) << "the fever starts by itself, so the button goes";
}

TEST_F(FeverGauge, ALevelEndEmptiesIt) {
  const Ref<UIPanelFever> gauge = Make();
  gauge->Add1Fever();
  Frames(gauge, 30);
  LoadResource<LHGameEventIntBoolInt>("events/LevelCompleted")->Raise(1, true, 0);
  // No frame runs after the event, so the reset is immediate: state, stored value, image and
  // container all change within Raise, without the usual pause and drain.
  EXPECT_EQ(gauge->STATE(), State::IDLE);
  EXPECT_EQ(record().currentValue, 0);
  EXPECT_EQ(gauge->imageFill->fillAmount(), 0);
  EXPECT_FALSE(gauge->container->object()->activeSelf());
}

}  // namespace
}  // namespace zeppit
