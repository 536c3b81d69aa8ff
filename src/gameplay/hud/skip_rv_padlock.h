#pragma once

#include "platform/runtime.h"

namespace zeppit {

/// The offer to break the section's lock for a video. It exists only with the flag RV_SKIP_ON_PADLOCK.
class SkipRvPadlock : public Component {
 public:
  static void Describe(Type<SkipRvPadlock>& type);
  static inline Ref<SkipRvPadlock> instance;

  void Show();
  void Hide();
  void OnClicked();

  /// Stays set after a press, so the offer does not return while moves stay low.
  bool isShown = false;

 private:
  void WhenCreated() override;
};

}  // namespace zeppit
