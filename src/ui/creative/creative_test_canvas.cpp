/*
 * Drives an overlay that restyles a running level: sky, fog, camera, tracking marker, level number
 * and a few debug switches. Its one live instance survives scene changes and looks up the current
 * CreativeTest through CheckCreativeTest. Colours flow from the text fields and toggles through
 * GetAllColorsFromUI into members, and UpdateColors hands the sky and fog colours to CreativeTest.
 * LoadAll and SaveAll carry the controls from and to stored preferences, when the overlay is
 * enabled and when it is left. The camera part works apart from this, measuring its sliders from
 * recorded values of the rig.
 */
#include "ui/creative/creative_test_canvas.h"

#include <algorithm>

#include "framework/flags/ab_test_handler_so.h"
#include "framework/flags/lh_ab_tests.h"
#include "framework/game/current_level.h"
#include "framework/game/i_game_manager.h"
#include "framework/game/main_camera_parent.h"
#include "framework/utilities/s_util.h"
#include "framework/values/global_values.h"
#include "framework/values/preference_arrays.h"
#include "gameplay/level/game_manager.h"
#include "meta/offline/collect_offline_earnings.h"
#include "meta/skins/skin_choice_canvas.h"
#include "platform/animation/animate.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text_field.h"
#include "platform/canvas/toggle.h"
#include "platform/render/camera.h"
#include "platform/render/label.h"
#include "platform/scene/scenes.h"
#include "platform/sdk/debug_screen.h"
#include "platform/storage/preferences.h"
#include "ui/creative/creative_test.h"

namespace zeppit {
namespace {

constexpr const char* kGreen = "00ff00";
constexpr const char* kGround = "AAAAAA";
constexpr const char* kPlayer = "FFE900";
constexpr const char* kOpponent = "FF0013";

struct SliderKey {
  Ref<Slider> CreativeTestCamera::* slider;
  const char* key;
};
// Pairs each slider member with its preference key. Loading, saving and resetting walk this one
// table, so a slider added here takes part in all of them. A changed key loses the value stored
// under the old one.
constexpr SliderKey kSliderKeys[] = {
    {&CreativeTestCamera::cameraZoomSlider, "cameraZoomSlider"},
    {&CreativeTestCamera::cameraRotXSlider, "cameraRotXSlider"},
    {&CreativeTestCamera::cameraRotYSlider, "cameraRotYSlider"},
    {&CreativeTestCamera::cameraFOVSlider, "cameraFOVSlider"},
};

// A toggle that is not set counts as off, so the overlay works with only part of its controls.
bool IsOn(const Ref<Toggle>& toggle) { return toggle && toggle->isOn(); }

// Sets the toggle without raising its change event. Callers that want the effect as well must call
// the matching method themselves, as LoadAll and Reset do.
void SetToggle(const Ref<Toggle>& toggle, bool on) {
  if (toggle) toggle->SetIsOnWithoutNotify(on);
}

std::string FieldText(const Ref<TextField>& field) { return field ? field->text() : std::string{}; }

void SetField(const Ref<TextField>& field, const std::string& text) {
  if (field) field->SetTextWithoutNotify(text);
}

}  // namespace

// Drops every # wherever it stands, then puts one in front, so 00ff00, #00ff00 and ##00ff00 are
// all parsed as #00ff00. Text with nothing left gives no colour, which ChangeGradientColors takes
// as leaving that colour alone.
std::optional<Color> ParseCreativeColor(std::string_view text) {
  std::string bare(text);
  std::erase(bare, '#');
  if (bare.empty()) return std::nullopt;
  return ParseHtmlColor("#" + bare);
}

// Gives the bare form used in the stored defaults, without the #; ParseCreativeColor adds it
// again.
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

// Records the rig's scale and rotation and the camera's field of view, from which the Change
// methods then measure, and applies the current zoom. Without a rig nothing is recorded and only
// the zoom value is kept.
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
  // A parent already known is kept together with its recorded scale. Reading the scale here after
  // each zoom would take the zoomed scale as the base.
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
  // The factor is the square of twice the value: 0.5 keeps the recorded scale, 0.25 gives a
  // quarter of it and 1 gives four times.
  if (cameraParent) cameraParent->setLocalScale(cameraZoomSaved * (2 * value) * (2 * value));
}

