#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/runtime.h"

namespace platform {
class Button;
class Image;
class Label;
class Sprite;
}  // namespace platform

namespace zeppit {

class CurrentLevel;
class GenericBoosterConfig;
class GlobalBool;
class GlobalInt;
class LHGameEvent;

/// The home screen's bargain: one booster picked at random, two charges of it for a video, and up to two other picks
/// for a video each.
class ChaoZhiZheKou : public Component {
 public:
  static void Describe(Type<ChaoZhiZheKou>& type);
  /// A booster (0 freeze, 1 shrink, 2 steel) that `history` does not hold yet.
  static int RandomPick(const std::array<int, 3>& history);

  void RefreshDaoju();
  void OnGetBtn();
  void OnCloseBtn();
  void OnChangeBtn();
  int curSel = -1;
  int refreshTimes = 0;

 private:
  Routine BeforeFirstFrame() override;
  void EachFrame() override;
  void ShowPick(int slot);
  void RefreshChangeButton();
  Ref<GenericBoosterConfig> Booster(int index) const;

  std::vector<std::shared_ptr<Sprite>> sprites;
  Ref<Button> getBtn;
  Ref<Button> closeBtn;
  Ref<Button> changeBtn;
  Ref<Image> daojuImg;
  Ref<GenericBoosterConfig> FreezeConfig;
  Ref<GenericBoosterConfig> ShrinkConfig;
  Ref<GenericBoosterConfig> SteelConfig;
  int addAmount = 2;
  bool isready = false;
  float mytime = 0;
  std::array<int, 3> myrands{-1, -1, -1};
};

/// Shows its icon while a video of its placement is ready, asking about once a second.
class VideoReady : public Component {
 public:
  static void Describe(Type<VideoReady>& type);

 protected:
  void WhenEnabled() override;
  void EachFrame() override;
  virtual void Poll();

  std::string adName;
  Ref<SceneObject> go;
  float time = 0;
};

/// The same, on a page other than the first.
class VideoReadySkin : public VideoReady {
 public:
  static void Describe(Type<VideoReadySkin>& type);
  void SetPageIdx(int num) { idx = num; }

 protected:
  void WhenEnabled() override {}
  void Poll() override;

 private:
  int idx = 0;
};

/// Two icons: the store's video and the coins' video.
class ClickedVideoReady : public Component {
 public:
  static void Describe(Type<ClickedVideoReady>& type);

 private:
  void EachFrame() override;

  Ref<SceneObject> go1;
  Ref<SceneObject> go2;
  float time1 = 0;
  float time2 = 0;
};

/// Hides a video icon while the regional service asks for none.
class AuditSwitch : public Component {
 public:
  static void Describe(Type<AuditSwitch>& type);

 private:
  void WhenEnabled() override;
  Ref<SceneObject> adImg;
};

/// The same for a dock that shows words in place of the icon.
class AuditSwitchRVdock : public Component {
 public:
  static void Describe(Type<AuditSwitchRVdock>& type);

 private:
  void WhenEnabled() override;
  Ref<SceneObject> adBg;
  Ref<SceneObject> adImg;
  Ref<SceneObject> adText;
};

/// The same for the store's icon, which the day's free coins do without.
class AuditSwitchStore : public Component {
 public:
  static void Describe(Type<AuditSwitchStore>& type);

 private:
  void WhenEnabled() override;
  Ref<SceneObject> adImg;
};

/// A video offered on a level's start screen, from a level on; what it grants is up to those who hear it.
class StartRVButton : public Component {
 public:
  static void Describe(Type<StartRVButton>& type);
  /// Whether the offer stands, for the interstitials shown so far.
  static bool Offered(int interstitialsShown, bool started, bool taken, int level, int minLevel);

  void OnGameManagerStarted();
  void Refresh();
  void OnRvClicked();
  void OnRvShown(bool success);
  void OnABTesstInitialized();
  void Hide();

 private:
  void WhenCreated() override { HideUnlessOffered(); }
  void WhenEnabled() override { HideUnlessOffered(); }
  void HideUnlessOffered();
  static bool RvStart();

  Ref<GlobalBool> GameHasStarted;
  Ref<GlobalBool> StartRVTaken;
  Ref<GlobalInt> FS_INTERSTITIAL_SHOWN_COUNT;
  Ref<SceneObject> Root;
  Ref<SceneObject> RVDock;
  Ref<LHGameEvent> OnStartRVTaken;
  Ref<CurrentLevel> CurrentLevel_;
  int MinlevelToShow = 2;
};

/// Coins for free once a day, then for a video. Its button says which the next press is.
class IAPRVCoins : public Component {
 public:
  static void Describe(Type<IAPRVCoins>& type);
  void OnClicked();
  void ONComplete(bool success);

 private:
  void WhenCreated() override;
  void WhenEnabled() override { SayPrice(); }
  void Pay();
  /// The button's words: those it was made with while today's coins are free, else `PriceTerm`.
  void SayPrice();

  int Amount = 30;
  Ref<Label> Text;
  Ref<SceneObject> BtnGo;
  Ref<SceneObject> PriceImg;
  Ref<Label> BtnText;
  /// The term that the button shows while its next press plays a video.
  std::string PriceTerm;
  std::string _freeTerm;
};

/// Coins that fly from one place of the menu to another, without changing the wallet.
class DefaultMenuCoinUIAnimator : public Component {
 public:
  static void Describe(Type<DefaultMenuCoinUIAnimator>& type);
  static Ref<DefaultMenuCoinUIAnimator> Instance();
  void PlayDefaultCoinAnim(int amount);

 private:
  Ref<RectTransform> CoinsOrigin;
  Ref<RectTransform> CoinsDestination;
  static inline Ref<DefaultMenuCoinUIAnimator> instance;
};

/// Shows the coin in place of the star.
class IconStarCoinUiChanger : public Component {
 public:
  static void Describe(Type<IconStarCoinUiChanger>& type);

 private:
  void WhenCreated() override;
  Ref<SceneObject> spriteStar;
  Ref<SceneObject> spriteCoin;
};

/// A glint that sweeps across a button over and over.
class ShineAnimation : public Component {
 public:
  static void Describe(Type<ShineAnimation>& type);

 private:
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;

  Ref<RectTransform> rectTransform_;
  Vector3 _startLocal = kZero;
  Tween _sweep;
};

}  // namespace zeppit
