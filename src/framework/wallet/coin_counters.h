#pragma once

#include "framework/wallet/currency_manager.h"

namespace platform {
class Animator;
class Image;
class Label;
}  // namespace platform

namespace zeppit {

/// Shows the wallet's balance, and plays its animator's state "Added" when coins come in. Each reference is optional.
class CurrencyCounter : public Component {
 public:
  static void Describe(Type<CurrencyCounter>& type);
  virtual void OnCurrencyAdded();
  virtual void Display();

  Ref<Image> icon;
  Ref<Label> amount;
  Ref<Animator> animation;

 protected:
  Routine BeforeFirstFrame() override;

  Ref<CurrencyManager> currencyManager;
};

/// The same for the coins earned in this level.
class EarnedCounter : public Component {
 public:
  static void Describe(Type<EarnedCounter>& type);
  virtual void OnCurrencyAdded();

  Ref<Image> icon;
  Ref<Label> amount;
  Ref<Animator> animation;

 protected:
  Routine BeforeFirstFrame() override;
  void EachFrame() override;

 private:
  int _currentValue = 0;
};

}  // namespace zeppit
