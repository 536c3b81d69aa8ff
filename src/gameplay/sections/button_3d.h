// Buttons that balloons press, and the doors that they open.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/events/channels.h"
#include "platform/animation/tween.h"

namespace platform {
class Body2D;
class Material;
class Renderer;
}  // namespace platform

namespace zeppit {

class Level;

/// A plunger on a spring. Pushed far enough along its own −y, it stays down and raises its event.
class Button3D : public Component {
 public:
  static void Describe(Type<Button3D>& type);

  /// Its section has become the one being played.
  void ActivateButton();
  void DoLateUpdate(bool gameHasStarted);
  void UpdateSwitchMaterial(bool switchButton);

  int ButtonID = 0;
  bool active = true;

 private:
  void WhenCreated() override;
  void Press();

  /// Siblings of the plunger: its lowest place, its highest, and the height under which it is pressed.
  Ref<Transform> minPos;
  Ref<Transform> maxPos;
  Ref<Transform> switchPos;
  Ref<Transform> buttonGFX;
  Ref<Transform> button3D;
  Ref<Body2D> buttonRB;
  Ref<LHGameEventIntBool> button3DEvent;
  Ref<Renderer> renderer;
  std::shared_ptr<Material> buttonMaterial;
  std::shared_ptr<Material> buttonSwitchMaterial;
};

/// Opens once each of its buttons has been pressed while its section is played.
class Button3DDoor : public Component {
 public:
  static void Describe(Type<Button3DDoor>& type);

  void OnButtonPress(int id, bool open);
  /// Swings open whatever its buttons say: its section has been cleared, and a balloon still on its way up past it
  /// must not be shut in below it.
  void OpenForGood();

  bool opened = false;

 private:
  void WhenCreated() override;
  void WhenDisabled() override;
  void Open();

  /// Either leaf may be missing.
  Ref<Transform> leftDoor;
  Ref<Transform> rightDoor;
  Ref<Transform> leftOpenPos;
  Ref<Transform> rightOpenPos;
  /// Seconds: the wait, and how long the opening takes.
  float waitBeforeOpeningDoor = 0.0f;
  float speed = 1.0f;
  /// Unless 0, it turns to this angle instead of sliding its leaves.
  float rotationAngle = 0.0f;
  std::vector<int> doorID;
  std::map<int, bool> dicoIDS;
  Ref<Level> _level;
  Tween leftDoorAnimation;
  Tween rightDoorAnimation;
  Tween rotationAnimation;
};

}  // namespace zeppit