void CreativeTestCamera::ApplyRotation() {
  CheckCameraParent();
  if (cameraParent) cameraParent->setLocalRotation(Euler(currentCameraRotation));
}

void CreativeTestCamera::ChangeCameraRotX(float value) {
  // A value of 0.5 keeps the recorded angle, and 0 and 1 lie 90 degrees to either side: with 30
  // recorded, 0.75 gives 30 + 0.25 * 180 = 75.
  currentCameraRotation.x = cameraRotationSaved.x + (value - 0.5f) * 180;
  ApplyRotation();
}

void CreativeTestCamera::ChangeCameraRotY(float value) {
  currentCameraRotation.y = cameraRotationSaved.y + (value - 0.5f) * 180;
  ApplyRotation();
}

void CreativeTestCamera::ChangeCameraFOV(float value) {
  CheckCameraParent();
  // Offsets the recorded field of view by up to 50 either way for values from 0 to 1: with 60
  // recorded, 0.7 gives 80.
  if (mainCamera) mainCamera->fieldOfView = cameraFOVSaved + (value - 0.5f) * 100;
}

void CreativeTestCamera::Reset() {
  cameraZoom = 0.5f;
  // 0.5 is the neutral value for all the sliders: the zoom factor becomes 1, and the rotation and
  // field of view offsets become 0.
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
  // Text that does not parse leaves the image with its last colour.
  if (backgroundImage && color) backgroundImage->setColor(*color);
}

