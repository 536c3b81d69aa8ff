/*
 * Replaces the active scene, at most once per call of ChangeScene. Load sets directLoad, which
 * goes before the queue and empties it; LoadAsync appends to pendingLoads, where only the front
 * one may go. Each SceneLoad handle shares its State with the queue, so holding, releasing and
 * discarding show in every copy.
 */
#include "platform/scene/scenes.h"

#include <deque>
#include <optional>

#include "platform/content/internal/builder.h"
#include "platform/routines/clock.h"
#include "platform/routines/internal/scheduler.h"
#include "platform/scene/internal/lifecycle.h"

namespace platform {

struct SceneLoad::State {
  int index;
  int dueFrame;
  bool held = false;
  bool done = false;
};

namespace {

// Whoever releases a scene goes on working in that frame and in the next.
constexpr int kFramesToActivate = 2;

int activeScene = -1;
std::optional<int> directLoad;
std::deque<std::shared_ptr<SceneLoad::State>> pendingLoads;

std::optional<int> TakeDueScene() {
  if (directLoad) return std::exchange(directLoad, {});
  if (pendingLoads.empty()) return std::nullopt;
  const auto load = pendingLoads.front();
  // A load queued in frame 10 and not held is due in frame 12, if it has reached the front by
  // then.
  if (load->held || Time::frame() < load->dueFrame) return std::nullopt;
  // Taken off the queue before the scene is read, so one that fails to read is not tried again.
  pendingLoads.pop_front();
  load->done = true;
  return load->index;
}

void RequireScene(int index) {
  if (!SceneFolders().contains(index)) throw ContentError(fmt::format("there is no scene {} in scenes/", index));
}

}  // namespace

bool DirectLoadIsDue() { return directLoad.has_value(); }

void ChangeScene() {
  const std::optional<int> index = TakeDueScene();
  if (!index) return;
  // Read first: a broken scene leaves the old one standing.
  const SceneObject& authored = LoadScene(*index);

  const int previous = activeScene;
  Lifecycle::DestroyScene(false);
  if (previous >= 0) Scenes::unloaded().Raise(previous);

  // Set before Refresh, so that creation hooks asking for active() get the new index.
  activeScene = *index;
  Clock::NoteSceneLoad();
  Lifecycle::Refresh(Lifecycle::Copy(authored.transform()->childList(), nullptr));
  Scenes::activeChanged().Raise(previous, *index);
  Scenes::loaded().Raise(*index);
}

void SceneLoad::Hold() const {
  if (state_) state_->held = true;
}

void SceneLoad::Release() const {
  // Only a held load gets a new due frame, so a second Release does not postpone it.
  if (state_ && std::exchange(state_->held, false)) state_->dueFrame = Time::frame() + kFramesToActivate;
}

bool SceneLoad::held() const { return state_ && state_->held; }
bool SceneLoad::done() const { return !state_ || state_->done; }
float SceneLoad::progress() const { return done() ? 1.0f : 0.9f; }

Wait SceneLoad::operator co_await() const {
  // The captured copy keeps the state alive while the wait lasts, even if the caller's handle is
  // gone.
  return Until([load = *this] { return load.done(); });
}

namespace Scenes {

void Load(int index) {
  RequireScene(index);
  // Marking them done lets routines that await a discarded load go on.
  for (const auto& load : pendingLoads) load->done = true;
  pendingLoads.clear();
  directLoad = index;
  Lifecycle::NoteSceneReplaced();
}

SceneLoad LoadAsync(int index) {
  RequireScene(index);
  pendingLoads.push_back(std::make_shared<SceneLoad::State>(index, Time::frame() + kFramesToActivate));
  return SceneLoad(pendingLoads.back());
}

int active() { return activeScene; }

std::string NameOf(int index) {
  const auto found = SceneFolders().find(index);
  // For "3_game" the underscore is at 1, so the name starts at 2. Without an underscore, npos + 1
  // wraps to 0 and the whole folder name is returned.
  return found == SceneFolders().end() ? "" : found->second.substr(found->second.find('_') + 1);
}

std::vector<int> Indices() {
  std::vector<int> indices;
  for (const auto& [index, folder] : SceneFolders()) indices.push_back(index);
  return indices;
}

Signal<int>& unloaded() {
  static auto& signal = *new Signal<int>;
  return signal;
}

Signal<int, int>& activeChanged() {
  static auto& signal = *new Signal<int, int>;
  return signal;
}

Signal<int>& loaded() {
  static auto& signal = *new Signal<int>;
  return signal;
}

}  // namespace Scenes
}  // namespace platform
