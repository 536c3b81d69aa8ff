/*
 * Sets up the camera rig at the start of a scene and plays the zoom that marks an upgrade. Level
 * ends and upgrades arrive through the described operations: the first go to OnSuccess or
 * OnGameOver, the second starts a routine that ends by raising OnAnimCamUpgradeUICompleted. The
 * derived rig records itself as the instance and places its camera from the flags before the first
 * frame.
 */
#include "framework/game/main_camera_parent.h"

#include "framework/events/channels.h"
#include "framework/facades/lh_frumo_settings.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/game/hooks.h"
#include "platform/animation/animate.h"
#include "platform/canvas/pointer.h"
#include "platform/input/touch.h"

namespace zeppit {
namespace {

Vector3 CameraPlace() {
  constexpr float kNear = -30.0f;
  constexpr float kFar = -33.0f;
  // This height counts only when exactly one of inversion and unzoomed is on. Unzoomed alone,
  // without the saga map, gives (0, -0.55, -33), and neither gives (0, 0, -30).
  const float height = Flags::SAGA_MAP() ? 0.0f : -0.55f;
  if (Flags::INVERSION()) return Flags::CAMERA_UNZOOMED() ? Vector3{0, -1.2125f, kFar} : Vector3{0, height, kNear};
  return Flags::CAMERA_UNZOOMED() ? Vector3{0, height, kFar} : Vector3{0, 0, kNear};
}

void SetTouchesEnabled(bool enabled) {
  Touch::setEnabled(enabled);
  CanvasInput::setEnabled(enabled);
}

}  // namespace

REGISTER_TYPE(IMainCameraParent);
REGISTER_TYPE(MainCameraParent);

void IMainCameraParent::Describe(Type<IMainCameraParent>& type) {
  type.Base<LHBehaviour>();
  type.Field("light", &IMainCameraParent::light)
      .Field("postEffect", &IMainCameraParent::postEffect)
      .Field("mainCamera", &IMainCameraParent::mainCamera)
      .Field("defaultScale", &IMainCameraParent::defaultScale)
      .Field("OnAnimCamUpgradeUICompleted", &IMainCameraParent::OnAnimCamUpgradeUICompleted);
  type.Operation("OnLevelCompleted", &IMainCameraParent::OnLevelCompleted)
      .Operation("OnUpgradeCompetence", &IMainCameraParent::OnUpgradeCompetence);
}

void IMainCameraParent::WhenCreated() { DOEnableDepthBufferOnCamera(); }

void IMainCameraParent::DOEnableDepthBufferOnCamera() {
  mainCamera->depthTexture = LHFrumoSettings::instance()->enableDepthBuffer_Android;
}

void IMainCameraParent::OnLevelCompleted(int level, bool isSucces, int score) { isSucces ? OnSuccess() : OnGameOver(); }

void IMainCameraParent::OnUpgradeCompetence(const std::string& competenceUpgraded) { StartRoutine(ZoomForUpgrade()); }

Routine IMainCameraParent::ZoomForUpgrade() {
  {
    // The switches outlive the scene, so they are put back even if the rig goes first.
    SetTouchesEnabled(false);
    const Finally enableTouches([] { SetTouchesEnabled(true); });
    {
      hooks().setMenuCanvasEnabled(false);
      const Finally showMenus([] { hooks().setMenuCanvasEnabled(true); });
      // Both steps are relative, so the rig ends at the scale it began with: 1.2 goes to 0.7 and
      // back to 1.2.
      co_await AnimateScale(transform(), -0.5f, 1.0f).Relative();
      co_await AnimateScale(transform(), 0.5f, 1.0f).Relative();
    }
    co_await RealSeconds(0.1f);
  }
  // Raised outside the block, so listeners find touches and menus on again.
  OnAnimCamUpgradeUICompleted->Raise();
}

// Replaces the base's version, so the depth setting is not applied to this rig.
void MainCameraParent::WhenCreated() { instance = this; }

Routine MainCameraParent::BeforeFirstFrame() {
  if (Flags::INVERSION()) transform()->RotateLocal({0, 0, 180});
  mainCamera->transform()->setLocalPosition(CameraPlace());
  co_return;
}

}  // namespace zeppit
