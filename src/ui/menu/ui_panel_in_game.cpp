/*
 * Runs the progress display of a level, together with the hint, logo, level label and bonus banner
 * around it. Creation picks one progress widget by the configured kind, and later progress calls
 * go through that single pointer. The panel is set up and shown once per scene load. A tap or a
 * forced start then raises the start event, and the report that the game has started clears the
 * logo, label and banner away. Where no bar is wanted the pointer still leads to the plain bar,
 * for the sake of its label, so progress calls test the kind as well as the pointer.
 */
#include "ui/menu/ui_panel_in_game.h"

#include "framework/flags/ab_test_handler_so.h"
#include "gameplay/hud/stars_ui.h"
#include "gameplay/tutorial/ui_tuto_container.h"
#include "platform/animation/animate.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/render/label.h"
#include "platform/scene/scenes.h"
#include "ui/menu/menu_manager_settings.h"
#include "ui/menu/ui_bandeau_success_game_over.h"
#include "ui/progression/fill_image.h"
#include "ui/progression/fill_image_with_icon.h"
#include "ui/progression/stars_panel.h"
#include "ui/progression/ui_grid_manager.h"
#include "ui/progression/ui_progression.h"
#include "ui/regional/ui_logo.h"

namespace zeppit {
namespace {

constexpr float kLabelHeightWithoutBar = 440.64f;
constexpr float kLogoScale = 0.65f;
constexpr float kBannerFadeSeconds = 0.48f;
constexpr float kBannerShrinkSeconds = 0.5f;
// The banner's text starts this far to the left of its rest, and the shine this far to the right.
constexpr float kBannerSlide = 2000.0f;

PROGRESSION_BAR_TYPE Kind() {
  const Ref<MenuManagerSettings> settings = MenuManagerSettings::instance();
  // Without settings the plain bar is used.
  return settings ? settings->pROGRESSION_BAR_TYPE : PROGRESSION_BAR_TYPE::BAR;
}

bool HasBar() { return Kind() != PROGRESSION_BAR_TYPE::NOTHING; }

// Destroys the whole scene object that the member sits on, not just the component.
void DestroyObject(SceneMember* member) {
  if (member) Destroy(member->object());
}

}  // namespace

REGISTER_TYPE(UIPanelInGame);

void UIPanelInGame::Describe(Type<UIPanelInGame>& type) {
  using P = UIPanelInGame;
  type.Base<UIPanelInterface>();
  type.Field("onClickedStartButton", &P::onClickedStartButton)
      .Field("currentUiProgression", &P::currentUiProgression)
      .Field("useLogo", &P::useLogo)
      .Field("displayTextLevel", &P::displayTextLevel)
      .Field("logo", &P::logo)
      .Field("uiGridManager", &P::uiGridManager)
      .Field("fillImage", &P::fillImage)
      .Field("fillImageRace", &P::fillImageRace)
      .Field("FillImageIcon", &P::FillImageIcon)
      .Field("starsUI", &P::starsUI)
      .Field("blockTouchScreen", &P::blockTouchScreen)
      .Field("useButtonToStart", &P::useButtonToStart)
      .Field("uiBandeauStartBonusLevel", &P::uiBandeauStartBonusLevel)
      .Field("starsPanel", &P::starsPanel);
  // Overloads share one registered name, and each cast picks a version by its argument type.
  type.Operation("OnGameManagerStarted", &P::OnGameManagerStarted)
      .Operation("OnGameHasStarted", &P::OnGameHasStarted)
      .Operation("Init", &P::Init)
      .Operation("Increment", static_cast<void (P::*)()>(&P::Increment))
      .Operation("Increment", static_cast<void (P::*)(bool)>(&P::Increment))
      .Operation("Increment", static_cast<void (P::*)(float)>(&P::Increment))
      .Operation("ForceProgression", static_cast<void (P::*)(int)>(&P::ForceProgression))
      .Operation("ForceProgression", static_cast<void (P::*)(float)>(&P::ForceProgression))
      .Operation("DecrementProgression", static_cast<void (P::*)(int)>(&P::DecrementProgression))
      .Operation("DecrementProgression", static_cast<void (P::*)(float)>(&P::DecrementProgression))
      .Operation("OnScoreUpdated", &P::OnScoreUpdated)
      .Operation("DOOnStart", &P::DOOnStart)
      .Operation("DOUIBonusLevelAnimATSTART", &P::DOUIBonusLevelAnimATSTART)
      .Operation("ForceStart", &P::ForceStart)
      .Operation("BlockTouchScreen", &P::BlockTouchScreen)
      .Operation("SetBandeauBonusText", &P::SetBandeauBonusText)
      .Operation("ShowTuto", &P::ShowTuto)
      .Operation("Setup", &P::Setup);
}

void UIPanelInGame::WhenCreated() {
  instance = this;
  SetShown(uiBandeauStartBonusLevel, false);
  ChooseBar();
  FirstSetup();
  // Loading and unloading both clear the mark, so the next `OnGameManagerStarted` sets the panel
  // up again.
  Scenes::unloaded().Subscribe(this, [this](int) { _alreadyShown = false; });
  Scenes::loaded().Subscribe(this, [this](int) { _alreadyShown = false; });
  if (starsUI) {
    starsUI->object()->SetActive(Flags::STARS());
    // The stars begin transparent and wait for `DOOnStart` to call `ShowStarsUI`.
    if (Flags::STARS() && starsUI->canvasGroup) starsUI->canvasGroup->setAlpha(0.0f);
  }
}

void UIPanelInGame::ChooseBar() {
  const Ref<MenuManagerSettings> settings = MenuManagerSettings::instance();
  if (settings && uiBandeauStartBonusLevel && uiBandeauStartBonusLevel->imagePanel) {
    uiBandeauStartBonusLevel->imagePanel->setColor(settings->bonusLevelBandeauColor);
  }
  const PROGRESSION_BAR_TYPE kind = Kind();
  // All four compare with the same kind, so one of them is on at most, and none for `NOTHING`.
  SetShown(fillImage, kind == PROGRESSION_BAR_TYPE::BAR);
  SetShown(fillImageRace, kind == PROGRESSION_BAR_TYPE::BAR_RACE);
  SetShown(FillImageIcon, kind == PROGRESSION_BAR_TYPE::BAR_ICON);
  SetShown(uiGridManager, kind == PROGRESSION_BAR_TYPE::GRIDS);
  switch (kind) {
    case PROGRESSION_BAR_TYPE::NOTHING:
      KeepOnlyLevelLabel();
      break;
    case PROGRESSION_BAR_TYPE::BAR:
      currentUiProgression = fillImage.get();
      break;
    case PROGRESSION_BAR_TYPE::BAR_RACE:
      currentUiProgression = fillImageRace.get();
      break;
    case PROGRESSION_BAR_TYPE::BAR_ICON:
      currentUiProgression = FillImageIcon.get();
      break;
    case PROGRESSION_BAR_TYPE::GRIDS:
      currentUiProgression = uiGridManager.get();
      break;
  }
}

void UIPanelInGame::KeepOnlyLevelLabel() {
  // Keeps the label within reach of `Setup` and `OnGameHasStarted`, although no progress is shown.
  currentUiProgression = fillImage.get();
  if (!fillImage) return;
  if (Label* label = fillImage->textLevel) {
    Transform* moved = label->transform();
    // Read before the parent changes, as the place to return to if the bar has no fill image.
    const Vector3 world = moved->position();
    // `ChooseBar` has just switched the bar's object off, which would hide the label too if it
    // stayed a child.
    moved->SetParent(fillImage->transform()->parent());
    moved->setPosition(fillImage->fillImage ? fillImage->fillImage->transform()->position() : world);
    label->setAlpha(1.0f);
    label->object()->SetActive(true);
    // Where the label has a rect, this replaces the x and y set just above.
    if (const Ref<RectTransform> rect = label->rectTransform()) rect->setAnchoredPosition({0, kLabelHeightWithoutBar});
    label->setColor(kBlack);
  }
  // `Init` activates the bar's object again, so the bar itself has to be switched off separately.
  if (fillImage->containerBar) fillImage->containerBar->object()->SetActive(false);
}

void UIPanelInGame::FirstSetup() {
  if (firstSetupDone) return;
  switch (Kind()) {
    // These three kinds keep both the plain and the race bar; `ChooseBar` has left the one not
    // chosen inactive. `NOTHING` needs the plain bar for its label.
    case PROGRESSION_BAR_TYPE::NOTHING:
    case PROGRESSION_BAR_TYPE::BAR:
    case PROGRESSION_BAR_TYPE::BAR_RACE:
      DestroyObject(FillImageIcon);
      DestroyObject(uiGridManager);
      break;
    case PROGRESSION_BAR_TYPE::BAR_ICON:
      DestroyObject(fillImage);
      DestroyObject(uiGridManager);
      break;
    case PROGRESSION_BAR_TYPE::GRIDS:
      DestroyObject(fillImage);
      DestroyObject(FillImageIcon);
      break;
  }
  if (!IsOn(useLogo)) DestroyObject(logo);
}

Routine UIPanelInGame::BeforeFirstFrame() {
  // The panel stays hidden until the game manager has started or the bonus banner opens.
  if (container) container->Hide();
  co_return;
}

void UIPanelInGame::OnGameManagerStarted() {
  // A repeated call in the same scene does nothing. `OnGameHasStarted` sets the mark too, so a
  // late call does not bring the starting state back during play.
  if (_alreadyShown) return;
  freshLaunch = false;
  Setup();
  _alreadyShown = true;
  firstSetupDone = true;
  if (container) container->Show();
}

void UIPanelInGame::Setup() {
  if (IsOn(useLogo) && logo) {
    logo->object()->SetActive(true);
    if (logo->canvasGroup) logo->canvasGroup->setAlpha(1.0f);
    // A scale animation still running on the logo would overwrite the scale set next.
    KillAnimations(logo->transform());
    logo->transform()->setLocalScale(Vector3(kLogoScale));
  }
  const Ref<UITutoContainer> hint = UITutoContainer::instance;
  // Without a start button a tap anywhere starts the level, so the hint is shown and touches are
  // listened to. With the button, the hint's object is switched off instead.
  if (!IsOn(useButtonToStart)) {
    if (hint) hint->object()->SetActive(true);
    ShowTuto();
    // `Setup` can run more than once. Dropping the old subscription first leaves a single one, so
    // one tap does not start the level twice.
    Touch::down().Unsubscribe(this, &UIPanelInGame::OnTapToStart);
    Touch::down().Subscribe(this, &UIPanelInGame::OnTapToStart);
  } else if (hint) {
    hint->object()->SetActive(false);
  }
  if (currentUiProgression && currentUiProgression->textLevel) {
    const Ref<MenuManagerSettings> settings = MenuManagerSettings::instance();
    const bool gridBonus = settings && IsOn(settings->USE_GRID_STEP_BONUS);
    Label* label = currentUiProgression->textLevel;
    // The grid bonus hides the label even when the level text is wanted. Alpha follows
    // `displayTextLevel` alone: with both on, the object is inactive and its alpha is 1.
    label->object()->SetActive(IsOn(displayTextLevel) && !gridBonus);
    label->setAlpha(IsOn(displayTextLevel) ? 1.0f : 0.0f);
  }
}

void UIPanelInGame::ShowTuto() {
  if (object()->activeInHierarchy()) return;
  if (UITutoContainer::instance) UITutoContainer::instance->Show();
  if (IsOn(useLogo) && logo) logo->Hide();
}

void UIPanelInGame::OnTapToStart(const Gesture&) {
  // The tap is dropped but the subscription stays, so a tap after the block is lifted still works.
  // `ForceStart` itself does not look at the block.
  if (blockTouchScreen) return;
  ForceStart();
}

void UIPanelInGame::ForceStart() {
  // Dropped before the event is raised, so a further tap does not raise it again until `Setup`
  // subscribes anew.
  Touch::down().Unsubscribe(this, &UIPanelInGame::OnTapToStart);
  if (onClickedStartButton) onClickedStartButton->Raise();
  if (UITutoContainer::instance) UITutoContainer::instance->Hide();
}

void UIPanelInGame::OnGameHasStarted(bool isStarted) {
  if (!isStarted) return;
  if (logo) logo->Hide();
  if (currentUiProgression && currentUiProgression->textLevel) {
    currentUiProgression->textLevel->object()->SetActive(false);
  }
  CloseBonusBanner();
  _alreadyShown = true;
  // The widget hears of the start from here only when there is no start button.
  if (!IsOn(useButtonToStart) && currentUiProgression) currentUiProgression->OnGameHasStarted(true);
}

void UIPanelInGame::CloseBonusBanner() {
  // The rest runs only for a banner that is on screen, so an ordinary level does not get the bonus
  // set-up from here.
  if (!uiBandeauStartBonusLevel || !uiBandeauStartBonusLevel->object()->activeInHierarchy()) return;
  Transform* banner = uiBandeauStartBonusLevel->transform();
  // A level started within the banner's first second finds its opening animation still running,
  // and that would work against the shrinking.
  KillAnimations(banner);
  if (const Ref<CanvasGroup> group = uiBandeauStartBonusLevel->GetComponent<CanvasGroup>()) {
    KillAnimations(group);
    AnimateAlpha(group, 0.0f, kBannerFadeSeconds).Ease(Ease::OutBack);
  }
  // Only the height shrinks, and the fade ends just before it, at 0.48 s against 0.5 s. The object
  // is switched off at the end of the longer one.
  AnimateScaleY(banner, 0.0f, kBannerShrinkSeconds).Ease(Ease::OutBack).OnComplete(banner, [banner] {
    banner->object()->SetActive(false);
  });
  if (currentUiProgression) currentUiProgression->DOSetupForBonusLevel();
}

void UIPanelInGame::Init(int currentLevel, int steps) {
  if (!currentUiProgression) return;
  // This also runs for `NOTHING`, where only the bar's inner container stays off.
  currentUiProgression->object()->SetActive(true);
  currentUiProgression->Init(currentLevel, steps);
}

void UIPanelInGame::Increment() {
  if (HasBar() && currentUiProgression) currentUiProgression->Increment();
}

// The argument's type picks the overload: `true` comes here and `1.0f` goes to the one below. An
// int such as `1` fits both equally well and does not compile.
void UIPanelInGame::Increment(bool isPerfect) {
  if (HasBar() && currentUiProgression) currentUiProgression->Increment(isPerfect);
}

void UIPanelInGame::Increment(float pourcentToAdd) {
  if (HasBar() && currentUiProgression) currentUiProgression->Increment(pourcentToAdd);
}

// `1` lands here and `1.0f` in the overload below, so the literal's type matters to the caller.
void UIPanelInGame::ForceProgression(int currentProgression) {
  if (HasBar() && currentUiProgression) currentUiProgression->ForceProgression(currentProgression);
}

void UIPanelInGame::ForceProgression(float currentProgression) {
  if (currentUiProgression) currentUiProgression->ForceProgression(currentProgression);
}

void UIPanelInGame::DecrementProgression(int amount) {
  // The amount is passed on as given; nothing is clamped here.
  if (HasBar() && currentUiProgression) currentUiProgression->DecrementProgression(amount);
}

void UIPanelInGame::DecrementProgression(float amount) {
  if (HasBar() && currentUiProgression) currentUiProgression->DecrementProgression(amount);
}

void UIPanelInGame::OnScoreUpdated() {
  if (HasBar() && currentUiProgression) currentUiProgression->OnScoreUpdated();
}

void UIPanelInGame::DOOnStart() {
  // For `NOTHING` this skips the hint and the stars as well as the bar.
  if (!HasBar()) return;
  if (currentUiProgression) currentUiProgression->DOOnStart();
  ShowTuto();
  if (Flags::STARS() && starsUI) starsUI->ShowStarsUI(0.25f);
}

void UIPanelInGame::DOUIBonusLevelAnimATSTART(bool showBonusBandeau) {
  if (!uiBandeauStartBonusLevel) return;
  if (!showBonusBandeau) {
    // Switched off at once, without the fade of `CloseBonusBanner`.
    uiBandeauStartBonusLevel->object()->SetActive(false);
    return;
  }
  if (starsPanel) starsPanel->Hide();
  if (currentUiProgression) currentUiProgression->DOSetupForBonusLevel();
  uiBandeauStartBonusLevel->object()->SetActive(true);
  // `CloseBonusBanner` fades this group to 0, so a banner shown again would otherwise stay
  // invisible.
  if (const Ref<CanvasGroup> group = uiBandeauStartBonusLevel->GetComponent<CanvasGroup>()) group->setAlpha(1.0f);
  if (container) container->Show();
  Transform* banner = uiBandeauStartBonusLevel->transform();
  // Only x is read, because `CloseBonusBanner` leaves y at 0. With an x of 0.8 the banner grows
  // back to 0.8 on each axis. It has to be read before the scale is set to zero.
  const float scale = banner->localScale().x;
  banner->setLocalScale(kZero);
  AnimateScale(banner, scale, 1.0f).Ease(Ease::OutElastic).OnComplete(banner, [banner, scale] {
    banner->setLocalScale(Vector3(scale));
  });
  if (Text* text = uiBandeauStartBonusLevel->text) {
    Transform* moving = text->transform();
    const Vector3 rest = moving->localPosition();
    // Starts 2000 to the left and then moves by +2000: a rest x of 30 starts at -1970 and ends at
    // 30. The completion writes the stored rest position back.
    moving->setLocalPosition(rest - kRight * kBannerSlide);
    AnimateLocalPositionX(moving, kBannerSlide, 1.0f)
        .Relative()
        .Delay(0.15f)
        .Ease(Ease::OutBack)
        .OnComplete(moving, [moving, rest] { moving->setLocalPosition(rest); });
  }
  if (Transform* shine = uiBandeauStartBonusLevel->reflectImagesParent) {
    const Vector3 rest = shine->localPosition();
    // The mirror image of the text: it starts 2000 to the right and moves by -2000. Both wait 0.15
    // s and arrive at 1.15 s, just after the banner has finished growing.
    shine->setLocalPosition(rest + kRight * kBannerSlide);
    AnimateLocalPositionX(shine, -kBannerSlide, 1.0f)
        .Relative()
        .Delay(0.15f)
        .Ease(Ease::OutBack)
        .OnComplete(shine, [shine, rest] { shine->setLocalPosition(rest); });
  }
}

void UIPanelInGame::SetBandeauBonusText(const std::string& text) {
  // Changes the words only, so it can be called before or during the slide without disturbing it.
  if (uiBandeauStartBonusLevel && uiBandeauStartBonusLevel->text) uiBandeauStartBonusLevel->text->setText(text);
}

}  // namespace zeppit
