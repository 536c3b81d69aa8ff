// The components that turn the loop's steps into raises of channels, each carrying whether the level is being played.
#pragma once

#include "framework/events/channels.h"
#include "framework/values/global_values.h"

namespace zeppit {

/// The first manager of its kind `T` in a scene clears the started flag; a second one destroys its object.
template <class T>
class StepManager : public Component {
 public:
  static void Describe(Type<StepManager>& type) { type.Field("gameIsStarted", &StepManager::gameIsStarted); }

  static inline Ref<T> instance;

 protected:
  void WhenCreated() override {
    if (instance) {
      setEnabled(false);
      Destroy(object());
      return;
    }
    instance = static_cast<T*>(this);
    gameIsStarted->value = false;
  }

  Ref<GlobalBool> gameIsStarted;
};

class UpdateManager : public StepManager<UpdateManager> {
 public:
  static void Describe(Type<UpdateManager>& type);

 private:
  void EachFrame() override;

  Ref<LHGameEvent> OnUpdate;
  Ref<LHGameEventBool> OnUpdateBool;
};

class FixedUpdateManager : public StepManager<FixedUpdateManager> {
 public:
  static void Describe(Type<FixedUpdateManager>& type);

 private:
  void EachFixedStep() override;

  Ref<LHGameEvent> OnFixedUpdate;
  Ref<LHGameEventBool> OnFixedUpdateBool;
};

class LateUpdateManager : public StepManager<LateUpdateManager> {
 public:
  static void Describe(Type<LateUpdateManager>& type);

 private:
  void LateInFrame() override;

  Ref<LHGameEventBool> OnLateUpdateManager;
};

}  // namespace zeppit
