#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/runtime.h"

namespace platform {
class CanvasGroup;
class Image;
class Sprite;
class Text;
}  // namespace platform

namespace zeppit {

/// The flags of a sprite sheet by country: `countries[i]` is the two-letter code of the sprite named `stringList[i]`.
class FlagsSO : public Asset {
 public:
  static void Describe(Type<FlagsSO>& type);

  /// Reads the codes from the sheet's description, where each flag is "flag-" and its code, and the names of the
  /// sprites.
  void ParseFlagList();
  /// The name of the country's flag; a random flag's for a code it does not know.
  std::string GetFlagFromCountry(const std::string& country) const;

  std::string textFile;
  std::vector<std::shared_ptr<Sprite>> spriteList;
  std::vector<std::string> stringList;
  std::vector<std::string> countries;
};

/// A name tag over something in the world: its flag and nickname, and an energy bar that impacts wear down.
class FlagAndNicknameInGame : public Component {
 public:
  static void Describe(Type<FlagAndNicknameInGame>& type);

  /// A random nickname and country, most often one of the largest.
  FlagAndNicknameInGame* INIT(Transform* followed);
  void DOStart(float energyToAdd);
  int energy() const { return _energy; }
  void setEnergy(int value);
  void UpdateTotalEnergy(float energyToAdd);
  void SetFillImageColor(Color color);
  void GameHasStarted(bool isStarted);
  void OnImpact(int impactEnergy);
  /// Keeps the tag over its object on the screen.
  void ONUpdate(bool started);

  std::string nickname;
  std::string country;
  int totalEnergy = 0;
  bool isPlayer = false;

 private:
  void WhenCreated() override;

  Ref<FlagsSO> _flags;
  Ref<Image> imageFlag;
  Ref<Text> nicknameText;
  Ref<Text> nicknameText_MASK;
  Ref<Transform> target;
  Ref<RectTransform> container;
  Ref<Image> fillImage;
  Ref<SceneObject> flagNicknameGO;
  Ref<CanvasGroup> cg;
  Ref<Text> textMyEnergy;
  Ref<Text> textImpact;
  int _energy = 0;
  Tween _fill;
};

/// A flag that turns and grows into view once.
class Flag : public Component {
 public:
  static void Describe(Type<Flag>& type);
  void SHOW();

 private:
  void WhenCreated() override;

  float rotationHidded = 0;   ///< Degrees.
  float rotationShowned = 0;  ///< Degrees.
  Ref<Transform> transformToAnimate;
  bool isShowned = false;
};

}  // namespace zeppit
