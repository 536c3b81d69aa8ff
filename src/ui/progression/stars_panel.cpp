/*
 * Shows up to three stars that change by half stars, filling from empty or draining from full as
 * the menu settings say. The panel keeps the amount in `count`, in halves, and turns a change into
 * a value for the one star it falls in; that star sets its yellow fill and, when filling, pops.
 * Adding works only when the stars start empty, and removing only when they start full.
 * `OnGameManagerStarted` must run before a new round, because it alone unlocks stars that were
 * filled in the last one.
 */
#include "ui/progression/stars_panel.h"

#include "platform/animation/animate.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "ui/menu/menu_manager_settings.h"

namespace zeppit {
namespace {

// The pointer reaches into the shared settings object, so it is fetched anew for each use and not
// stored. Null when there are no settings.
const StarPanelSettings* Settings() {
  const Ref<MenuManagerSettings> settings = MenuManagerSettings::instance();
  return settings ? &settings->starPanelSettings : nullptr;
}

// Without settings, the stars start empty and fill.
bool FullAtStart() { return Settings() && Settings()->fullAtStart; }

/// Halves in a value of stars: 1.2 stars are three halves.
int HalvesIn(float stars) {
  // Sums of 0.5 are exact in a float, so 1.0 gives two halves and not three. Zero or less gives
  // none.
  int halves = 0;
  for (float added = 0; added < stars; added += 0.5f) ++halves;
  return halves;
}

}  // namespace

REGISTER_TYPE(StarElement);
REGISTER_TYPE(StarsPanel);

void StarElement::Describe(Type<StarElement>& type) {
  type.Field("emptyWhite", &StarElement::emptyWhite).Field("fullYellow", &StarElement::fullYellow);
  type.Operation("SetValue", &StarElement::SetValue)
      .Operation("ForceFullYellowValue", &StarElement::ForceFullYellowValue);
}

void StarElement::Setup() {
  const StarPanelSettings* settings = Settings();
  if (!settings) return;
  if (emptyWhite && settings->imageStarEmpty) emptyWhite->setSprite(settings->imageStarEmpty);
  if (fullYellow && settings->imageStarFull) fullYellow->setSprite(settings->imageStarFull);
}

// Empties the yellow fill in both modes; where the stars begin full, `Show` fills it again.
void StarElement::Init() {
  Setup();
  isCompleted = false;
  platform::SetShown(emptyWhite, true);
  platform::SetShown(fullYellow, true);
  ForceFullYellowValue(0);
}

void StarElement::ForceFullYellowValue(float v) {
  if (fullYellow) fullYellow->setFillAmount(v);
}

void StarElement::SetValue(int count) {
  if (isCompleted || !fullYellow) return;
  // When draining, a star goes to half and then to nothing, without a pop and without being
  // locked.
  if (FullAtStart()) {
    if (count == 1) ForceFullYellowValue(0.5f);
    if (count == 0) ForceFullYellowValue(0);
    return;
  }
  if (count == 1) {
    ForceFullYellowValue(0.5f);
  } else {
    // Any count but 1 fills the star and locks it.
    isCompleted = true;
    ForceFullYellowValue(1);
  }
  AnimFullYellow();
}

void StarElement::AnimFullYellow() {
  if (!fullYellow) return;
  platform::SetShown(fullYellow, true);
  Transform* star = fullYellow->transform();
  // The second half can arrive while the pop for the first is still running, and two animations
  // must not work on one scale.
  KillAnimations(star);
  star->setLocalScale(kZero);
  AnimateScale(star, 1.0f, 0.3f).Ease(Ease::OutBack).OnComplete(this, [star] { star->setLocalScale(kOne); });
}

void StarElement::AnimOutFullYellow() {
  if (!fullYellow) return;
  Transform* star = fullYellow->transform();
  AnimateScale(star, 0.0f, 0.3f).OnComplete(this, [this, star] {
    star->setLocalScale(kZero);
    platform::SetShown(fullYellow, false);
  });
}

void StarElement::Show(float delay) {
  object()->SetActive(true);
  platform::SetShown(emptyWhite, true);
  platform::SetShown(fullYellow, true);
  ForceFullYellowValue(FullAtStart() ? 1 : 0);
  // `AnimOutFullYellow` leaves the yellow image at scale zero, so its size has to be put back
  // here.
  ShowUnplayed();
  if (!emptyWhite) return;
  Transform* star = emptyWhite->transform();
  KillAnimations(star);
  // Shrunk at once and not after the delay, so the star stays unseen until its turn.
  star->setLocalScale(kZero);
  AnimateScale(star, 1.0f, 0.3f).Delay(delay).Ease(Ease::OutBack).OnComplete(this, [star] {
    star->setLocalScale(kOne);
  });
}

void StarElement::ShowUnplayed() {
  if (fullYellow) fullYellow->transform()->setLocalScale(kOne);
}

void StarsPanel::Describe(Type<StarsPanel>& type) {
  type.Field("_canvas", &StarsPanel::_canvas)
      .Field("starsFullEvent", &StarsPanel::starsFullEvent)
      .Field("starsEmptyEvent", &StarsPanel::starsEmptyEvent)
      .Field("starElements", &StarsPanel::starElements)
      .Field("canvasGroup", &StarsPanel::canvasGroup);
  type.Operation("OnGameManagerStarted", &StarsPanel::OnGameManagerStarted)
      .Operation("SHOW_STAR_PANEL_EVENT", &StarsPanel::SHOW_STAR_PANEL_EVENT)
      .Operation("HIDE_STAR_PANEL_EVENT", &StarsPanel::HIDE_STAR_PANEL_EVENT)
      .Operation("DO_FORCE_STAR_VALUE_EVENT", &StarsPanel::DO_FORCE_STAR_VALUE_EVENT)
      .Operation("DO_ADD_STARS_EVENT", &StarsPanel::DO_ADD_STARS_EVENT)
      .Operation("Add1HalfStar", &StarsPanel::Add1HalfStar)
      .Operation("Remove1HalfStar", &StarsPanel::Remove1HalfStar)
      .Operation("Show", &StarsPanel::Show)
      .Operation("Hide", &StarsPanel::Hide);
}

void StarsPanel::WhenCreated() {
  ResetCount();
  if (_canvas) _canvas->setEnabled(false);
  if (canvasGroup) canvasGroup->setAlpha(0);
}

void StarsPanel::ResetCount() {
  // With the stars full at the start, there are six halves to take away.
  count = FullAtStart() ? 6 : 0;
}

void StarsPanel::OnGameManagerStarted() {
  for (const Ref<StarElement>& star : starElements) {
    if (star) star->Init();
  }
  ResetCount();
}

void StarsPanel::SetShown(bool shown) {
  // Stops a `Hide` still under way, which would go on narrowing the panel after the scale is set
  // below.
  KillAnimations(transform());
  if (canvasGroup) canvasGroup->setAlpha(shown ? 1 : 0);
  if (_canvas) _canvas->setEnabled(shown);
  transform()->setLocalScale(shown ? kOne : kZero);
  for (const Ref<StarElement>& star : starElements) platform::SetShown(star, shown);
}

void StarsPanel::DO_ADD_STARS_EVENT(float valueToAdd) {
  KillAnimations(transform());
  AddStars(valueToAdd);
}

void StarsPanel::AddStars(float stars) {
  for (int i = HalvesIn(stars); i > 0; --i) Add1HalfStar();
}

void StarsPanel::RemoveStars(float stars) {
  for (int i = HalvesIn(stars); i > 0; --i) Remove1HalfStar();
}

void StarsPanel::DO_FORCE_STAR_VALUE_EVENT(float forcedValue) {
  KillAnimations(transform());
  // Counting afresh makes the value absolute instead of added. Where the stars start full,
  // `Add1HalfStar` does nothing, so this just puts the count back to six.
  ResetCount();
  AddStars(forcedValue);
}

void StarsPanel::Add1HalfStar() {
  if (FullAtStart()) return;
  // The fourth half finds `before` at 3, so star 1, the second, is given 2 and becomes full. The
  // count may run on past six, but the sixth half alone raises the full event.
  const int before = count++;
  if (before >= 6) return;
  // Half stars go left to right: each star takes two.
  const size_t star = static_cast<size_t>(before / 2);
  if (star < starElements.size() && starElements[star]) starElements[star]->SetValue(before % 2 == 0 ? 1 : 2);
  if (before == 5 && starsFullEvent) starsFullEvent->Raise();
}

void StarsPanel::Remove1HalfStar() {
  if (!FullAtStart()) return;
  // Halves go from the right: starting at six, the first call gives 5 and leaves star 2 half full,
  // and the next gives 4 and empties it. Calls past zero are ignored.
  const int after = --count;
  if (after < 0 || after > 5) return;
  const size_t star = static_cast<size_t>(after / 2);
  if (star < starElements.size() && starElements[star]) starElements[star]->SetValue(after % 2);
  if (after == 0 && starsEmptyEvent) starsEmptyEvent->Raise();
}

void StarsPanel::Show() {
  if (_canvas) _canvas->setEnabled(true);
  for (size_t i = 0; i < starElements.size(); ++i) {
    // The stars start to grow 0, 0.15 and 0.3 seconds in.
    if (starElements[i]) starElements[i]->Show(0.15f * static_cast<float>(i));
  }
  if (canvasGroup) canvasGroup->setAlpha(1);
  KillAnimations(transform());
  const Ref<GlobalVector3> scale = Settings() ? Settings()->scale : Ref<GlobalVector3>();
  transform()->setLocalScale(scale ? scale->value : kOne);
}

void StarsPanel::Hide() {
  KillAnimations(transform());
  // The width closes over a second before anything is switched off, so the panel is seen going.
  AnimateScaleX(transform(), 0.0f, 1.0f).OnComplete(this, [this] {
    if (canvasGroup) canvasGroup->setAlpha(0);
    transform()->setLocalScale(kZero);
    for (const Ref<StarElement>& star : starElements) platform::SetShown(star, false);
    if (_canvas) _canvas->setEnabled(false);
  });
}

}  // namespace zeppit
