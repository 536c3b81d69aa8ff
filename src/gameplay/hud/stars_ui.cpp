#include "gameplay/hud/stars_ui.h"

#include "framework/utilities/haptic_helper.h"
#include "platform/animation/animate.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/render/effects/particle_system.h"
#include "platform/render/label.h"

namespace zeppit {
namespace {

constexpr float kStarSeconds = 0.5f;
constexpr float kWinSeconds = 0.25f;
constexpr Vector2 kRowAtRest{0, -145};
constexpr Vector2 kRowAtWin{0, -220};

/// Where the stars still held end up at a win, by how many there are.
std::vector<Vector2> WinPlaces(int held) {
  switch (held) {
    case 1:
      return {{0, 0}};
    case 2:
      return {{50, 0}, {-50, 0}};
    case 3:
      return {{100, 0}, {0, 0}, {-100, 0}};
    default:
      return {};
  }
}

}  // namespace

REGISTER_TYPE(StarUI);
REGISTER_TYPE(StarsUI);

void StarUI::Describe(Type<StarUI>& type) {
  type.Base<LHBehaviour>();
  type.Field("star", &StarUI::star)
      .Field("canvasGroup", &StarUI::canvasGroup)
      .Field("text", &StarUI::text)
      .Field("particle", &StarUI::particle);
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
  star->transform()->setLocalScale(kOne);
  AnimateScale(star->transform(), 1.25f, 0.1f).Ease(Ease::OutQuad).Yoyo(2);
}

void StarUI::UpdateStar(bool activate, bool animate, bool hideText) {
  if (star) KillAnimations(star->transform());
  if (canvasGroup) KillAnimations(canvasGroup);
  hideText ? HideText() : ShowText();
  if (activate == active) return;
  activate ? Gain(animate) : Lose(animate);
  active = activate;
}

void StarUI::Gain(bool animate) {
  if (canvasGroup) canvasGroup->setAlpha(1);
  if (!star) return;
  Transform* picture = star->transform();
  picture->setLocalPosition(kZero);
  star->object()->SetActive(true);
  if (!animate) {
    picture->setLocalScale(kOne);
    return;
  }
  picture->setLocalScale(kZero);
  AnimateScale(picture, 1.0f, kStarSeconds).Ease(Ease::OutElastic);
  HapticHelper::MediumImpact();
}

void StarUI::Lose(bool animate) {
  if (!star) return;
  if (!animate) {
    star->object()->SetActive(false);
    return;
  }
  // The star drops, shrinks and fades, and goes once it is clear.
  Transform* picture = star->transform();
  AnimateLocalPositionY(picture, -100.0f, kStarSeconds).Ease(Ease::InQuad);
  AnimateScale(picture, 0.5f, kStarSeconds).Ease(Ease::InQuad);
  if (canvasGroup) {
    AnimateAlpha(canvasGroup, 0.0f, kStarSeconds).Ease(Ease::InQuad).OnComplete(this, [this] {
      if (star) star->object()->SetActive(false);
    });
  } else {
    star->object()->SetActive(false);
  }
  HapticHelper::MediumImpact();
}

void StarsUI::Describe(Type<StarsUI>& type) {
  type.Base<LHBehaviour>();
  type.Field("canvasGroup", &StarsUI::canvasGroup).Field("steps", &StarsUI::steps);
  type.Operation("Init", &StarsUI::Init)
      .Operation("RemoveStep", &StarsUI::RemoveStep)
      .Operation("OnLevelCompleted", &StarsUI::OnLevelCompleted)
      .Operation("ShowStarsUI", &StarsUI::ShowStarsUI)
      .Operation("HideStarsUI", &StarsUI::HideStarsUI);
}

void StarsUI::Init(int nbSteps) {
  if (const Ref<RectTransform> row = rectTransform()) {
    row->setLocalScale(kOne);
    row->setAnchoredPosition(kRowAtRest);
  }
  steps = nbSteps;
  starList.clear();
  for (const Ref<StarUI>& star : GetAllInChildren<StarUI>(Inactive::Include)) starList.push_back(star);
  if (starList.size() == 3) {
    const Vector2 places[] = {{50, 0}, {0, 0}, {-50, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
      if (const Ref<RectTransform> place = starList[i]->rectTransform()) place->setAnchoredPosition(places[i]);
    }
  }
  nbActiveStars = static_cast<int>(starList.size());
  for (int i = 0; i < nbActiveStars; ++i) {
    StarUI& star = *starList[static_cast<std::size_t>(i)];
    star.HideParticle();
    star.UpdateStar(true, false, i < nbActiveStars - 1);
    star.UpdateText(steps);
  }
}

void StarsUI::RemoveStep() {
  --steps;
  for (const Ref<StarUI>& star : starList) star->UpdateText(steps);
  if (nbActiveStars < 1) return;
  starList[static_cast<std::size_t>(nbActiveStars - 1)]->BumpAnimation();
  if (steps >= 0) return;
  nbActiveStars = std::max(0, nbActiveStars - 1);
  UpdateStars(true);
}

void StarsUI::UpdateStars(bool animate) {
  for (int i = 0; i < static_cast<int>(starList.size()); ++i) {
    StarUI& star = *starList[static_cast<std::size_t>(i)];
    star.UpdateText(std::max(0, steps));
    star.UpdateStar(i < nbActiveStars, animate, i < nbActiveStars - 1);
  }
}

void StarsUI::OnLevelCompleted(int level, bool success, int score) {
  if (!success || nbActiveStars <= 0) return;
  for (const Ref<StarUI>& star : starList) star->HideText();
  if (const Ref<RectTransform> row = rectTransform()) {
    AnimateScale(row, 2.0f, kWinSeconds).Ease(Ease::InQuad);
    AnimateAnchoredPosition(row, kRowAtWin, kWinSeconds).Ease(Ease::InQuad);
  }
  const std::vector<Vector2> places = WinPlaces(nbActiveStars);
  for (std::size_t i = 0; i < places.size() && i < starList.size(); ++i) {
    const Ref<StarUI> star = starList[i];
    const Ref<RectTransform> place = star->rectTransform();
    if (!place) continue;
    AnimateAnchoredPosition(place, places[i], kWinSeconds).Ease(Ease::InQuad).OnComplete(star, [star] {
      if (star) star->ShowParticle();
    });
  }
}

void StarsUI::ShowStarsUI(float fadeDuration) {
  if (canvasGroup) AnimateAlpha(canvasGroup, 1.0f, fadeDuration);
}

void StarsUI::HideStarsUI(float fadeDuration) {
  for (const Ref<StarUI>& star : starList) star->HideParticle();
  if (canvasGroup) canvasGroup->setAlpha(0);
}

}  // namespace zeppit
