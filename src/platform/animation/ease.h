#pragma once

namespace platform {

/// How an animation spreads its change over its time.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// The share of the change that is made at time `t`, which is held to [0, 1]. Exactly 0 and 1 at the ends; Back and
/// Elastic leave that range in between.
float Eased(Ease ease, float t);

}  // namespace platform
