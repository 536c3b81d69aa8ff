#include "ui/creative/creative_test_canvas.h"

#include <algorithm>

#include "framework/flags/lh_ab_tests.h"
#include "framework/game/current_level.h"
#include "framework/game/i_game_manager.h"
#include "framework/game/main_camera_parent.h"
#include "framework/utilities/s_util.h"
#include "framework/values/global_values.h"
#include "framework/values/preference_arrays.h"
#include "platform/animation/animate.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text_field.h"
#include "platform/canvas/toggle.h"
#include "platform/render/camera.h"
#include "platform/render/label.h"
#include "platform/sdk/debug_screen.h"
#include "platform/storage/preferences.h"
#include "ui/menu/canvas_background.h"

namespace zeppit {
namespace {

constexpr const char* kGreen = "00ff00";

struct SliderKey {
  Ref<Slider> CreativeTestCamera::* slider;
  const char* key;
};
constexpr SliderKey kSliderKeys[] = {
    {&CreativeTestCamera::cameraZoomSlider, "cameraZoomSlider"},
    {&CreativeTestCamera::cameraRotXSlider, "cameraRotXSlider"},
    {&CreativeTestCamera::cameraRotYSlider, "cameraRotYSlider"},
    {&CreativeTestCamera::cameraFOVSlider, "cameraFOVSlider"},
};

Ref<CanvasBackground> Background() { return FindComponent<CanvasBackground>(); }

std::string FieldText(const Ref<TextField>& field) { return field ? field->text() : std::string{}; }

void SetField(const Ref<TextField>& field, const std::string& text) {
  if (field) field->SetTextWithoutNotify(text);
}

}  // namespace

std::optional<Color> ParseCreativeColor(std::string_view text) {
  std::string bare(text);
  std::erase(bare, '#');
  if (bare.empty()) return std::nullopt;
  return ParseHtmlColor("#" + bare);
}

std::string CreativeColorText(Color color) {
  std::string text = ToHtmlRgb(color);
  std::erase(text, '#');
  return text;
}

REGISTER_TYPE(CreativeTestCamera);
REGISTER_TYPE(CreativeInputColor);
REGISTER_TYPE(CreativeTestCanvas);
REGISTER_TYPE(ButtonTestAppUARavelo);

void CreativeTestCamera::Describe(Type<CreativeTestCamera>& type) {
  type.Field("cameraZoomSlider", &CreativeTestCamera::cameraZoomSlider)
      .Field("cameraRotXSlider", &CreativeTestCamera::cameraRotXSlider)
      .Field("cameraRotYSlider", &CreativeTestCamera::cameraRotYSlider)
      .Field("cameraFOVSlider", &CreativeTestCamera::cameraFOVSlider)
      .Field("cameraZoom", &CreativeTestCamera::cameraZoom);
  type.Operation("ChangeCameraZoom", &CreativeTestCamera::ChangeCameraZoom)
      .Operation("ChangeCameraRotX", &CreativeTestCamera::ChangeCameraRotX)
      .Operation("ChangeCameraRotY", &CreativeTestCamera::ChangeCameraRotY)
      .Operation("ChangeCameraFOV", &CreativeTestCamera::ChangeCameraFOV)
      .Operation("Reset", &CreativeTestCamera::Reset);
}

void CreativeTestCamera::WhenCreated() { Init(); }

void CreativeTestCamera::Init() {
  const Ref<MainCameraParent> rig = MainCameraParent::instance;
  cameraParent = rig ? Ref<Transform>(rig->transform()) : Ref<Transform>{};
  if (cameraParent) {
    cameraZoomSaved = cameraParent->localScale();
    cameraRotationSaved = cameraParent->localEulerAngles();
    mainCamera = rig->mainCamera;
    currentCameraRotation = {0, 0, 0};
    if (mainCamera) cameraFOVSaved = mainCamera->fieldOfView;
  }
  ChangeCameraZoom(cameraZoom);
}

void CreativeTestCamera::CheckCameraParent() {
  if (cameraParent) return;
  const Ref<MainCameraParent> rig = MainCameraParent::instance;
  if (!rig || rig->transform()->childCount() == 0) return;
  cameraParent = rig->transform()->children().front();
  cameraZoomSaved = cameraParent->localScale();
  mainCamera = rig->mainCamera;
}

void CreativeTestCamera::ChangeCameraZoom(float value) {
  CheckCameraParent();
  cameraZoom = value;
  if (cameraParent) cameraParent->setLocalScale(cameraZoomSaved * (2 * value) * (2 * value));
}

void CreativeTestCamera::ApplyRotation() {
  CheckCameraParent();
  if (cameraParent) cameraParent->setLocalRotation(Euler(currentCameraRotation));
}

void CreativeTestCamera::ChangeCameraRotX(float value) {
  currentCameraRotation.x = cameraRotationSaved.x + (value - 0.5f) * 180;
  ApplyRotation();
}

void CreativeTestCamera::ChangeCameraRotY(float value) {
  currentCameraRotation.y = cameraRotationSaved.y + (value - 0.5f) * 180;
  ApplyRotation();
}

void CreativeTestCamera::ChangeCameraFOV(float value) {
  CheckCameraParent();
  if (mainCamera) mainCamera->fieldOfView = cameraFOVSaved + (value - 0.5f) * 100;
}

void CreativeTestCamera::Reset() {
  cameraZoom = 0.5f;
  for (const SliderKey& entry : kSliderKeys) {
    if (this->*entry.slider) (this->*entry.slider)->setValue(0.5f);
  }
  ChangeCameraZoom(0.5f);
  currentCameraRotation = {0, 0, 0};
}

void CreativeTestCamera::SaveChanges() {
  Preferences::SetFloat("cameraZoom", cameraZoom);
  for (const SliderKey& entry : kSliderKeys) {
    if (this->*entry.slider) Preferences::SetFloat(entry.key, (this->*entry.slider)->value());
  }
  PreferenceArrays::SetVector3("currentCameraRotation", currentCameraRotation);
}

void CreativeInputColor::Describe(Type<CreativeInputColor>& type) {
  type.Field("backgroundImage", &CreativeInputColor::backgroundImage)
      .Field("currentColor", &CreativeInputColor::currentColor);
  type.Operation("UpdateColor", &CreativeInputColor::UpdateColor);
}

Routine CreativeInputColor::BeforeFirstFrame() {
  if (currentColor && !currentColor->text().empty()) UpdateColor(currentColor->text());
  co_return;
}

void CreativeInputColor::UpdateColor(const std::string& text) {
  const std::optional<Color> color = ParseCreativeColor(text);
  if (backgroundImage && color) backgroundImage->setColor(*color);
}

void CreativeTestCanvas::Describe(Type<CreativeTestCanvas>& type) {
  type.Base<LHBehaviour>();
  type.Field("creativeTestCamera", &CreativeTestCanvas::creativeTestCamera)
      .Field("textLevel", &CreativeTestCanvas::textLevel)
      .Field("topColorField", &CreativeTestCanvas::topColorField)
      .Field("bottomColorField", &CreativeTestCanvas::bottomColorField)
      .Field("fogColorField", &CreativeTestCanvas::fogColorField)
      .Field("overrideGradientColorsToggle", &CreativeTestCanvas::overrideGradientColorsToggle)
      .Field("hideFogToggle", &CreativeTestCanvas::hideFogToggle)
      .Field("_currentLevel", &CreativeTestCanvas::_currentLevel);
  type.Operation("Show", &CreativeTestCanvas::Show)
      .Operation("Exit", &CreativeTestCanvas::Exit)
      .Operation("ChangeTopColor", &CreativeTestCanvas::ChangeTopColor)
      .Operation("ChangeBottomColor", &CreativeTestCanvas::ChangeBottomColor)
      .Operation("ChangeFogColor", &CreativeTestCanvas::ChangeFogColor)
      .Operation("OverrideGradientColors", &CreativeTestCanvas::OverrideGradientColors)
      .Operation("HideFog", &CreativeTestCanvas::HideFog)
      .Operation("GreenScreen", &CreativeTestCanvas::GreenScreen)
      .Operation("Reset", &CreativeTestCanvas::Reset)
      .Operation("OnClickedPreviousLevel", &CreativeTestCanvas::OnClickedPreviousLevel)
      .Operation("OnClickedNextLevel", &CreativeTestCanvas::OnClickedNextLevel)
      .Operation("OnClickedApplyLevel", &CreativeTestCanvas::OnClickedApplyLevel)
      .Operation("ActiavteAllABTests", &CreativeTestCanvas::ActiavteAllABTests)
      .Operation("OnClickedRaveloFrumoDebug", &CreativeTestCanvas::OnClickedRaveloFrumoDebug)
      .Operation("OnClickedButtonHideUI", &CreativeTestCanvas::OnClickedButtonHideUI)
      .Operation("OnGameManagerStarted", &CreativeTestCanvas::OnGameManagerStarted);
}

void CreativeTestCanvas::WhenCreated() {
  if (Instance && Instance.get() != this) return;
  Instance = this;
  canvasGroup = GetInChildren<CanvasGroup>(Inactive::Include);
  KeepAlive(this);
  Show();
}

void CreativeTestCanvas::WhenEnabled() {
  if (Instance.get() != this) return;
  LoadAll();
  Init();
  currentLevel = _currentLevel ? _currentLevel->currentLevel() : CurrentLevel::Get();
  ShowLevel();
}

void CreativeTestCanvas::Show() {
  Init();
  SUtil::EnableCG(canvasGroup);
}

void CreativeTestCanvas::Exit() {
  SaveAll();
  SUtil::DisableCG(canvasGroup);
}

bool CreativeTestCanvas::GradientOverridden() const {
  return overrideGradientColorsToggle && overrideGradientColorsToggle->isOn();
}

void CreativeTestCanvas::LoadAll() {
  if (overrideGradientColorsToggle) {
    overrideGradientColorsToggle->SetIsOnWithoutNotify(PreferenceArrays::GetBool("overrideGradientColors"));
  }
  SetField(topColorField, Preferences::GetString("overrideGradientColorsTopColor", kGreen));
  SetField(bottomColorField, Preferences::GetString("overrideGradientColorsBottomColor", kGreen));
  SetField(fogColorField, Preferences::GetString("overrideGradientColorsFogColor", kGreen));
  hideFog = PreferenceArrays::GetBool("overrideGradientColorsHideFog");
  if (hideFogToggle) hideFogToggle->SetIsOnWithoutNotify(hideFog);
  UpdateColors();
  if (creativeTestCamera) {
    for (const SliderKey& entry : kSliderKeys) {
      if (creativeTestCamera.get()->*entry.slider) {
        (creativeTestCamera.get()->*entry.slider)->SetValueWithoutNotify(Preferences::GetFloat(entry.key, 0.5f));
      }
    }
    creativeTestCamera->setCurrentCameraRotation(
        PreferenceArrays::GetVector3("currentCameraRotationCTA", Vector3{60, 0, 0}));
    creativeTestCamera->Init();
  }
}

void CreativeTestCanvas::SaveAll() {
  PreferenceArrays::SetBool("overrideGradientColors", GradientOverridden());
  Preferences::SetString("overrideGradientColorsTopColor", FieldText(topColorField));
  Preferences::SetString("overrideGradientColorsBottomColor", FieldText(bottomColorField));
  Preferences::SetString("overrideGradientColorsFogColor", FieldText(fogColorField));
  PreferenceArrays::SetBool("overrideGradientColorsHideFog", hideFog);
  if (creativeTestCamera) {
    for (const SliderKey& entry : kSliderKeys) {
      if (creativeTestCamera.get()->*entry.slider) {
        Preferences::SetFloat(entry.key, (creativeTestCamera.get()->*entry.slider)->value());
      }
    }
    PreferenceArrays::SetVector3("currentCameraRotationCTA", creativeTestCamera->CurrentCameraRotation());
  }
  Preferences::Save();
}

void CreativeTestCanvas::Init() {
  const Ref<CanvasBackground> background = Background();
  // The game's own sky is what a fresh overlay starts from.
  if (!topColor && background && background->gradientEffect) topColor = topColorSaved = background->gradientEffect->top;
  if (!bottomColor && background && background->gradientEffect) {
    bottomColor = bottomColorSaved = background->gradientEffect->bottom;
  }
  UpdateColors();
}

void CreativeTestCanvas::ReadColorsFromFields() {
  if (GradientOverridden()) {
    topColor = ParseCreativeColor(FieldText(topColorField));
    bottomColor = ParseCreativeColor(FieldText(bottomColorField));
    fogColor = ParseCreativeColor(FieldText(fogColorField));
  } else {
    fogColor.reset();
  }
}

void CreativeTestCanvas::UpdateColors() {
  ReadColorsFromFields();
  const Ref<CanvasBackground> background = Background();
  if (!background) return;
  if (GradientOverridden()) {
    background->SetColor(topColor.value_or(kBlack), bottomColor.value_or(kBlack));
  } else if (topColorSaved && bottomColorSaved) {
    background->SetColor(*topColorSaved, *bottomColorSaved);
  }
}

void CreativeTestCanvas::ChangeTopColor(const std::string& text) {
  if (!GradientOverridden()) return;
  topColor = topColorSaved = ParseCreativeColor(text);
  UpdateColors();
}

void CreativeTestCanvas::ChangeBottomColor(const std::string& text) {
  if (!GradientOverridden()) return;
  bottomColor = bottomColorSaved = ParseCreativeColor(text);
  UpdateColors();
}

void CreativeTestCanvas::ChangeFogColor(const std::string& text) {
  fogColor = ParseCreativeColor(text);
  UpdateColors();
}

void CreativeTestCanvas::OverrideGradientColors(bool) { UpdateColors(); }

void CreativeTestCanvas::HideFog(bool hide) {
  hideFog = hide;
  UpdateColors();
}

void CreativeTestCanvas::GreenScreen() {
  SetField(topColorField, kGreen);
  SetField(bottomColorField, kGreen);
  if (overrideGradientColorsToggle) overrideGradientColorsToggle->SetIsOnWithoutNotify(true);
  HideFog(true);
  if (hideFogToggle) hideFogToggle->SetIsOnWithoutNotify(true);
}

void CreativeTestCanvas::Reset() {
  if (overrideGradientColorsToggle) overrideGradientColorsToggle->SetIsOnWithoutNotify(false);
  SetField(topColorField, kGreen);
  SetField(bottomColorField, kGreen);
  SetField(fogColorField, kGreen);
  hideFog = false;
  if (hideFogToggle) hideFogToggle->SetIsOnWithoutNotify(false);
  if (creativeTestCamera) creativeTestCamera->Reset();
  UpdateColors();
}

void CreativeTestCanvas::ShowLevel() {
  if (textLevel) textLevel->setText(fmt::format("{}", currentLevel));
}

void CreativeTestCanvas::OnClickedPreviousLevel() {
  currentLevel = std::max(currentLevel - 1, 1);
  ShowLevel();
}

void CreativeTestCanvas::OnClickedNextLevel() {
  ++currentLevel;
  ShowLevel();
}

void CreativeTestCanvas::OnClickedApplyLevel() {
  if (_currentLevel) {
    _currentLevel->setCurrentLevel(currentLevel);
  } else if (CurrentLevel::instance()) {
    CurrentLevel::instance()->setCurrentLevel(currentLevel);
  }
  if (const Ref<IGameManager> game = FindComponent<IGameManager>()) game->OnGameOver("creative level change");
}

void CreativeTestCanvas::ActiavteAllABTests() {
  if (!LHABTests::instance()) return;
  for (const Ref<GlobalBool>& flag : LHABTests::instance()->GetRunningAbTest()) {
    if (flag) flag->Set(true);
  }
}

void CreativeTestCanvas::OnClickedRaveloFrumoDebug() { DebuggerCanvas::TryToOpen(); }

void CreativeTestCanvas::OnClickedButtonHideUI() {
  hideUI = !hideUI;
  const Ref<GlobalGameObject> uiCamera = LoadResource<GlobalGameObject>("values/UICamera");
  if (uiCamera && uiCamera->value) uiCamera->value->SetActive(!hideUI);
}

void CreativeTestCanvas::OnGameManagerStarted() {
  // Each new level takes the overlay's look again, with the overlay itself out of the picture.
  CallAfter(this, 0.3f, [this] {
    SUtil::EnableCG(canvasGroup);
    Init();
    SUtil::DisableCG(canvasGroup);
  }).Unscaled();
}

void ButtonTestAppUARavelo::Describe(Type<ButtonTestAppUARavelo>& type) {
  type.Base<LHBehaviour>();
  type.Field("canvasTestAppPrefab", &ButtonTestAppUARavelo::canvasTestAppPrefab);
  type.Operation("OnClickedButtonTestAppRavelo", &ButtonTestAppUARavelo::OnClickedButtonTestAppRavelo);
}

void ButtonTestAppUARavelo::OnClickedButtonTestAppRavelo() {
  StopAllRoutines();
  if (!CreativeTestCanvas::Instance && canvasTestAppPrefab) {
    Instantiate(canvasTestAppPrefab.get());
  } else if (CreativeTestCanvas::Instance) {
    CreativeTestCanvas::Instance->Show();
  }
}

}  // namespace zeppit
