#pragma once

#include "platform/runtime.h"
#include "ui/progression/grid_top_left_element.h"

namespace zeppit {

/// Opens the publisher's privacy settings.
class ButtonGDPR : public GridTopLeftElement {
 public:
  static void Describe(Type<ButtonGDPR>& type);

  void OnClicked();
};

/// Shows the privacy button where the privacy rules apply.
class GDPRHandler : public Component {
 public:
  static void Describe(Type<GDPRHandler>& type);

  void OnGameManagerHasStarted();

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;

  Ref<SceneObject> buttonGDPR;
};

}  // namespace zeppit
