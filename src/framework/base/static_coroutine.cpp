/*
 * Runs routines on a hidden object that is kept across scenes. DoCoroutine picks or creates a host
 * and starts the routine in a wrapper that destroys the host afterwards. mInstance names the host
 * to reuse, and dying marks one that is on its way out.
 */
#include "framework/base/static_coroutine.h"

namespace zeppit {

REGISTER_TYPE(StaticCoroutine);

void StaticCoroutine::DoCoroutine(Routine routine) {
  const Ref<StaticCoroutine> host = Host();
  host->StartRoutine(host->RunThenDie(std::move(routine)));
}

Ref<StaticCoroutine> StaticCoroutine::Host() {
  if (mInstance) return mInstance;
  // A host that died in this frame is still there, and would take the new routine down with it.
  for (const Ref<StaticCoroutine>& found : FindComponents<StaticCoroutine>()) {
    if (!found->dying) return mInstance = found;
  }
  const Ref<SceneObject> holder = SceneObject::Create("StaticCoroutine");
  KeepAlive(holder);
  // The new host enters itself in mInstance through WhenCreated.
  return holder->AddComponent<StaticCoroutine>();
}

Routine StaticCoroutine::RunThenDie(Routine routine) {
  co_await routine;
  // Cleared before the destruction, so a routine started later in this frame does not get this
  // host. The comparison leaves another host's entry alone.
  if (mInstance == this) mInstance = nullptr;
  dying = true;
  Destroy(object());
}

void StaticCoroutine::WhenCreated() {
  if (!mInstance) mInstance = this;
}

void StaticCoroutine::WhenDisabled() { StopAllRoutines(); }

void StaticCoroutine::WhenQuitting() { mInstance = nullptr; }

// Has to run before either wait is used, since both are default constructed until then.
void WaitForSecondsRealTimeUtil::INIT() {
  waitRealTimeHalfSec = RealSeconds(0.5f);
  waitRealTimeOneSec = RealSeconds(1.0f);
}

}  // namespace zeppit
