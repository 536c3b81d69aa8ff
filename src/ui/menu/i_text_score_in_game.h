#pragma once

#include "framework/pools/pooled_behaviour.h"
#include "platform/canvas/text.h"

namespace zeppit {

/// A pooled "+N" that floats up and fades.
class ITextScoreInGame : public PooledBehaviour {
 public:
  static void Describe(Type<ITextScoreInGame>& type);

  /// Shows `s` a little below a world position, and sets it going.
  Ref<ITextScoreInGame> INIT(const std::string& s, Vector3 position);
  void DOEnable();
  void SetColorScore() { text->setColor(colorScore); }
  void SetColorPerfectText() { text->setColor(colorPerfectText); }

  Ref<Text> text;

 private:
  void WhenDisabled() override;

  /// It lives on the canvas and not in the world.
  bool isUI = false;
  Color colorScore = kWhite;
  Color colorPerfectText = kWhite;
};

}  // namespace zeppit
