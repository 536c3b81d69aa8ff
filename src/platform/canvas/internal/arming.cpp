// Each control keeps a short record of where it took touches over the last moment, one sighting a frame. A press is
// heard only by a control that stood under the finger through all of that moment, and only where no other control
// stood and went in it: a button that comes up, slides in or is uncovered under a finger that is already on its way to
// something else does not take that finger's press.

#include "platform/canvas/internal/arming.h"

#include <deque>

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/scene/loop.h"

namespace platform::canvas {
namespace {

struct Sighting {
  float at = 0;
  bool takesTouches = false;
  /// Where on the screen, for a control with a rectangle of its own.
  std::optional<Rect> rect;
};

struct Watched {
  Ref<Control> control;
  /// Oldest first. The first is the last one from before the moment began, so the record covers all of it.
  std::deque<Sighting> sightings;
};

std::vector<Watched>& WatchedControls() {
  static auto& watched = *new std::vector<Watched>;
  return watched;
}

Sighting Sight(const Control& control, float now) {
  const Sighting none{now};
  if (!control.activeAndEnabled() || !GroupState::Of(*control.transform()).blocksTouches) return none;
  for (const Ref<Canvas>& canvas : control.GetAllInParents<Canvas>(Inactive::Include)) {
    if (!canvas->enabled() || !canvas->takesTouches) return none;
  }
  const RectTransform* rect = control.transform()->asRect();
  if (!rect) return {now, true};
  const std::optional<Rect> shown = ShownRect(*rect);
  return shown ? Sighting{now, true, shown} : none;
}

void Forget(std::deque<Sighting>& sightings, float momentBegan) {
  while (sightings.size() >= 2 && sightings[1].at <= momentBegan) sightings.pop_front();
  const bool neverTook = std::ranges::none_of(sightings, &Sighting::takesTouches);
  if (neverTook && !sightings.empty() && sightings.front().at <= momentBegan) sightings.clear();
}

bool Holds(const Sighting& sighting, Vector2 screen) { return sighting.rect && sighting.rect->Contains(screen); }

/// When the moment that ends now began, give or take the rounding of a clock that counts frames.
float MomentBegan() { return Time::unscaled() - CanvasInput::kSettlingSeconds + 1e-4f; }

}  // namespace

void Watch(Control& control) { WatchedControls().push_back({&control, {}}); }

// After the layout of each frame, so that each sighting is of the frame as it is drawn. Steps of a phase run in order
// of name, and this one's comes after the canvases' own.
REGISTER_LOOP_STEP(Phase::Layout, canvas::NoteWhereControlsStand);

void NoteWhereControlsStand() {
  const float now = Time::unscaled();
  const float momentBegan = MomentBegan();
  std::vector<Watched>& watched = WatchedControls();
  for (Watched& each : watched) {
    const Sighting sighting = each.control ? Sight(*each.control, now) : Sighting{now};
    if (sighting.takesTouches || !each.sightings.empty()) each.sightings.push_back(sighting);
    Forget(each.sightings, momentBegan);
  }
  std::erase_if(watched, [](const Watched& each) { return !each.control && each.sightings.empty(); });
}

bool HasSettledAt(const Control& control, Vector2 screen) {
  const float now = Time::unscaled();
  const float momentBegan = MomentBegan();
  const auto holds = [&](const Sighting& one) { return Holds(one, screen); };
  bool seen = false;
  for (const Watched& each : WatchedControls()) {
    if (each.sightings.empty()) continue;
    // Sighted afresh, for what has changed since the last frame was drawn.
    const Sighting current = each.control ? Sight(*each.control, now) : Sighting{now};
    if (each.control == &control) {
      seen = true;
      if (each.sightings.front().at > momentBegan || !current.takesTouches) return false;
      if (!std::ranges::all_of(each.sightings, &Sighting::takesTouches)) return false;
      // A touch on a graphic of its tree outside its own rectangle can only be judged by the time it has stood.
      if (holds(current) && !std::ranges::all_of(each.sightings, holds)) return false;
    } else if (!holds(current) && std::ranges::any_of(each.sightings, holds)) {
      return false;
    }
  }
  return seen;
}

}  // namespace platform::canvas