void CreativeTestCanvas::Describe(Type<CreativeTestCanvas>& type) {
  type.Base<LHBehaviour>();
  type.Field("creativeTestCamera", &CreativeTestCanvas::creativeTestCamera)
      .Field("textLevel", &CreativeTestCanvas::textLevel)
      .Field("topColorField", &CreativeTestCanvas::topColorField)
      .Field("bottomColorField", &CreativeTestCanvas::bottomColorField)
      .Field("fogColorField", &CreativeTestCanvas::fogColorField)
      .Field("groundColorField", &CreativeTestCanvas::groundColorField)
      .Field("playerColorField", &CreativeTestCanvas::playerColorField)
      .Field("opponentColorField", &CreativeTestCanvas::opponentColorField)
      .Field("overrideGradientColorsToggle", &CreativeTestCanvas::overrideGradientColorsToggle)
      .Field("overrideBackgroundColorsToggle", &CreativeTestCanvas::overrideBackgroundColorsToggle)
      .Field("overridePlayerColorsToggle", &CreativeTestCanvas::overridePlayerColorsToggle)
      .Field("hideFogToggle", &CreativeTestCanvas::hideFogToggle)
      .Field("toggleFog", &CreativeTestCanvas::toggleFog)
      .Field("removeBackgroundsToggle", &CreativeTestCanvas::removeBackgroundsToggle)
      .Field("showPlayerTrackPointToggle", &CreativeTestCanvas::showPlayerTrackPointToggle)
      .Field("showThumbTrackPointToggle", &CreativeTestCanvas::showThumbTrackPointToggle)
      .Field("overrideChangeSkinDecorEveryTwoLevels", &CreativeTestCanvas::overrideChangeSkinDecorEveryTwoLevels)
      .Field("playerSizeSlider", &CreativeTestCanvas::playerSizeSlider)
      .Field("opponentsSizeSlider", &CreativeTestCanvas::opponentsSizeSlider)
      .Field("_currentLevel", &CreativeTestCanvas::_currentLevel);
  type.Operation("Show", &CreativeTestCanvas::Show)
      .Operation("Exit", &CreativeTestCanvas::Exit)
      .Operation("ChangeTopColor", &CreativeTestCanvas::ChangeTopColor)
      .Operation("ChangeBottomColor", &CreativeTestCanvas::ChangeBottomColor)
      .Operation("ChangeFogColor", &CreativeTestCanvas::ChangeFogColor)
      .Operation("ChangeBGColor", &CreativeTestCanvas::ChangeBGColor)
      .Operation("ChangeGroundColor", &CreativeTestCanvas::ChangeGroundColor)
      .Operation("ChangeWallColor", &CreativeTestCanvas::ChangeWallColor)
      .Operation("ChangeItemColor", &CreativeTestCanvas::ChangeItemColor)
      .Operation("ChangeWaterColor", &CreativeTestCanvas::ChangeWaterColor)
      .Operation("ChangePlayerColor", &CreativeTestCanvas::ChangePlayerColor)
      .Operation("ChangeOpponentColor", &CreativeTestCanvas::ChangeOpponentColor)
      .Operation("OverrideGradientColors", &CreativeTestCanvas::OverrideGradientColors)
      .Operation("OverrideBackgroundColors", &CreativeTestCanvas::OverrideBackgroundColors)
      .Operation("OverridePlayerColors", &CreativeTestCanvas::OverridePlayerColors)
      .Operation("HideFog", &CreativeTestCanvas::HideFog)
      .Operation("RemoveBackgrounds", &CreativeTestCanvas::RemoveBackgrounds)
      .Operation("ShowPlayerTrackPoint", &CreativeTestCanvas::ShowPlayerTrackPoint)
      .Operation("ShowThumbTrackPoint", &CreativeTestCanvas::ShowThumbTrackPoint)
      .Operation("ChangeSkinDecorEveryTwoLevel", &CreativeTestCanvas::ChangeSkinDecorEveryTwoLevel)
      .Operation("GreenScreen", &CreativeTestCanvas::GreenScreen)
      .Operation("Reset", &CreativeTestCanvas::Reset)
      .Operation("OnClickedPreviousLevel", &CreativeTestCanvas::OnClickedPreviousLevel)
      .Operation("OnClickedNextLevel", &CreativeTestCanvas::OnClickedNextLevel)
      .Operation("OnClickedApplyLevel", &CreativeTestCanvas::OnClickedApplyLevel)
      .Operation("ActiavteAllABTests", &CreativeTestCanvas::ActiavteAllABTests)
      .Operation("OnUnlockAllSkinsClicked", &CreativeTestCanvas::OnUnlockAllSkinsClicked)
      .Operation("OnCLickedButtonUnlockAllLevelSkin", &CreativeTestCanvas::OnCLickedButtonUnlockAllLevelSkin)
      .Operation("OnClickedAdd1Hour", &CreativeTestCanvas::OnClickedAdd1Hour)
      .Operation("OnClickedRaveloFrumoDebug", &CreativeTestCanvas::OnClickedRaveloFrumoDebug)
      .Operation("OnClickedButtonHideUI", &CreativeTestCanvas::OnClickedButtonHideUI)
      .Operation("OnGameManagerStarted", &CreativeTestCanvas::OnGameManagerStarted);
}

// Only the first instance takes the slot. A later one returns before it subscribes or is kept
// alive, and WhenEnabled turns it away as well.
void CreativeTestCanvas::WhenCreated() {
  if (Instance && Instance.get() != this) return;
  Instance = this;
  canvasGroup = GetInChildren<CanvasGroup>(Inactive::Include);
  Show();
  KeepAlive(this);
  // Each new scene has its own restyler to find.
  Scenes::loaded().Subscribe(this, [this](int) { CheckCreativeTest(); });
  Scenes::activeChanged().Subscribe(this, [this](int, int) { CheckCreativeTest(); });
  CheckCreativeTest();
}

