#pragma once

#include "framework/base/lh_behaviour.h"

namespace zeppit {

/// A tester's button that fills the wallet.
class ButtonGive1000Coins : public LHBehaviour {
 public:
  static void Describe(Type<ButtonGive1000Coins>& type);
  void OnClickedButtonGive1000Coins();
};

}  // namespace zeppit
