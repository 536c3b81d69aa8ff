#pragma once

#include <memory>
#include <string>

#include "platform/runtime.h"

namespace platform {
class Material;
class Sprite;
}  // namespace platform

namespace zeppit {

/// A booster: its charges, which are saved, and its effect.
class GenericBoosterConfig : public Asset {
 public:
  static void Describe(Type<GenericBoosterConfig>& type);

  /// The charges left; a new player has three.
  int Count() const;
  void setCount(int count);
  /// Whether the player has seen it unlocked.
  bool HasShownTuto() const;
  void setHasShownTuto(bool shown);
  /// Whether the current level offers it.
  bool Available() const;
  /// Back to three charges and unseen, without telling anyone.
  void ClearSave();

  virtual bool CanUse() const { return Count() > 0; }
  /// Spends a charge if there is one, and starts the effect in any case.
  void Use();

  /// "FREEZE", "SHRINK" or "STEEL".
  std::string ID;
  /// Terms: its name, and what it does.
  std::string Text;
  std::string Desc;
  std::shared_ptr<Sprite> Icon;
  int LevelIndexRequiredToDisplay = 0;
  /// The effect is running or pending, which lasts across scenes.
  bool InUse = false;
  Signal<> OnCountChanged;
  Signal<> OnTutorialShown;

 protected:
  virtual void DoUseEffect() {}

 private:
  std::string CountKey() const { return "RaveloBoosterCount" + ID; }
  std::string TutoKey() const { return "RaveloBoosterTuto" + ID; }
};

/// Stops the section's enemies until the next balloon is released.
class FreezeBoosterConfig : public GenericBoosterConfig {
 public:
  void End();

 private:
  void DoUseEffect() override;
};

/// Halves the balloons in play.
class ShrinkBoosterConfig : public GenericBoosterConfig {
 public:
  bool CanUse() const override;

 private:
  void DoUseEffect() override;
  Routine CoolDown();
};

/// Makes the next balloon proof against enemies and saws. The balloon controller clears `InUse` as it spawns that one.
class SteelBoosterConfig : public GenericBoosterConfig {
 public:
  static void Describe(Type<SteelBoosterConfig>& type);

  std::shared_ptr<Material> BalloonMat;

 private:
  void DoUseEffect() override;
};

}  // namespace zeppit
