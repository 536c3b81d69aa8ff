#pragma once

#include "platform/runtime.h"

namespace zeppit {

/// A hidden host for routines that must outlive a scene.
class StaticCoroutine : public Component {
 public:
  /// The host dies when `routine` ends, and every other routine on it stops with it.
  static void DoCoroutine(Routine routine);

 private:
  static Ref<StaticCoroutine> Host();
  Routine RunThenDie(Routine routine);
  void WhenCreated() override;
  void WhenDisabled() override;
  void WhenQuitting() override;

  static inline Ref<StaticCoroutine> mInstance;
  bool dying = false;
};

/// Two ready-made waits that ignore the time scale.
class WaitForSecondsRealTimeUtil {
 public:
  static void INIT();

  static inline Wait waitRealTimeHalfSec;
  static inline Wait waitRealTimeOneSec;
};

}  // namespace zeppit
