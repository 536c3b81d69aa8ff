/*
 * Builds a half circle of weighted segments, swings an arrow over it and turns the arrow's angle
 * into a coefficient. BuildPie derives the segments' shares and end angles when the wheel is
 * created; enabling it with a reward manager present starts the swing, and each step stores
 * arrowAngle, turns the arrow and rewrites the offer on the button. OnClick reads that same stored
 * angle, so the text and the payout come from one lookup. The segment lists run to the length of
 * ratios, while colours and coefficients repeat when shorter.
 */
#include "ui/rewards/ui_claim_wheel.h"

#include <numeric>

#include "framework/utilities/lh_localization_manager.h"
#include "platform/animation/animate.h"
#include "platform/canvas/shapes.h"
#include "platform/render/label.h"
#include "ui/rewards/reward_manager.h"
#include "ui/rewards/ui_button_claim.h"

namespace zeppit {
namespace {

constexpr const char* kCoin = "<sprite name=\"CoinUI\">";

}  // namespace

REGISTER_TYPE(UIClaimWheel);

void UIClaimWheel::Describe(Type<UIClaimWheel>& type) {
  type.Field("buttonClaimXX", &UIClaimWheel::buttonClaimXX)
      .Field("buttonClaimX1", &UIClaimWheel::buttonClaimX1)
      .Field("pieParent", &UIClaimWheel::pieParent)
      .Field("arcPrefab", &UIClaimWheel::arcPrefab)
      .Field("colors", &UIClaimWheel::colors)
      .Field("ratios", &UIClaimWheel::ratios)
      .Field("textPrefab", &UIClaimWheel::textPrefab)
      .Field("textCoefs", &UIClaimWheel::textCoefs)
      .Field("prefix", &UIClaimWheel::prefix)
      .Field("suffix", &UIClaimWheel::suffix)
      .Field("textPos", &UIClaimWheel::textPos)
      .Field("arrowTransform", &UIClaimWheel::arrowTransform)
      .Field("bgToMove", &UIClaimWheel::bgToMove)
      .Field("txtNumberToMove", &UIClaimWheel::txtNumberToMove)
      .Field("txtCollectedToMove", &UIClaimWheel::txtCollectedToMove)
      .Field("wheelHeights", &UIClaimWheel::wheelHeights)
      .Field("defaultHeights", &UIClaimWheel::defaultHeights);
  type.Operation("BuildPie", &UIClaimWheel::BuildPie)
      .Operation("StopAllButtons", &UIClaimWheel::StopAllButtons)
      .Operation("OnClick", &UIClaimWheel::OnClick)
      .Operation("AnchPios", &UIClaimWheel::AnchPios);
}

// Destroys only the objects and leaves their entries in the lists; BuildPie resets those right
// after. An entry is null where a prefab was not set.
void UIClaimWheel::ClearPie() {
  for (const Ref<ArcShape>& arc : arcs) {
    if (arc) DestroyNow(arc->object());
  }
  for (const Ref<Label>& label : texts) {
    if (label) DestroyNow(label->object());
  }
}

void UIClaimWheel::BuildPie() {
  ClearPie();
  // One of everything for each segment, so that a short list of coefficients cannot be read past.
  const size_t count = ratios.size();
  realRatios.assign(count, 0);
  arcs.assign(count, {});
  texts.assign(count, {});
  angles.assign(count, 0);
  if (!pieParent) pieParent = transform();

  const float sum = std::accumulate(ratios.begin(), ratios.end(), 0.0f);
  float end = 0;  // degrees from the left
  for (size_t i = 0; i < count; ++i) {
    // With ratios 1, 2, 1 the shares are 0.25, 0.5, 0.25 and the end angles 45, 135, 180. A sum of
    // zero gives zero shares instead of a division by zero.
    realRatios[i] = sum > 0 ? ratios[i] / sum : 0;
    if (arcPrefab) {
      const Ref<ArcShape> arc = Instantiate(arcPrefab, pieParent);
      // Under everything else of the wheel, the arrow above all.
      arc->transform()->setSiblingIndex(static_cast<int>(i));
      arc->object()->SetActive(true);
      // The wheel is the upper half of the disc, from its left (a quarter turn before the top) to its right.
      arc->baseAngle = end / 360.0f - 0.25f;
      // A full circle is 1 here, so a share of the half disc takes half of it: 0.25 becomes 0.125,
      // or 45 degrees.
      arc->length = realRatios[i] * 0.5f;
      if (!colors.empty()) arc->setColor(colors[i % colors.size()]);
      arcs[i] = arc;
    }
    end += realRatios[i] * 180.0f;
    angles[i] = end;
  }

  for (size_t j = 0; j < count && textPrefab; ++j) {
    const Ref<Label> label = Instantiate(textPrefab, pieParent);
    label->transform()->setSiblingIndex(static_cast<int>(count + j));
    label->object()->SetActive(true);
    // Half of the segment's span back from its end. For the share of 0.5 ending at 135, 135 - 45
    // is 90, the top; theta is then -90 degrees, which puts the label at x 0 and y -125 + 125 = 0
    // with the default textPos.
    const float middle = angles[j] - realRatios[j] * 90.0f;
    const float theta = (middle - 180.0f) * kDegreesToRadians;
    label->transform()->setLocalPosition({textPos.x * std::cos(theta), textPos.y - textPos.x * std::sin(theta), 0});
    label->setText(textCoefs.empty() ? std::string()
                                     : prefix + std::to_string(textCoefs[j % textCoefs.size()]) + suffix);
    texts[j] = label;
  }
}

// The segment ends count from the left and the arrow's angle from the right, hence the 180 minus.
// With ends at 45, 135 and 180, an arrow at 180 gives 0 and falls in segment 0, one at 90 falls in
// segment 1. At 0 the value 180 is below no end, so the last segment is returned; an empty wheel
// gives -1.
int UIClaimWheel::GetBonusCoef(float angle) const {
  for (size_t i = 0; i < angles.size(); ++i) {
    if (180.0f - angle < angles[i]) return static_cast<int>(i);
  }
  return static_cast<int>(realRatios.size()) - 1;
}

std::optional<int> UIClaimWheel::CoefficientUnderArrow() const {
  if (textCoefs.empty() || angles.empty()) return std::nullopt;
  // The remainder matches the one BuildPie uses for the labels, so the coefficient read is the one
  // printed on the segment.
  const int segment = std::max(GetBonusCoef(arrowAngle), 0);
  return textCoefs[static_cast<size_t>(segment) % textCoefs.size()];
}

int UIClaimWheel::OnClick() {
  if (arrowTransform) KillAnimations(arrowTransform);
  return CoefficientUnderArrow().value_or(1);
}

// Passing false leaves the arrow swinging, as the claim box does when the player declines.
void UIClaimWheel::StopAllButtons(bool stopArrow) {
  if (stopArrow && arrowTransform) KillAnimations(arrowTransform);
  if (buttonClaimXX) buttonClaimXX->setEnabled(false);
  if (buttonClaimX1) buttonClaimX1->setEnabled(false);
}

void UIClaimWheel::WhenEnabled() {
  const Ref<RewardManager> manager = RewardManager::instance();
  if (!manager) return;
  MoveToWheenPosition();
  if (buttonClaimX1 && buttonClaimX1->text) {
    buttonClaimX1->text->setText(fmt::format("+{}  {}", manager->coinsEarned(), kCoin));
  }
  Swing();
}

Routine UIClaimWheel::BeforeFirstFrame() {
  MoveToWheenPosition();
  co_return;
}

void UIClaimWheel::WhenDisabled() {
  MoveToDefaultValue();
  if (arrowTransform) KillAnimations(arrowTransform);
}

void UIClaimWheel::Swing() {
  if (!arrowTransform) return;
  KillAnimations(arrowTransform);
  arrowAngle = 180;
  RectTransform* arrow = arrowTransform;
  const auto turn = [this, arrow](float angle) {
    arrowAngle = angle;
    arrow->setLocalEulerAngles({0, 0, angle});
    if (const Ref<RewardManager> manager = RewardManager::instance()) ShowOffer(manager->coinsEarned());
  };
  turn(180);
  // One sweep from 180 to 0 takes 0.75 seconds and Yoyo plays it back, endlessly, so WhenDisabled
  // has to kill it.
  Animate(arrow, [this] { return arrowAngle; }, turn, 0.0f, 0.75f).Ease(Ease::InSine).Loops(kForever, Looping::Yoyo);
}

// Runs at each step of the swing while there is a reward manager, so the offer follows the arrow;
// 20 coins and a coefficient of 3 show 60.
void UIClaimWheel::ShowOffer(int coins) {
  const std::optional<int> coefficient = CoefficientUnderArrow();
  if (!coefficient || !buttonClaimXX) return;
  if (buttonClaimXX->text) {
    TextFormat format = buttonClaimXX->text->format();
    format.wrap = false;
    buttonClaimXX->text->setFormat(format);
    buttonClaimXX->text->setText(fmt::format("{}<size=+10> {}{}{}</size>", LHLocalizationManager::Translate("CLAIM"),
                                             prefix, *coefficient, suffix));
  }
  if (buttonClaimXX->textCoin) buttonClaimXX->textCoin->setText(fmt::format("{}   <sprite=0>", coins * *coefficient));
}

void UIClaimWheel::MoveTo(Vector3 heights) {
  const Ref<RectTransform> moved[] = {bgToMove, txtNumberToMove, txtCollectedToMove};
  for (int i = 0; i < 3; ++i) {
    if (!moved[i]) continue;
    moved[i]->object()->SetActive(false);
    moved[i]->setAnchoredPosition({moved[i]->anchoredPosition().x, heights[i]});
  }
}

void UIClaimWheel::MoveToWheenPosition() { MoveTo(wheelHeights); }

void UIClaimWheel::MoveToDefaultValue() { MoveTo(defaultHeights); }

void UIClaimWheel::AnchPios() const {
  const std::pair<const char*, Ref<RectTransform>> moved[] = {{"bgToMove = ", bgToMove},
                                                              {"txtNumberToMove = ", txtNumberToMove},
                                                              {"txtCollectedToMove = ", txtCollectedToMove}};
  for (const auto& [label, rect] : moved) {
    if (rect) Log::Info("{}({}, {})", label, rect->anchoredPosition().x, rect->anchoredPosition().y);
  }
}

}  // namespace zeppit
