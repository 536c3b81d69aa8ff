#pragma once

#include <string>

#include "framework/base/lh_behaviour.h"

namespace platform {
class Label;
}

namespace zeppit {

/// A score that pops up, floats a little higher and fades: in the world with `textWorld`, or on a canvas with `text`.
class TextScoreInGame : public LHBehaviour {
 public:
  static void Describe(Type<TextScoreInGame>& type);

  /// Pops it up and lets it float away.
  void OnSpawned();
  /// Puts its labels back under the pool manager, whole and still.
  void OnDespawned();
  /// Writes both labels; gives the object of the one that it has, the world's first.
  Ref<SceneObject> SetText(const std::string& shown);
  void SetColorScore();
  void SetColorPerfectText();
  /// In the world for the world's label, otherwise the canvas label's anchored position.
  Vector3 position() const;
  void setPosition(Vector3 position);

  Ref<Label> textWorld;
  Ref<Label> text;
  Color colorScore{1, 1, 1, 1};
  Color colorPerfectText{1, 1, 1, 1};

 private:
  void FloatInWorld();
  void FloatOnCanvas();
  void AskToBeDespawned();
};

}  // namespace zeppit