void CreativeTestCanvas::WhenDestroyed() {
  // A second instance being destroyed must not clear the slot of the first.
  if (Instance.get() == this) Instance = nullptr;
}

void CreativeTestCanvas::WhenEnabled() {
  if (Instance.get() != this) return;
  // Loading comes before Init because Init reads the toggles and the tracking flags that loading
  // sets.
  LoadAll();
  Init();
  // The overlay's own level source goes before the shared one. The number is a working copy, which
  // this class stores only in OnClickedApplyLevel.
  currentLevel = _currentLevel ? _currentLevel->currentLevel() : CurrentLevel::Get();
  ShowLevel();
  CheckCreativeTest();
  // The call flips hideUI, so an overlay enabled again while the UI was hidden brings the UI back.
  if (hideUI) OnClickedButtonHideUI();
}

void CreativeTestCanvas::CheckCreativeTest() {
  // Without a level the overlay may still hold a restyler of its own scene, as a capture set does.
  const Ref<GameManager> game = GameManager::instance;
  // Kept just to compare addresses after the lookup and never followed, because the object may
  // have gone with its scene.
  const CreativeTest* before = creativeTest.get();
  if (game && game->_creativeTest) {
    // The game manager's own restyler replaces the one held, so a new level switches over even
    // while the old reference still stands.
    creativeTest = game->_creativeTest->GetComponent<CreativeTest>();
  } else if (!creativeTest) {
    creativeTest = FindComponent<CreativeTest>(Inactive::Include);
  }
  // A new level comes with its own sky.
  if (creativeTest.get() != before) skyPainted_ = false;
  if (creativeTest) creativeTest->object()->SetActive(true);
}

void CreativeTestCanvas::Show() {
  Init();
  SUtil::EnableCG(canvasGroup);
}

// Stores the settings, then switches off the canvas group. The object is not deactivated here, so
// the scene subscriptions keep working and the next Show goes through Init without a new load.
void CreativeTestCanvas::Exit() {
  SaveAll();
  SUtil::DisableCG(canvasGroup);
}

bool CreativeTestCanvas::GradientOverridden() const { return IsOn(overrideGradientColorsToggle); }

