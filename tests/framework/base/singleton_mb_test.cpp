/*
 * Checks a scene singleton that looks up an active component instead of making one, warns when it
 * meets a second, and keeps what it found.
 */
#include "framework/base/singleton_mb.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

class Keeper : public SingletonMB<Keeper> {
 public:
  static void Describe(Type<Keeper>&) {}
};
REGISTER_TYPE(Keeper);

using SingleSceneInstance = RuntimeTest;

TEST_F(SingleSceneInstance, IsTheFirstActiveOneFoundAndNeverMade) {
  EXPECT_FALSE(Keeper::Instance());
  Spawn("{name: Asleep, active: false, components: [Keeper: {}]}");
  // An inactive Keeper does not count, and the empty answer is not remembered: the lookup after
  // First is spawned succeeds.
  EXPECT_FALSE(Keeper::Instance());
  const Ref<SceneObject> first = Spawn("{name: First, components: [Keeper: {}]}");
  Spawn("{name: Second, components: [Keeper: {}]}");
  EXPECT_EQ(Keeper::Instance()->object(), first);
  EXPECT_TRUE(Logged("There is more than one manager of this type in this scene : Keeper"));
  Keeper::SetActive(false);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(Keeper::Instance()->object(), first);  // kept once found
}

}  // namespace
}  // namespace zeppit
