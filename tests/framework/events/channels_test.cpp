/*
 * Covers the two kinds of event channel and the manager that raises them every frame. Listeners
 * append a letter to a shared string, so the order and number of calls can be read off as text.
 * Channels bound through listener components call the last to join first, while the delegate kind
 * calls in order of subscription. Most tests raise the same ShopOpened asset, which both the
 * listeners and the raiser reach by its path.
 */
#include "framework/events/channels.h"

#include "framework/events/delegate_channels.h"
#include "framework/events/update_managers.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

struct Channels : RuntimeTest {
  /// A listener that notes its letter and then does `also`.
  Ref<SceneObject> Listen(char letter, std::function<void()> also = [] {}) {
    const Ref<SceneObject> object = Spawn("components: [{LHGameEventListener: {event: events/ShopOpened}}]");
    object->GetComponent<LHGameEventListener>()->response.Subscribe(object, [this, letter, also] {
      heard += letter;
      also();
    });
    return object;
  }
  std::string Raise() {
    LoadResource<LHGameEvent>("events/ShopOpened")->Raise();
    // Takes the letters and empties the string, so each call reports its own raise alone.
    return std::exchange(heard, "");
  }

  std::string heard;
};

TEST_F(Channels, CallTheEnabledListenersLastFirst) {
  const Ref<SceneObject> a = Listen('a');
  Listen('b');
  Listen('c');
  EXPECT_EQ(Raise(), "cba");
  a->SetActive(false);
  EXPECT_EQ(Raise(), "cb");
  a->SetActive(true);
  // Switching off and on again moves a to the end of the list, and the end is called first.
  EXPECT_EQ(Raise(), "acb");
}

TEST_F(Channels, CallNoOneTwiceWhenAResponseRemovesListeners) {
  const Ref<SceneObject> a = Listen('a');
  Listen('b');
  const Ref<SceneObject> c = Listen('c');
  // Declared ahead of its listener because the response captures it by reference, and it is filled
  // when Listen returns.
  Ref<SceneObject> e;
  Listen('d', [&] {
    a->SetActive(false);
    DestroyNow(c);
  });
  e = Listen('e', [&] { e->SetActive(false); });
  // e removes itself, d then removes a and c, and of the rest b is still to be called: neither
  // skipped nor called twice.
  EXPECT_EQ(Raise(), "edb");
}

TEST_F(Channels, LeaveAListenerThatJoinsDuringARaiseForTheNext) {
  const Ref<SceneObject> late = Listen('l');
  late->SetActive(false);
  Listen('a', [&] { late->SetActive(true); });
  EXPECT_EQ(Raise(), "a");
  // l joined last during the first raise, so it leads the second.
  EXPECT_EQ(Raise(), "la");
}

TEST_F(Channels, CanBeRaisedFromTheirOwnResponse) {
  bool first = true;
  Listen('a');
  Listen('b', [&] {
    // Raises the asset directly, since the helper would empty the letters gathered so far. The
    // outer raise calls b, the inner one runs b and a, then the outer goes on to a: bbaa.
    if (std::exchange(first, false)) LoadResource<LHGameEvent>("events/ShopOpened")->Raise();
  });
  EXPECT_EQ(Raise(), "bbaa");
}

TEST_F(Channels, HandTheirPayloadToWhatContentBinds) {
  Spawn(R"(
components:
  - LHGameEventListener_OnLevelCompleted:
      event: events/LevelCompleted
      response: [{target: values/WinMovesOnRevive, call: Set}, {target: events/ShopOpened, call: Invoke}])");
  Listen('a');
  LoadResource<LHGameEventIntBoolInt>("events/LevelCompleted")->Raise(7, true, 30);
  // Set takes the first of the three values, 7, while the bound event is invoked without a
  // payload.
  EXPECT_EQ(LoadResource<GlobalInt>("values/WinMovesOnRevive")->value, 7);
  EXPECT_EQ(heard, "a");
}

TEST_F(Channels, OfTheDelegateKindCallInOrderOfSubscription) {
  const auto channel = CreateAsset<LHGameEventT0T1<int, bool>>();
  // Spawned inactive so that the channel can be assigned before the listener is enabled and joins
  // it.
  const Ref<SceneObject> object = Spawn("active: false");
  const auto listener = object->AddComponent<LHGameEventListenerT0T1<int, bool>>();
  listener->gameEvent = channel;
  listener->response.Subscribe(object, [&](int number, bool) { heard += std::to_string(number); });
  channel->Action.Subscribe(nullptr, [&](int, bool) { heard += 'a'; });
  object->SetActive(true);
  channel->Raise(1, true);
  object->SetActive(false);
  channel->Raise(2, true);
  // The first raise gives a and then 1, because the plain subscriber joined before the object was
  // activated. The second gives just a.
  EXPECT_EQ(heard, "a1a");
}

TEST_F(Channels, OfTheLoopAreRaisedByOneManagerWithAFreshStartedFlag) {
  const Ref<GlobalBool> started = LoadResource<GlobalBool>("values/GameHasStarted");
  // Left true as if from an earlier game; the first frame must report F, so the manager clears it
  // on starting.
  started->value = true;
  const std::string manager = R"(
components:
  - UpdateManager: {OnUpdate: events/ShopOpened, OnUpdateBool: events/Update, gameIsStarted: values/GameHasStarted})";
  Spawn(manager);
  const Ref<SceneObject> second = Spawn(manager);
  Listen('p');
  Spawn("components: [{UpdateBoolEventListener: {event: events/Update}}]")
      ->GetComponent<LHGameEventListenerBool>()
      ->response.Subscribe(nullptr, [&](bool playing) { heard += playing ? 'T' : 'F'; });
  RunFrames();
  started->value = true;
  RunFrames();
  // One p and one flag a frame: the second manager raised nothing before it was removed.
  EXPECT_EQ(heard, "pFpT");
  EXPECT_FALSE(second);
}

}  // namespace
}  // namespace zeppit
