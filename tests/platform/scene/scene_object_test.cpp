/*
 * Checks the life of scene objects: the order in which their hooks run, how destruction spreads
 * through a tree, and how searches, transforms, rectangles and signals behave. Most tests spawn a
 * small family of probes from YAML, provoke something, and compare the notes that the probes left.
 * Scripts keyed by "name.event" run inside the hook that made the note, which is how objects are
 * spawned, moved or destroyed in the middle of a wake or a farewell. Scripts that capture a test's
 * locals must be cleared before the test returns if objects that could still trigger them are
 * alive.
 */
#include "platform/scene/loop.h"
#include "support/hook_probe.h"
#include "support/runtime_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Objects : public RuntimeTest {
 protected:
  // The tree covers the cases that hooks treat differently: B with a nested child, Off whose
  // object is inactive, and D whose object is active but whose component is disabled. Off
  // therefore stays silent, and D is created without being enabled.
  Ref<SceneObject> SpawnFamily() {
    return Spawn(R"(
name: A
components: [HookProbe]
children:
  - {name: B, components: [HookProbe], children: [{name: C, components: [HookProbe]}]}
  - {name: Off, active: false, components: [HookProbe]}
  - {name: D, components: [{HookProbe: {enabled: false}}]})");
  }
};

TEST_F(Objects, WakeAtOnceDepthFirstAndStartOnlyAfterAllAreCreated) {
  // Inner is spawned inside B's created hook and wakes completely there, so its two notes fall
  // between B.created and B.enabled.
  HookProbe::script["B.created"] = [&](HookProbe&) { Spawn("{name: Inner, components: [HookProbe]}"); };
  SpawnFamily();
  EXPECT_THAT(HookProbe::Take(), ElementsAre("A.created", "A.enabled", "B.created", "Inner.created", "Inner.enabled",
                                             "B.enabled", "C.created", "C.enabled", "D.created"));
  RunFrames(2);
  // First steps follow the order of enabling, which puts Inner before B. They come once, although
  // two frames run, and D gets none.
  EXPECT_THAT(HookProbe::Take(), ElementsAre("A.first", "Inner.first", "B.first", "C.first"));
}

TEST_F(Objects, StepInTheFramesOrderAndOnlyWhileEnabled) {
  const auto probe = Spawn("{name: A, components: [{HookProbe: {ticks: true}}]}")->GetComponent<HookProbe>();
  // Switching off and on before the first frame must neither lose nor double the first step.
  probe->setEnabled(false);
  probe->setEnabled(true);
  HookProbe::Take();
  RunFrames();
  EXPECT_THAT(HookProbe::Take(), ElementsAre("A.first", "A.fixed", "A.frame", "A.late"));
  // Disabling in the frame step takes effect at once: the late step of the same frame is skipped,
  // and the second frame adds nothing.
  HookProbe::script["A.frame"] = [](HookProbe& self) { self.setEnabled(false); };
  RunFrames(2);
  EXPECT_THAT(HookProbe::Take(), ElementsAre("A.fixed", "A.frame", "A.disabled"));
}

TEST_F(Objects, MayDeactivateOrDestroyThemselvesWhileWaking) {
  HookProbe::script["B.created"] = [](HookProbe& self) { self.object()->SetActive(false); };
  HookProbe::script["D.created"] = [](HookProbe& self) { DestroyNow(self.object()); };
  const auto family = SpawnFamily();
  // B was switched off before it was enabled, so it gets no disabled note and its child C is not
  // woken at all. A and D carry on as usual.
  EXPECT_THAT(HookProbe::Take(), ElementsAre("A.created", "A.enabled", "B.created", "D.created", "D.destroyed"));
  // Waking B later does not repeat its created hook, while C, which had not woken yet, gets both
  // of its hooks now.
  family->transform()->Find("B")->object()->SetActive(true);
  EXPECT_THAT(HookProbe::Take(), ElementsAre("B.enabled", "C.created", "C.enabled"));
}

