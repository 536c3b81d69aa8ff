/*
 * Keeps two coin displays in step with their sources. The wallet counter redraws when
 * CurrencyManager raises its events, while the level counter asks the hooks every frame and
 * compares the answer with the last one. Both take their icon from the wallet.
 */
#include "framework/wallet/coin_counters.h"

#include "framework/game/hooks.h"
#include "platform/animation/animator.h"
#include "platform/canvas/image.h"
#include "platform/math/text.h"
#include "platform/render/label.h"

namespace zeppit {
namespace {

void Celebrate(Animator* animation) {
  if (animation) animation->Play("Added");
}

void ShowCoin(Image* icon) {
  const Ref<CurrencyManager> wallet = CurrencyManager::Instance();
  if (icon && wallet && wallet->Icon) icon->setSprite(wallet->Icon);
}

}  // namespace

REGISTER_TYPE(CurrencyCounter);
REGISTER_TYPE(EarnedCounter);

void CurrencyCounter::Describe(Type<CurrencyCounter>& type) {
  type.Field("icon", &CurrencyCounter::icon)
      .Field("amount", &CurrencyCounter::amount)
      .Field("animation", &CurrencyCounter::animation);
}

Routine CurrencyCounter::BeforeFirstFrame() {
  // Must be set before Display, which reads the balance through it, so the wallet has to exist by
  // the first frame.
  currencyManager = CurrencyManager::Instance();
  currencyManager->OnValueChanged.Subscribe(this, &CurrencyCounter::Display);
  currencyManager->OnAdd.Subscribe(this, &CurrencyCounter::OnCurrencyAdded);
  // Shows the starting balance without waiting for a change event.
  Display();
  co_return;
}

void CurrencyCounter::OnCurrencyAdded() { Celebrate(animation); }

void CurrencyCounter::Display() {
  if (amount) amount->setText(std::to_string(currencyManager->ShownCoins()));
  ShowCoin(icon);
}

void EarnedCounter::Describe(Type<EarnedCounter>& type) {
  type.Field("icon", &EarnedCounter::icon)
      .Field("amount", &EarnedCounter::amount)
      .Field("animation", &EarnedCounter::animation);
}

Routine EarnedCounter::BeforeFirstFrame() {
  ShowCoin(icon);
  // Starting from the current figure keeps coins already earned from playing the animation.
  _currentValue = hooks().coinsEarned().value_or(0);
  if (amount) amount->setText(std::to_string(_currentValue));
  co_return;
}

void EarnedCounter::EachFrame() {
  // With no answer the last value stands, so nothing changes.
  const int earned = hooks().coinsEarned().value_or(_currentValue);
  if (earned == _currentValue) return;
  // Only a rise is celebrated: going from 5 to 0 updates the text alone.
  if (earned > _currentValue) OnCurrencyAdded();
  _currentValue = earned;
  if (amount && ParseInt(amount->text()).value_or(0) != earned) amount->setText(std::to_string(earned));
}

void EarnedCounter::OnCurrencyAdded() { Celebrate(animation); }

}  // namespace zeppit
