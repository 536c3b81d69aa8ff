/*
 * Checks how YAML content becomes live objects and shared assets, and how records go to and from
 * JSON. Ledger, Entry and Gadget are sample types whose Describe methods give the loader the names
 * it may use in YAML. The Authoring fixture adds an asset file and a template before each of its
 * tests, which then spawn, copy or load from them and read the counters and text that the samples
 * record. The last test runs over the real content instead of these samples.
 */
#include "platform/scene/scenes.h"
#include "support/hook_probe.h"
#include "support/runtime_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The gap before 5 shows whether a value is written by its number or by its position in the list.
enum class Mood { CALM, CROSS = 5 };

struct Ledger : Asset {
  static void Describe(Type<Ledger>& type) { type.Field("total", &Ledger::total).Operation("Add", &Ledger::Add); }
  // Counts enablings, so that a test can tell a shared asset from one that is set up again for
  // each user or scene.
  void WhenEnabled() override { ++enablings; }
  void Add(int amount) { total += amount; }

  int total = 0;
  int enablings = 0;
};
REGISTER_TYPE(Ledger);

// A plain record nested in Gadget and also read directly from JSON. The order of the Field calls
// is the order in which ToJson writes them, and the defaults "none" and 7 differ from empty and
// zero so that a kept default can be recognised.
struct Entry {
  static void Describe(Type<Entry>& type) {
    type.Field("name", &Entry::name).Field("count", &Entry::count).Field("mood", &Entry::mood).Field("at", &Entry::at);
  }

  std::string name = "none";
  int count = 7;
  Mood mood = Mood::CALM;
  std::vector<Vector2> at;
};

struct Gadget : Component {
  static void Describe(Type<Gadget>& type) {
    type.Field("speed", &Gadget::speed).Field("tint", &Gadget::tint).Field("entry", &Gadget::entry);
    type.Field("links", &Gadget::links).Field("ledger", &Gadget::ledger).Field("onUse", &Gadget::onUse);
    type.Field("spare", &Gadget::spare);
    // Three overloads share one name, so a response has to choose by the arguments it is given.
    // Each appends something different to taken, which therefore records both the choice and the
    // order of calls.
    type.Operation("Take", &Gadget::TakeNothing)
        .Operation("Take", &Gadget::TakeNumber)
        .Operation("Take", &Gadget::TakeText);
  }
  void TakeNothing() { taken += "()"; }
  void TakeNumber(int number) { taken += std::to_string(number); }
  void TakeText(const std::string& text) { taken += text; }

  float speed = 1.0f;
  Color tint;
  Entry entry;
  // Keeps the order of writing: the template lists z before a, and the tests rely on links[0]
  // being z.
  OrderedMap<std::string, Ref<Transform>> links;
  Ref<Ledger> ledger;
  Ref<Gadget> spare;
  Response<int, bool> onUse;
  std::string taken;
};
REGISTER_TYPE(Gadget);

class Authoring : public RuntimeTest {
 protected:
  Authoring() {
    Content::AddFile("assets/books.yaml", "Main: {Ledger: {total: 10}}");
    // In the template, $speed passes a whole value while ${size} is filled in within a longer
    // text. An unset partner leaves the second link null, and spare names the template itself.
    Content::AddFile("templates/Gadget.yaml", R"(
params: {speed: 2, partner: null, size: small}
components:
  - Gadget: {speed: $speed, entry: {name: "${size} one", count: 1}, links: {z: ./Tip, a: $partner}, spare: Gadget}
children: [{name: Tip}, {name: Shine}])");
  }
};

TEST_F(Authoring, TemplatesNestWithParametersAndOverrides) {
  // The first Gadget entry merges into the one from the template, while +Gadget adds a second
  // component; hence two gadgets are found. The partner path starts at the root of the spawned
  // tree, where Other lives.
  const auto root = Spawn(R"(
children:
  - {name: Other}
  - name: Mine
    template: Gadget
    with: {speed: 9, partner: ~/Other}
    components: [{Gadget: {tint: ink/0.5, entry: {mood: CROSS}}}, +Gadget]
    overrides: {Tip: {position: [0, 4]}, Shine: {remove: true}})");
  const auto gadgets = root->GetAllInChildren<Gadget>();
  ASSERT_EQ(gadgets.size(), 2u);
  const Gadget& gadget = *gadgets[0];
  EXPECT_EQ(gadget.speed, 9.0f);
  EXPECT_EQ(gadget.tint, WithAlpha(*ParseHtmlColor("#27285A"), 0.5f));
  // The mood comes from the use of the template, while name and count survive from the template,
  // so nested records merge field by field.
  EXPECT_EQ(ToJson(gadget.entry), R"({"name":"small one","count":1,"mood":5,"at":[]})");
  EXPECT_EQ(gadget.links[0].second->position(), Vector3(0, 4, 0));
  EXPECT_EQ(gadget.links[1].second, root->transform()->Find("Other"));
  EXPECT_EQ(gadget.transform()->childCount(), 1);
  // A reference to a template by name yields the template, not an instance of it.
  EXPECT_TRUE(gadget.spare->object()->isTemplate());
}