TEST_F(Objects, AreDestroyedAtTheEndOfTheFrameAndEmptyTheirReferences) {
  const auto family = SpawnFamily();
  const Ref<Transform> leaf = family->transform()->Find("B/C");
  const Ref<SceneObject> spare = Spawn("{name: Spare, components: [HookProbe]}");
  RunFrames();
  HookProbe::Take();
  HookProbe::script["A.destroyed"] = [&](HookProbe&) {
    EXPECT_TRUE(leaf);
    // As a pool that hands an object out under a tree that is going: it goes with the tree, and is told so.
    spare->transform()->SetParent(leaf.get());
  };
  // Half a second is 30 frames, so the family still stands after 29 and goes at the end of the
  // next.
  Destroy(family, 0.5f);
  RunFrames(29);
  EXPECT_TRUE(family);
  RunFrames();
  // The whole tree is disabled first, and then the farewells run from the root down. The spare is
  // disabled as it is moved in and takes its farewell last. D has no disabled note because it was
  // not enabled, and Off has none at all because it did not wake.
  EXPECT_THAT(HookProbe::Take(), ElementsAre("A.disabled", "B.disabled", "C.disabled", "A.destroyed", "Spare.disabled",
                                             "B.destroyed", "C.destroyed", "D.destroyed", "Spare.destroyed"));
  EXPECT_FALSE(spare);
  EXPECT_EQ(LiveObjectCount(), 0);
  SpawnFamily();
  EXPECT_FALSE(leaf) << "a slot that is used again must not revive old references";
  EXPECT_THROW(leaf->position(), std::logic_error);
  // The second family is still alive and would run the "A.destroyed" script as it goes, after the
  // locals that the script refers to have ended.
  HookProbe::script.clear();
}

TEST_F(Objects, FarewellsThatKeepFillingADyingTreeAreCutShort) {
  const auto family = SpawnFamily();
  std::vector<Ref<SceneObject>> spares;
  for (int i = 0; i < 12; ++i) spares.push_back(Spawn("{name: Spare, components: [HookProbe]}"));
  // Each farewell brings in another object that has a farewell of its own, so without a limit the
  // destruction would go on until the spares ran out.
  const auto moveNextIn = [&](HookProbe&) {
    if (spares.empty()) return;
    spares.back()->transform()->SetParent(family->transform());
    spares.pop_back();
  };
  HookProbe::script["A.destroyed"] = moveNextIn;
  HookProbe::script["Spare.destroyed"] = moveNextIn;
  DestroyNow(family);
  EXPECT_TRUE(Logged("went without a farewell"));
  // The family's farewell and seven more rounds each took one in; the eighth went untold.
  EXPECT_EQ(spares.size(), 4u);
  // Eight of the twelve spares went with the family, including the one that was not told, so the
  // four still in the list are the objects left alive.
  EXPECT_EQ(LiveObjectCount(), 4);
  HookProbe::script.clear();
}

TEST_F(Objects, AThrowingHookIsAFaultAndTheRestGoOn) {
  // Using an empty Ref throws, which serves here as the failing hook. B's child must still wake
  // afterwards, and the log names the hook and the path of its object.
  HookProbe::script["B.created"] = [](HookProbe&) { Ref<Transform>()->position(); };
  SpawnFamily();
  EXPECT_THAT(HookProbe::Take(), testing::Contains("C.enabled"));
  EXPECT_TRUE(Logged("HookProbe::WhenCreated on A/B: an empty Ref<Transform> was used"));
  expectedFaults = 1;
}

TEST_F(Objects, AreSearchedDepthFirstWithOrWithoutTheInactive) {
  const auto family = SpawnFamily();
  const auto names = [](const std::vector<Ref<HookProbe>>& probes) {
    std::string joined;
    for (const auto& probe : probes) joined += probe->name();
    return joined;
  };
  // The search includes the object it starts from. It judges by the object and not by the
  // component, so D is found although its probe is disabled, while Off is left out.
  EXPECT_EQ(names(family->GetAllInChildren<HookProbe>()), "ABCD");
  EXPECT_EQ(names(FindComponents<HookProbe>(Inactive::Include)), "ABCOffD") << "and no template";
  EXPECT_EQ(names(FindObject("B/C")->GetAllInParents<HookProbe>()), "CBA");
  FindObject("D")->transform()->SetAsFirstSibling();
  EXPECT_EQ(names(FindComponents<HookProbe>()), "ADBC");
}

