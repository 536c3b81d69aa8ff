/*
 * Keeps one list of hook notes shared by every probe, which Take empties, and lets a scripted step
 * act inside a hook.
 */
#include "support/hook_probe.h"

namespace platform {
namespace {

std::vector<std::string> notes;

}  // namespace

REGISTER_TYPE(HookProbe);

void HookProbe::Describe(Type<HookProbe>& type) {
  type.Field("ticks", &HookProbe::ticks).Operation("Note", &HookProbe::Note);
}

std::vector<std::string> HookProbe::Take() { return std::exchange(notes, {}); }

void HookProbe::Note(const std::string& hook) {
  notes.push_back(name() + "." + hook);
  // The note just added is also the script's key, so object "A" being enabled runs the step under
  // "A.enabled".
  if (const auto step = script.find(notes.back()); step != script.end()) step->second(*this);
}

Routine HookProbe::BeforeFirstFrame() {
  Note("first");
  co_return;
}

void HookProbe::EachFrame() {
  if (ticks) Note("frame");
}

void HookProbe::EachFixedStep() {
  if (ticks) Note("fixed");
}

void HookProbe::LateInFrame() {
  if (ticks) Note("late");
}

}  // namespace platform