TEST_F(Authoring, ACopyPointsIntoItselfAndSharesWhatIsOutside) {
  const auto original =
      Spawn("{template: Gadget, components: [{Gadget: {ledger: books/Main, onUse: [{call: Gadget.Take}]}}]}")
          ->GetComponent<Gadget>();
  const auto outside = SceneObject::Create("Outside");
  // One link now leads out of the copied tree and the other stays within it, so both rules are
  // tested by one copy.
  original->links[1].second = outside->transform();
  original->speed = 33.0f;

  const Ref<Gadget> copy = Instantiate(original, {1, 2, 3}, kIdentity);
  copy->onUse.Raise(4, true);
  EXPECT_EQ(copy->speed, 33.0f);
  EXPECT_EQ(copy->links[0].second->parent(), copy->transform());
  EXPECT_EQ(copy->links[1].second, outside->transform());
  // The call without args takes the raised 4 and reaches the copy's own Gadget; the original
  // records nothing.
  EXPECT_EQ(copy->taken + "|" + original->taken, "4|");
  EXPECT_EQ(copy->ledger, LoadResource<Ledger>("books/Main"));
  EXPECT_EQ(copy->ledger->enablings, 1);
  EXPECT_FALSE(LoadResource<Ledger>("no such thing"));
}

TEST_F(Authoring, AssetsAreFoundByPathOrFolderAndLoadedOnceForTheWholeRun) {
  Content::AddFile("assets/shelf.yaml", "{Old Main: {Ledger: {total: 1}}, Main: {Ledger: {total: 2}}}");
  Content::AddFile("scenes/89_shelf/Root.yaml", "components: [HookProbe]");
  const Ref<Ledger> spaced = LoadResource<Ledger>("shelf/Old Main");
  ASSERT_TRUE(spaced);
  spaced->Add(40);
  std::string totals;
  // "Main" sorts before "Old Main", although the file lists them the other way round. The 41 is 1
  // + 40, so the folder search returns the same object that was changed above.
  for (const Ref<Ledger>& ledger : LoadResources<Ledger>("shelf")) totals += std::to_string(ledger->total) + " ";
  EXPECT_EQ(totals, "2 41 ") << "sorted by path";
  EXPECT_TRUE(LoadResources<Gadget>("shelf").empty());
  // A path must match whole; the beginning of "Old Main" is not enough.
  EXPECT_FALSE(LoadResource<Ledger>("shelf/Old"));

  for (int load = 0; load < 2; ++load) {
    Scenes::Load(89);
    RunFrames(2);
  }
  EXPECT_EQ(LoadResource<Ledger>("shelf/Old Main"), spaced);
  EXPECT_EQ(spaced->total, 41);
  EXPECT_EQ(spaced->enablings, 1) << "not again at each scene load";
}

TEST_F(Authoring, LevelsThatOnlyCodeAsksForAreLetGoAndWhatWasMadeFromThemKeepsItsAssets) {
  for (int level = 0; level < 12; ++level) {
    // Doubled braces are literal ones in a format string, so level 3 gets a Ledger with total 3
    // written inside it.
    Content::AddFile(fmt::format("levels/L{}.yaml", level),
                     fmt::format("components: [{{Gadget: {{ledger: {{Ledger: {{total: {}}}}}}}}}]", level));
  }
  Content::AddFile("templates/Holder.yaml", "components: [{Gadget: {spare: levels/L11}}]");
  const auto level = [](int number) { return LoadResource<Gadget>(fmt::format("levels/L{}", number)); };

  const Ref<Gadget> first = level(0);
  const Ref<Gadget> named = LoadResource<Gadget>("Holder")->spare;
  const Ref<Gadget> copy = Instantiate(first);
  const Ref<Ledger> written = first->ledger;
  std::vector<Ref<Gadget>> built(9);
  // Together with level 0 this makes nine levels asked for by code, one more than are kept.
  for (int number = 1; number <= 8; ++number) built[number] = level(number);
  EXPECT_FALSE(first) << "nine levels asked for by code: the first is let go";
  EXPECT_TRUE(level(11) == named) << "what content names lasts";
  ASSERT_TRUE(written) << "the copy still holds the asset written in its level";
  EXPECT_EQ(copy->ledger, written);

  // Asking for level 2 again makes it recent, leaving 1 and 3 the oldest. Level 0 then pushes out
  // 1, and level 9 pushes out 3. Level 4 survives because level 11, which content names, takes no
  // place among the eight.
  level(2);
  const Ref<Gadget> again = level(0);
  EXPECT_FALSE(again == first);
  EXPECT_EQ(again->ledger->total, 0) << "built again from its file";
  level(9);
  EXPECT_THAT((std::vector<bool>{!!built[1], !!built[2], !!built[3], !!built[4]}),
              ElementsAre(false, true, false, true))
      << "the least recently asked for go first";

  Destroy(copy->object());
  RunFrames(1);
  // The rebuilt level 0 is still loaded here, but it has a Ledger of its own and does not keep
  // this one alive.
  EXPECT_FALSE(written) << "gone with the last object made from its level";
  EXPECT_EQ(LoadResource<Gadget>("Holder")->spare, named);
}

