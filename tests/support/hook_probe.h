#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace platform {

/// A component that writes down its hooks, and does in them what a test asks.
class HookProbe : public Component {
 public:
  static void Describe(Type<HookProbe>& type);
  /// The hooks so far, as "object.hook", and forgets them.
  static std::vector<std::string> Take();
  /// What to do in a hook, by "object.hook".
  static inline std::map<std::string, std::function<void(HookProbe&)>> script;

  void Note(const std::string& hook);

 private:
  void WhenCreated() override { Note("created"); }
  void WhenEnabled() override { Note("enabled"); }
  Routine BeforeFirstFrame() override;
  void EachFrame() override;
  void EachFixedStep() override;
  void LateInFrame() override;
  void WhenDisabled() override { Note("disabled"); }
  void WhenDestroyed() override { Note("destroyed"); }
  void WhenPaused(bool paused) override { Note(paused ? "paused" : "resumed"); }
  void WhenQuitting() override { Note("quitting"); }

  /// Whether it also notes the hooks of every frame.
  bool ticks = false;
};

}  // namespace platform
