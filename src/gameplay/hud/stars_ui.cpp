/*
 * Keeps a rating that starts with every star held and loses stars once the steps are spent. The
 * row owns the step count and the number of held stars, and passes both on to the single stars,
 * which animate their own gain or loss. Init() must run before steps are removed, since it
 * collects the stars from the children. A win enlarges the row, spreads the stars still held and
 * sets off their particles.
 */
#include "gameplay/hud/stars_ui.h"

#include <algorithm>
#include <string>

#include "framework/utilities/haptic_helper.h"
#include "platform/animation/animate.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/render/effects/particle_system.h"
#include "platform/render/label.h"

namespace zeppit {
namespace {

/// Where the row rests during play, and where it settles to show the win.
constexpr Vector2 kRowInPlay{0, -145};
constexpr Vector2 kRowAtWin{0, -220};
constexpr float kWinSeconds = 0.25f;

/// The stars' places at the win, by how many are held.
std::vector<Vector2> SpreadFor(int held) {
  switch (held) {
    case 1:
      return {{0, 0}};
    case 2:
      return {{50, 0}, {-50, 0}};
    case 3:
      return {{100, 0}, {0, 0}, {-100, 0}};
    // Without places for a count, OnLevelCompleted() still moves and enlarges the row, but no star
    // is spread or bursts.
    default:
      return {};
  }
}

}  // namespace

REGISTER_TYPE(StarUI);
REGISTER_TYPE(StarsUI);

void StarUI::Describe(Type<StarUI>& type) {
  type.Base<LHBehaviour>()
      .Field("star", &StarUI::star)
      .Field("canvasGroup", &StarUI::canvasGroup)
      .Field("text", &StarUI::text)
      .Field("particle", &StarUI::particle)
      .Field("active", &StarUI::active);
}

void StarUI::UpdateText(int nbSteps) {
  if (text) text->setText(std::to_string(nbSteps));
}

void StarUI::HideText() {
  if (text) text->object()->SetActive(false);
}

void StarUI::ShowText() {
  if (text) text->object()->SetActive(true);
}

void StarUI::HideParticle() {
  if (particle) particle->object()->SetActive(false);
}

void StarUI::ShowParticle() {
  if (particle) particle->object()->SetActive(true);
}

void StarUI::BumpAnimation() {
  if (!star) return;
  star->transform()->setLocalScale(Vector3(1));
  // The two yoyo passes grow the picture to 1.25 and bring it back to 1, which is why the scale is
  // set to 1 first.
  AnimateScale(star->transform(), 1.25f, 0.1f).Ease(Ease::OutQuad).Yoyo(2);
}

void StarUI::UpdateStar(bool activate, bool animate, bool hideText) {
  // Stops a gain, loss or bump still running, so that it cannot work against the one started
  // below.
  if (star) KillAnimations(star->transform());
  if (canvasGroup) KillAnimations(canvasGroup);
  if (hideText) {
    HideText();
  } else {
    ShowText();
  }
  // The label is settled before this return on purpose. When three stars become two, the second
  // star stays held but must now show the count.
  if (activate == active) return;
  if (activate) {
    Gain(animate);
  } else {
    Lose(animate);
  }
  active = activate;
}

void StarUI::Gain(bool animate) {
  // Undoes what Lose() leaves behind: alpha 0, a picture 100 units down and half its size.
  if (canvasGroup) canvasGroup->setAlpha(1);
  if (!star) return;
  Transform* picture = star->transform();
  picture->setLocalPosition(Vector3(0));
  if (animate) {
    picture->setLocalScale(Vector3(0));
    star->object()->SetActive(true);
    AnimateScale(picture, 1.0f, 0.5f).Ease(Ease::OutElastic);
    HapticHelper::MediumImpact();
  } else {
    picture->setLocalScale(Vector3(1));
    star->object()->SetActive(true);
  }
}

void StarUI::Lose(bool animate) {
  if (!star) return;
  if (!animate) {
    star->object()->SetActive(false);
    return;
  }
  Transform* picture = star->transform();
  AnimateLocalPositionY(picture, -100, 0.5f).Ease(Ease::InQuad);
  AnimateScale(picture, 0.5f, 0.5f).Ease(Ease::InQuad);
  // The callback runs half a second later, so it holds its own reference to the image and tests it
  // before use.
  const Ref<Image> image = star;
  const auto hide = [image] {
    if (image) image->object()->SetActive(false);
  };
  if (canvasGroup) {
    AnimateAlpha(canvasGroup, 0, 0.5f).Ease(Ease::InQuad).OnComplete(this, hide);
  } else {
    // With no canvas group there is no fade to wait for, so a timer of the same length hides the
    // picture once it has dropped.
    CallAfter(this, 0.5f, hide);
  }
  HapticHelper::MediumImpact();
}

void StarsUI::Describe(Type<StarsUI>& type) {
  type.Base<LHBehaviour>()
      .Field("nbActiveStars", &StarsUI::nbActiveStars)
      .Field("canvasGroup", &StarsUI::canvasGroup)
      .Field("starList", &StarsUI::starList)
      .Field("steps", &StarsUI::steps);
  type.Operation("Init", &StarsUI::Init)
      .Operation("RemoveStep", &StarsUI::RemoveStep)
      .Operation("UpdateStars", &StarsUI::UpdateStars)
      .Operation("OnLevelCompleted", &StarsUI::OnLevelCompleted)
      .Operation("ShowStarsUI", &StarsUI::ShowStarsUI)
      .Operation("HideStarsUI", &StarsUI::HideStarsUI);
}

void StarsUI::Init(int nbSteps) {
  transform()->setLocalScale(Vector3(1));
  if (const Ref<RectTransform> rect = rectTransform()) rect->setAnchoredPosition(kRowInPlay);
  steps = nbSteps;
  // Cleared first, so that a second Init() does not list the same stars twice.
  starList.clear();
  for (const Ref<StarUI>& star : GetAllInChildren<StarUI>(Inactive::Include)) starList.push_back(star);
  // Only a row of three is laid out here; any other number keeps the places it already has.
  if (starList.size() == 3) {
    const Vector2 places[] = {{50, 0}, {0, 0}, {-50, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
      if (const Ref<RectTransform> rect = starList[i]->rectTransform()) rect->setAnchoredPosition(places[i]);
    }
  }
  nbActiveStars = static_cast<int>(starList.size());
  for (std::size_t i = 0; i < starList.size(); ++i) {
    StarUI* star = starList[i];
    star->HideParticle();
    // The last star alone shows the count: of three, the labels of 0 and 1 are hidden and that of
    // 2 is visible.
    star->UpdateStar(true, false, i + 1 < starList.size());
    star->UpdateText(steps);
  }
}

void StarsUI::RemoveStep() {
  steps -= 1;
  for (const Ref<StarUI>& star : starList) {
    if (star) star->UpdateText(steps);
  }
  if (nbActiveStars < 1) return;
  if (const Ref<StarUI>& last = starList.at(nbActiveStars - 1)) last->BumpAnimation();
  // With 10 steps and three stars, the tenth call reaches 0 and costs nothing. The eleventh
  // reaches -1 and leaves two stars, and each further call takes one more until none is held.
  if (steps < 0) {
    nbActiveStars = std::max(0, nbActiveStars - 1);
    UpdateStars(true);
  }
}

void StarsUI::UpdateStars(bool animate) {
  for (std::size_t i = 0; i < starList.size(); ++i) {
    StarUI* star = starList[i];
    if (!star) continue;
    const int index = static_cast<int>(i);
    // Steps may be negative by now, but the label stops at 0.
    star->UpdateText(std::max(0, steps));
    // With two stars held, index 0 hides its label, index 1 shows the count and index 2 is taken
    // away.
    star->UpdateStar(index < nbActiveStars, animate, index < nbActiveStars - 1);
  }
}

void StarsUI::OnLevelCompleted(int level, bool success, int score) {
  if (!success || nbActiveStars <= 0) return;
  for (const Ref<StarUI>& star : starList) {
    if (star) star->HideText();
  }
  AnimateScale(transform(), 2.0f, kWinSeconds).Ease(Ease::InQuad);
  if (const Ref<RectTransform> rect = rectTransform()) {
    AnimateAnchoredPosition(rect, kRowAtWin, kWinSeconds).Ease(Ease::InQuad);
  }
  const std::vector<Vector2> spread = SpreadFor(nbActiveStars);
  // Held stars come first in the list, so the first entries of the spread belong to them. With two
  // held, star 0 goes to 50 and star 1 to -50.
  for (std::size_t i = 0; i < spread.size() && i < starList.size(); ++i) {
    const Ref<StarUI> star = starList[i];
    if (!star || !star->rectTransform()) continue;
    AnimateAnchoredPosition(star->rectTransform(), spread[i], kWinSeconds).Ease(Ease::InQuad).OnComplete(this, [star] {
      if (star) star->ShowParticle();
    });
  }
}

void StarsUI::ShowStarsUI(float fadeDuration) {
  if (canvasGroup) AnimateAlpha(canvasGroup, 1, fadeDuration);
}

void StarsUI::HideStarsUI(float fadeDuration) {
  for (const Ref<StarUI>& star : starList) {
    if (star) star->HideParticle();
  }
  if (canvasGroup) {
    // A fade begun by ShowStarsUI() would otherwise go on raising the alpha after it is set to 0.
    KillAnimations(canvasGroup);
    canvasGroup->setAlpha(0);
  }
}

}  // namespace zeppit
