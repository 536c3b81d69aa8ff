/*
 * Shows the saved best score in a container that game events switch on and off.
 */
#pragma once

#include "framework/values/global_values.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"

namespace zeppit {

/// The best score under its crown.
class UITextBestScore : public Component {
 public:
  static void Describe(Type<UITextBestScore>& type);

  void OnGameManagerStarted();
  void OnLevelCompleted(int level, bool isSuccess, int score);
  void OnGameStarted(bool isStarted);

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;

  // Switched as a whole; the text and the crown also have active states of their own.
  Ref<SceneObject> container;
  Ref<Text> textBestScore;
  Ref<Image> imageCrown;
  // Read once, at creation: when off, the whole object is destroyed.
  Ref<GlobalBool> displayTextScore;
};

}  // namespace zeppit