// Most keys and controls here have their counterpart in SaveAll, and the two methods must change
// together. Controls are set silently, so the effects that are wanted are called by name. The
// defaults serve a first run: pure green for sky and fog, size 1 and camera sliders at 0.5.
void CreativeTestCanvas::LoadAll() {
  const bool playerTrack = PreferenceArrays::GetBool("showPlayerTrackPoint");
  const bool thumbTrack = PreferenceArrays::GetBool("showThumbTrackPoint");
  SetToggle(showPlayerTrackPointToggle, playerTrack);
  SetToggle(showThumbTrackPointToggle, thumbTrack);
  showPlayerTrackPoint = playerTrack;
  showThumbTrackPoint = thumbTrack;
  const bool skinDecor = PreferenceArrays::GetBool("changeSkinDecorEvery2Levels");
  SetToggle(overrideChangeSkinDecorEveryTwoLevels, skinDecor);
  // Copies the overlay's stored choice to the separate key that ChangeSkinDecorEveryTwoLevel
  // writes, and saves it at once.
  ChangeSkinDecorEveryTwoLevel(skinDecor);
  const bool removeBackgrounds = PreferenceArrays::GetBool("removeBackgrounds");
  SetToggle(removeBackgroundsToggle, removeBackgrounds);
  RemoveBackgrounds(removeBackgrounds);
  SetToggle(overrideGradientColorsToggle, PreferenceArrays::GetBool("overrideGradientColors"));
  SetField(topColorField, Preferences::GetString("overrideGradientColorsTopColor", kGreen));
  SetField(bottomColorField, Preferences::GetString("overrideGradientColorsBottomColor", kGreen));
  SetField(fogColorField, Preferences::GetString("overrideGradientColorsFogColor", kGreen));
  hideFog = PreferenceArrays::GetBool("overrideGradientColorsHideFog");
  SetToggle(hideFogToggle, hideFog);
  SetToggle(overrideBackgroundColorsToggle, PreferenceArrays::GetBool("overrideBackgroundColors"));
  SetField(groundColorField, Preferences::GetString("overrideBackgroundColorsGroundColor", kGround));
  // Has to follow the gradient and ground controls above, since it reads the colours back from
  // them.
  UpdateColors();
  SetToggle(overridePlayerColorsToggle, PreferenceArrays::GetBool("overridePlayersColors"));
  SetField(playerColorField, Preferences::GetString("overridePlayerColorsPlayerColor", kPlayer));
  SetField(opponentColorField, Preferences::GetString("overridePlayerColorsOpponentColor", kOpponent));
  if (playerSizeSlider) playerSizeSlider->SetValueWithoutNotify(Preferences::GetFloat("playerSizeCTA", 1));
  if (opponentsSizeSlider) opponentsSizeSlider->SetValueWithoutNotify(Preferences::GetFloat("opponentSizeCTA", 1));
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

// Missing toggles are stored as off and missing fields as empty text, while a missing slider
// leaves its stored value alone.
void CreativeTestCanvas::SaveAll() {
  PreferenceArrays::SetBool("showPlayerTrackPoint", IsOn(showPlayerTrackPointToggle));
  PreferenceArrays::SetBool("showThumbTrackPoint", IsOn(showThumbTrackPointToggle));
  PreferenceArrays::SetBool("changeSkinDecorEvery2Levels", IsOn(overrideChangeSkinDecorEveryTwoLevels));
  PreferenceArrays::SetBool("removeBackgrounds", IsOn(removeBackgroundsToggle));
  PreferenceArrays::SetBool("overrideGradientColors", GradientOverridden());
  Preferences::SetString("overrideGradientColorsTopColor", FieldText(topColorField));
  Preferences::SetString("overrideGradientColorsBottomColor", FieldText(bottomColorField));
  Preferences::SetString("overrideGradientColorsFogColor", FieldText(fogColorField));
  PreferenceArrays::SetBool("overrideGradientColorsHideFog", hideFog);
  PreferenceArrays::SetBool("overrideBackgroundColors", IsOn(overrideBackgroundColorsToggle));
  Preferences::SetString("overrideBackgroundColorsGroundColor", FieldText(groundColorField));
  PreferenceArrays::SetBool("overridePlayersColors", IsOn(overridePlayerColorsToggle));
  Preferences::SetString("overridePlayerColorsPlayerColor", FieldText(playerColorField));
  Preferences::SetString("overridePlayerColorsOpponentColor", FieldText(opponentColorField));
  if (playerSizeSlider) Preferences::SetFloat("playerSizeCTA", playerSizeSlider->value());
  if (opponentsSizeSlider) Preferences::SetFloat("opponentSizeCTA", opponentsSizeSlider->value());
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
  // The unlock is stored as a switch, so every later Init repeats it for whichever level is then
  // loaded.
  if (PreferenceArrays::GetBool("OnCLickedButtonUnlockAllLevelSkin")) {
    // Only a level with a carousel has skins to unlock.
    if (const Ref<SkinChoiceCanvas> carousel = FindComponent<SkinChoiceCanvas>(Inactive::Include)) {
      carousel->UnlockAllSkins(true);
    }
  }
  CheckCreativeTest();
  if (creativeTest) {
    // The game's own sky is what a fresh overlay starts from.
    if (!topColor) topColor = topColorSaved = creativeTest->GetTopGradientColor();
    if (!bottomColor) bottomColor = bottomColorSaved = creativeTest->GetBottomGradientColor();
    // The reads above must come before this paint, or the override's colours would be recorded as
    // the sky's own.
    if (GradientOverridden()) {
      creativeTest->ChangeGradientColors(topColor, bottomColor, std::nullopt, false);
      skyPainted_ = true;
    }
  }
  // The fields then show the colours in use. This must come before UpdateColors, which reads the
  // fields back when the override is on.
  if (topColor) SetField(topColorField, CreativeColorText(*topColor));
  if (bottomColor) SetField(bottomColorField, CreativeColorText(*bottomColor));
  UpdateColors();
  UpdatePlayerColors();
  // A CreativeTest starts with both trackings off, so only a flag that is on has to be passed to
  // it.
  if (creativeTest && showPlayerTrackPoint) creativeTest->ShowPlayerTracking(true);
  if (creativeTest && showThumbTrackPoint) creativeTest->ShowThumbTracking(true);
}

// With the gradient override on, the fields have the last word. With it off, top and bottom keep
// their earlier values while the fog colour is cleared, and a later paint then leaves the fog
// alone.
void CreativeTestCanvas::GetAllColorsFromUI() {
  if (GradientOverridden()) {
    topColor = ParseCreativeColor(FieldText(topColorField));
    bottomColor = ParseCreativeColor(FieldText(bottomColorField));
    fogColor = ParseCreativeColor(FieldText(fogColorField));
  } else {
    fogColor.reset();
  }
  if (IsOn(overrideBackgroundColorsToggle)) groundColor = ParseCreativeColor(FieldText(groundColorField));
  if (IsOn(overridePlayerColorsToggle)) {
    playerColor = ParseCreativeColor(FieldText(playerColorField));
    opponentColor = ParseCreativeColor(FieldText(opponentColorField));
  } else {
    playerColor.reset();
    opponentColor.reset();
  }
}

void CreativeTestCanvas::UpdateColors() {
  GetAllColorsFromUI();
  // May clear skyPainted_ when the restyler has changed, so it has to run before the flag is
  // tested below.
  CheckCreativeTest();
  if (!creativeTest) return;
  // Either source hides the fog: toggleFog off with hideFog set still gives true.
  // ChangeGradientColors uses the result only when it is also given a fog colour.
  const bool fogHidden = IsOn(toggleFog) || hideFog;
  if (GradientOverridden()) {
    creativeTest->ChangeGradientColors(topColor, bottomColor, fogColor, fogHidden);
    skyPainted_ = true;
  } else if (skyPainted_) {
    // Without the override the level gets back the sky it was made with; one never painted keeps its own.
    creativeTest->ChangeGradientColors(topColorSaved, bottomColorSaved, std::nullopt, fogHidden);
    skyPainted_ = false;
  }
}

void CreativeTestCanvas::UpdatePlayerColors() { GetAllColorsFromUI(); }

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

void CreativeTestCanvas::ChangeBGColor(const std::string& text) {
  bgColor = ParseCreativeColor(text);
  UpdateColors();
}

void CreativeTestCanvas::ChangeGroundColor(const std::string& text) {
  groundColor = ParseCreativeColor(text);
  UpdateColors();
}

void CreativeTestCanvas::ChangeWallColor(const std::string& text) {
  wallColor = ParseCreativeColor(text);
  UpdateColors();
}

void CreativeTestCanvas::ChangeItemColor(const std::string& text) {
  itemColor = ParseCreativeColor(text);
  UpdateColors();
}

void CreativeTestCanvas::ChangeWaterColor(const std::string& text) {
  waterColor = ParseCreativeColor(text);
  UpdateColors();
}

void CreativeTestCanvas::ChangePlayerColor(const std::string& text) {
  playerColor = ParseCreativeColor(text);
  UpdatePlayerColors();
}

void CreativeTestCanvas::ChangeOpponentColor(const std::string& text) {
  opponentColor = ParseCreativeColor(text);
  UpdatePlayerColors();
}

// The passed state is not needed: UpdateColors reads the toggle itself and chooses between
// painting and restoring.
void CreativeTestCanvas::OverrideGradientColors(bool) { UpdateColors(); }
void CreativeTestCanvas::OverrideBackgroundColors(bool) { UpdateColors(); }
void CreativeTestCanvas::OverridePlayerColors(bool) { UpdatePlayerColors(); }

// The flag changes only when there is a CreativeTest to act on. UpdateColors later passes it on,
// so a colour change does not switch the hidden fog gradient back on.
void CreativeTestCanvas::HideFog(bool hide) {
  CheckCreativeTest();
  if (!creativeTest) return;
  hideFog = hide;
  creativeTest->HideFog(hide);
}

void CreativeTestCanvas::RemoveBackgrounds(bool remove) {
  UpdateColors();
  SetToggle(removeBackgroundsToggle, remove);
}

void CreativeTestCanvas::ShowPlayerTrackPoint(bool show) {
  CheckCreativeTest();
  if (!creativeTest) return;
  showPlayerTrackPoint = show;
  creativeTest->ShowPlayerTracking(show);
}

void CreativeTestCanvas::ShowThumbTrackPoint(bool show) {
  CheckCreativeTest();
  if (!creativeTest) return;
  showThumbTrackPoint = show;
  creativeTest->ShowThumbTracking(show);
}

void CreativeTestCanvas::ChangeSkinDecorEveryTwoLevel(bool on) {
  Log::Info("ChangeSkinDecorEveryTwoLevel - _toggleIsOn : {}", on ? "True" : "False");
  PreferenceArrays::SetBool("ChangeSkinDecorEveryTwoLevel", on);
  Preferences::Save();
}

void CreativeTestCanvas::GreenScreen() {
  CheckCreativeTest();
  if (creativeTest) {
    // Fields and toggle are set before UpdateColors, which reads the fields, and only while the
    // override is on.
    SetField(topColorField, kGreen);
    SetField(bottomColorField, kGreen);
    topColor = bottomColor = Color{0, 1, 0, 1};
    SetToggle(overrideGradientColorsToggle, true);
    UpdateColors();
  }
  // Comes after UpdateColors, which switches the fog gradient on again when it has a fog colour
  // and the fog is not yet hidden. The UpdateColors inside RemoveBackgrounds then already sees
  // hideFog set.
  HideFog(true);
  SetToggle(hideFogToggle, true);
  RemoveBackgrounds(true);
}

void CreativeTestCanvas::Reset() {
  CheckCreativeTest();
  showPlayerTrackPoint = showThumbTrackPoint = hideFog = false;
  SetToggle(showPlayerTrackPointToggle, false);
  SetToggle(showThumbTrackPointToggle, false);
  SetToggle(hideFogToggle, false);
  if (creativeTest) {
    // Both calls are needed for the one marker. With both trackings on, the first leaves it active
    // for the thumb, and the second hides it once neither needs it.
    creativeTest->ShowPlayerTracking(false);
    creativeTest->ShowThumbTracking(false);
  }
  HideFog(false);
  // The overrides go off before the colours are read, so GetAllColorsFromUI clears the fog, player
  // and opponent colours, and the UpdateColors at the end takes the restoring branch if the sky
  // was painted.
  SetToggle(overrideBackgroundColorsToggle, false);
  SetToggle(overrideGradientColorsToggle, false);
  SetToggle(overridePlayerColorsToggle, false);
  if (creativeTestCamera) creativeTestCamera->Reset();
  SetField(playerColorField, kPlayer);
  SetField(opponentColorField, kOpponent);
  GetAllColorsFromUI();
  UpdatePlayerColors();
  if (playerSizeSlider) playerSizeSlider->setValue(1);
  if (opponentsSizeSlider) opponentsSizeSlider->setValue(1);
  // The sky goes back to the level's own at once, not at the next colour change.
  UpdateColors();
}

void CreativeTestCanvas::ShowLevel() {
  if (textLevel) textLevel->setText(fmt::format("{}", currentLevel));
}

void CreativeTestCanvas::OnClickedPreviousLevel() {
  // Levels start at 1: at level 1 the step down gives 0, which is raised back to 1.
  currentLevel = std::max(currentLevel - 1, 1);
  ShowLevel();
}

void CreativeTestCanvas::OnClickedNextLevel() {
  currentLevel = std::max(currentLevel + 1, 1);
  ShowLevel();
}

void CreativeTestCanvas::EndRunningLevel() {
  const Ref<IGameManager> game = FindComponent<IGameManager>();
  if (!game) return;
  // Set before OnGameOver, so the level counts as started by then even if play had not begun.
  game->setGameHasStarted(true);
  game->OnGameOver("");
}

void CreativeTestCanvas::OnClickedApplyLevel() {
  // The number is stored before the running level is ended, so whatever reads it after the game
  // over gets the new one.
  if (_currentLevel) {
    _currentLevel->setCurrentLevel(currentLevel);
  } else if (CurrentLevel::instance()) {
    CurrentLevel::instance()->setCurrentLevel(currentLevel);
  }
  EndRunningLevel();
  Exit();
}

void CreativeTestCanvas::ActiavteAllABTests() {
  if (!LHABTests::instance()) return;
  // The flags are set before the scene is loaded again, so the reloaded level starts with them on.
  for (const Ref<GlobalBool>& flag : LHABTests::instance()->GetRunningAbTest()) {
    if (flag) flag->Set(true);
  }
  EndRunningLevel();
  Scenes::Load(Scenes::active());
}

void CreativeTestCanvas::OnUnlockAllSkinsClicked() {
  // Turns on the shop flag and touches no skin here. Where the flags are missing, a press does
  // nothing.
  if (const Ref<Flags> flags = Flags::instance(); flags && flags->USE_SHOP_) flags->USE_SHOP_->Set(true);
}

void CreativeTestCanvas::OnCLickedButtonUnlockAllLevelSkin() {
  Log::Info("CreativeTestCanvas - OnCLickedButtonUnlockAllLevelSkin");
  // Stored before the search, so the switch holds even when no carousel is found. Init reads it
  // under the same key, and Reset does not clear it.
  PreferenceArrays::SetBool("OnCLickedButtonUnlockAllLevelSkin", true);
  Preferences::Save();
  // Outside a level there is no carousel; the stored switch unlocks the next one.
  if (const Ref<SkinChoiceCanvas> carousel = FindComponent<SkinChoiceCanvas>(Inactive::Include)) {
    carousel->UnlockAllSkins(true);
  }
}

void CreativeTestCanvas::OnClickedAdd1Hour() { UICollectOfflineEarningsContainer::Add1Hour(); }

void CreativeTestCanvas::OnClickedRaveloFrumoDebug() { DebuggerCanvas::TryToOpen(); }

void CreativeTestCanvas::OnClickedButtonHideUI() {
  hideUI = !hideUI;
  // The look is applied again only when the UI returns, and before its camera object is switched
  // on.
  if (!hideUI) Init();
  const Ref<GlobalGameObject> uiCamera = LoadResource<GlobalGameObject>("values/UICamera");
  if (uiCamera && uiCamera->value) uiCamera->value->SetActive(!hideUI);
}

void CreativeTestCanvas::OnGameManagerStarted() {
  // Each new level takes the overlay's look again, with the overlay itself out of the picture.
  CallAfter(this, 0.3f, [this] {
    CheckCreativeTest();
    // The group is enabled, Init runs and the group is disabled within one callback, so an overlay
    // that was open also ends up closed.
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

// The first press creates the overlay, which shows itself through WhenCreated; later presses show
// the living one again. With no instance and no prefab, no overlay appears.
void ButtonTestAppUARavelo::OnClickedButtonTestAppRavelo() {
  StopAllRoutines();
  if (!CreativeTestCanvas::Instance && canvasTestAppPrefab) {
    Instantiate(canvasTestAppPrefab.get());
  } else if (CreativeTestCanvas::Instance) {
    CreativeTestCanvas::Instance->Show();
  }
}

}  // namespace zeppit
