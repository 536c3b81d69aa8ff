#pragma once

#include <vector>

#include "framework/base/so_singleton.h"

namespace zeppit {

/// The start-up object: initialises the settings assets, gives the publisher's SDK a moment to report, has the cohort
/// applied, and then releases the menu scene.
class SO : public Component {
 public:
  static void Describe(Type<SO>& type);

  void OnABTestHandlerInitialized();

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;
  Routine Initialise();
  void InitSOS();
  Routine WaitForPublisher();
  void OnInitFinishedEvent_();

  std::vector<Ref<SOSSingletonBase>> listSosingleton;
  bool RaveloFrumoInitFinished = false;
};

}  // namespace zeppit