TEST_F(Objects, KeepTheirWorldOrLocalPlacementUnderANewParent) {
  const auto parent = Spawn("{position: [1, 2, 3], rotation: 90, scale: 2}");
  Transform* child = Spawn("{position: [5, 0, 0], scale: 3}")->transform();
  child->SetParent(parent->transform(), Keep::World);
  EXPECT_LT(Distance(child->position(), {5, 0, 0}), 1e-5f);
  // To stay at world scale 3 under a parent of scale 2, the local scale becomes 3 / 2 = 1.5.
  EXPECT_LT(Distance(child->localScale(), Vector3(1.5f)), 1e-5f);
  EXPECT_TRUE(Near(child->rotation(), kIdentity));

  child->setLocalPosition(kRight);
  const uint32_t revision = child->revision();
  // Only the parent moves, yet the child's revision must change, because its world placement
  // depends on the parent. Its local (1, 0, 0) is doubled and turned by 90 degrees, which gives
  // (0, 2, 0).
  parent->transform()->setPosition(kZero);
  EXPECT_NE(child->revision(), revision);
  EXPECT_LT(Distance(child->position(), {0, 2, 0}), 1e-5f);
  child->SetParent(nullptr, Keep::Local);
  EXPECT_EQ(child->position(), kRight);
  EXPECT_THROW(child->SetParent(child), std::logic_error);
}

TEST_F(Objects, RectanglesFollowTheirAnchors) {
  const auto panel = Spawn(R"(
rect: {size: [400, 200]}
children:
  - {name: Corner, rect: {anchor: top-left, pos: [20, -30]}}
  - {name: Inset, rect: {anchor: fill, margin: [10, 0, 30, 0]}})");
  const auto corner = FindObject("Corner")->rectTransform();
  const auto inset = FindObject("Inset")->rectTransform();
  panel->rectTransform()->setSize({600, 300});
  // The panel is centred on the origin, so at 600 by 300 its top left is (-300, 150). Adding (20,
  // -30) gives (-280, 120).
  EXPECT_EQ(corner->localPosition(), Vector3(-280, 120, 0));
  // The margins take 10 from the left and 30 from the right: 600 - 40 = 560. The first corner is
  // the lower left one, at x = -300 + 10.
  EXPECT_EQ(inset->size(), Vector2(560, 300));
  EXPECT_EQ(inset->worldCorners()[0], Vector3(-290, -150, 0));
  corner->setPosition(kZero);
  // Setting a world position works back to the offset from the anchor: (0, 0) - (-300, 150) =
  // (300, -150).
  EXPECT_EQ(corner->anchoredPosition(), Vector2(300, -150));
}

TEST_F(Objects, HearAPauseBeforeTheQuit) {
  Spawn("{name: A, components: [HookProbe]}");
  HookProbe::Take();
  Loop::Quit();
  // No frame is run after Quit, so the pause, the quit and the farewells all happen within the
  // call.
  EXPECT_THAT(HookProbe::Take(), ElementsAre("A.paused", "A.quitting", "A.disabled", "A.destroyed"));
}

TEST_F(Objects, SubscriptionsAndCallbacksEndWithTheirOwner) {
  const auto probe = Spawn("{name: A, components: [HookProbe]}")->GetComponent<HookProbe>();
  Signal<std::string> signal;
  const Callback<std::string> callback{probe.get(), &HookProbe::Note};
  signal.Subscribe(probe.get(), &HookProbe::Note);
  // These scripts change the signal while it is being raised. A subscription added then is not
  // heard in the same raise, and one removed then is not heard again.
  HookProbe::script["A.one"] = [&](HookProbe& self) { signal.Subscribe(&self, &HookProbe::Note); };
  HookProbe::script["A.two"] = [&](HookProbe& self) { signal.Unsubscribe(&self, &HookProbe::Note); };
  HookProbe::Take();
  signal.Raise("one");
  signal.Raise("two");
  callback("three");
  EXPECT_THAT(HookProbe::Take(), ElementsAre("A.one", "A.two", "A.three"));

  DestroyNow(probe);
  HookProbe::Take();
  signal.Raise("four");
  // The callback was made from a plain pointer to the probe, yet it must stay silent once the
  // probe is destroyed.
  callback("five");
  EXPECT_THAT(HookProbe::Take(), IsEmpty());
}

}  // namespace
}  // namespace platform
