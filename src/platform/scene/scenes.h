#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/routines/routine.h"
#include "platform/scene/signal.h"

namespace platform {

/// A scene load on its way. Copies name the same load; a default one names none, and using it does nothing.
class SceneLoad {
 public:
  struct State;
  SceneLoad() = default;
  explicit SceneLoad(std::shared_ptr<State> state) : state_(std::move(state)) {}

  explicit operator bool() const { return state_ != nullptr; }
  /// Keeps the scene from activating; until then it creates nothing, and later loads wait behind it.
  void Hold() const;
  /// The scene activates at the start of the second frame from now, or after the loads before it.
  void Release() const;
  bool held() const;
  /// True once it has activated or was discarded.
  bool done() const;
  /// 0.9 while it waits, 1 when done.
  float progress() const;
  Wait operator co_await() const;

 private:
  std::shared_ptr<State> state_;
};

/// One scene is active at a time. Scene N is the folder content/scenes/N_name/.
namespace Scenes {

/// Activates the scene at the start of the next frame, and discards every load that is held or just released. The
/// scene it replaces does nothing more meanwhile: only what is kept alive gets hooks and runs routines.
void Load(int index);
/// A load that is released unless the caller holds it.
SceneLoad LoadAsync(int index);
/// The build index of the active scene; −1 before the first.
int active();
/// "game" for the folder "3_game".
std::string NameOf(int index);
std::vector<int> Indices();

/// After the old scene is destroyed, with its index.
Signal<int>& unloaded();
/// After the new scene's creation hooks, with the old index and the new one.
Signal<int, int>& activeChanged();
/// After that, with the new index.
Signal<int>& loaded();

}  // namespace Scenes

}  // namespace platform