TEST_F(Authoring, ResponsesChooseOverloadsAndTakeConstants) {
  const auto gadget = Spawn(R"(
components:
  - Gadget:
      onUse:
        - {call: Gadget.Take}
        - {call: Gadget.Take, args: [word]}
        - {call: Gadget.Take, args: []}
        - {target: books/Main, call: Add}
        - {target: ./Lamp, call: SceneObject.SetActive, args: [true]}
children: [{name: Lamp, active: false}])")
                          ->GetComponent<Gadget>();
  // No args passes on the raised 5, a list passes its constants, and an empty list calls the
  // overload without parameters. Add also gets the 5, making 10 + 5 = 15, while Lamp gets the
  // constant true in place of the raised false.
  gadget->onUse.Raise(5, false);
  EXPECT_EQ(gadget->taken, "5word()");
  EXPECT_EQ(LoadResource<Ledger>("books/Main")->total, 15);
  EXPECT_TRUE(FindObject("Lamp"));
}

TEST_F(Authoring, AMistakeNamesItsPlaceAndTheNearestName) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"components: [Gadgit]", R"(no type "Gadgit"; the nearest is "Gadget")"},
      {"components: [{Gadget: {sped: 1}}]", R"("sped"; the nearest is "speed")"},
      {"components: [{Gadget: {speed: fast}}]", "speed: write a number"},
      {"components: [{Gadget: {entry: {mood: CROS}}}]", R"(the nearest is "CROSS")"},
      {"components: [{Gadget: {ledger: books/Mian}}]", R"(the nearest is "books/Main")"},
      {"components: [{Gadget: {spare: ./Gone}}]", R"("Gone")"},
      {"components: [{Gadget: {onUse: [{call: Gadget.Tak}]}}]", R"(the nearest is "Take")"},
      {"postion: [1, 2]", R"(the nearest is "position")"},
      {"name: B", "written twice"},
      {"scale: [1, 2]]", "error"},
      {"%\x95\x94", "this line is not UTF-8 text"},
      {"tag: caf\xc3", "this line is not UTF-8 text"},
      {std::string("tag: a\0b", 8), "byte 0x00 is not text"}};
  for (const auto& [line, sentence] : cases) {
    const auto spawn = [&] { Spawn("name: A\n" + line + "\n"); };
    EXPECT_THAT(spawn,
                testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr(".yaml:2:"), HasSubstr(sentence))));
  }
  // A failed spawn must leave no half-built objects behind.
  EXPECT_EQ(LiveObjectCount(), 0);
}

TEST(JsonRecords, KeepDefaultsPassOverStrangersAndRefuseWrongTypes) {
  // A null count keeps the default 7, the absent mood keeps CALM, and the unknown "extra" is
  // passed over.
  const auto entry = FromJson<Entry>(R"({"name": "é\"", "count": null, "extra": [1], "at": [{"x": 0.1, "y": -2}]})");
  ASSERT_TRUE(entry);
  EXPECT_EQ(ToJson(*entry), R"({"name":"é\"","count":7,"mood":0,"at":[{"x":0.1,"y":-2}]})");
  // 1e99 does not fit an int, and the long run of brackets must be refused without exhausting the
  // stack through deep nesting.
  for (const std::string& broken : {std::string(""), std::string("[1]"), std::string(R"({"count": 1e99})"),
                                    std::string(R"({"at": 3})"), std::string(100000, '[')}) {
    EXPECT_FALSE(FromJson<Entry>(broken));
  }
}

using ShippedContent = RuntimeTest;

TEST_F(ShippedContent, EveryFileLoadsAndEveryTemplateInstantiates) {
  ASSERT_THAT(Content::Check(), ElementsAre());
  // Asleep, since most templates expect a running game around them.
  const auto shelf = SceneObject::Create("Shelf");
  // Must come before the loop, so that the instances are created under an inactive parent.
  shelf->SetActive(false);
  for (const std::string& path : Content::TemplatePaths()) {
    EXPECT_FALSE(Instantiate(LoadResource<SceneObject>(path), shelf->transform())->isTemplate()) << path;
  }
}

}  // namespace
}  // namespace platform
