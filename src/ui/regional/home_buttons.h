#pragma once

#include <string>

#include "framework/events/channels.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/canvas/text_field.h"

namespace zeppit {

/// The shortcuts of a level to the home screen's pages, and their red dots.
class MyButton : public Component {
 public:
  static void Describe(Type<MyButton>& type);

  void OnclickSkinBtn();
  void OnclickStoreBtn();
  /// The home screen on that page; 0 is its usual one.
  void OnclickHome(int page);
  /// Shows which gifts are free today, and the discount offer once a video is ready.
  void OnUpdateUi();

 private:
  void WhenEnabled() override;
  Routine BeforeFirstFrame() override;
  void RefreshRedDots();
  void LeaveForHome();

  Ref<SceneObject> dailyRoot;
  Ref<SceneObject> rightRoot;
  Ref<Button> skinBtn;
  Ref<Button> storeBtn;
  Ref<SceneObject> dailyRedDot;
  Ref<SceneObject> ShopRedDot;
  Ref<SceneObject> chaozhizhekouRoot;
  Ref<LHGameEvent_OnMainSceneWillBeReloaded> MainSceneWillBeReloaded;
  std::string FreeCoin = "FreeCoin";
  std::string dailyFree = "dailyFree";
};

/// Opens the settings, while the home screen allows it.
class SettingBtn : public Component {
 public:
  static void Describe(Type<SettingBtn>& type);

  void onClickSetting();

 private:
  Routine BeforeFirstFrame() override;

  Ref<SceneObject> settingPanel;
  Ref<Button> settingBtn;
};

/// The settings screen: sound, the privacy pages, how to reach us and, in test builds, the tools.
class SettingPanel : public Component {
 public:
  static void Describe(Type<SettingPanel>& type);

  void OnBtnClose() { object()->SetActive(false); }
  void OnBtnSound();
  void OnBtnYSXY();
  void OnBtnYHXY();
  void OnTools();

 private:
  Routine BeforeFirstFrame() override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  void ShowSoundMarks();

  Ref<Button> btn_close;
  Ref<Button> btn_sound;
  Ref<Button> btn_yszc;
  Ref<Button> btn_yhxy;
  Ref<Button> _btn_tools;
  Ref<SceneObject> imageYES;
  Ref<SceneObject> imageNO;
  Ref<Text> _textEmail;
  Ref<SceneObject> _container;
};

/// Opens the privacy policy, or the user agreement.
class MyInfoButton : public Component {
 public:
  static void Describe(Type<MyInfoButton>& type);

  void infoButtonClick();

 private:
  Routine BeforeFirstFrame() override;

  bool isPrivacy = true;
  Ref<Button> button;
};

/// Shows how to reach us on this channel.
class ContentUs : public Component {
 public:
  static void Describe(Type<ContentUs>& type);

 private:
  void WhenCreated() override { text = GetComponent<Text>(); }
  Routine BeforeFirstFrame() override;

  Ref<Text> text;
};

/// The publisher's other games, on the one channel that has them.
class MoreGame : public Component {
 public:
  static void Describe(Type<MoreGame>& type);

  void OnClickMoreGame();

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;
  void WhenDisabled() override;

  Ref<Button> _moreGame;
};

/// The area of the cross-promotion box, while the switch allows it.
class HuTuiManager : public Component {
 public:
  static void Describe(Type<HuTuiManager>& type);

 private:
  Routine BeforeFirstFrame() override;

  Ref<SceneObject> hutuiGo;
};

/// The entry to the test tools, in test builds.
class ToolsVisible : public Component {
 public:
  static void Describe(Type<ToolsVisible>& type);

  void OnClickTools();

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;

  Ref<Button> toolsBtn;
  Ref<SceneObject> _content;
};

/// The test tools: ads on or off, coins, and a jump to a level.
class ToolsPanel : public Component {
 public:
  static void Describe(Type<ToolsPanel>& type);

  void OnAdEnableBtn();
  void OnAdMoneyBtn();
  void OnJumpLevelBtn();
  void OnCloseBtn() { object()->SetActive(false); }

  /// A whole number above 0, or nothing.
  static std::optional<int> PositiveNumber(const std::string& text);

 private:
  Routine BeforeFirstFrame() override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  void ShowAdState();

  Ref<Button> _adEnableBtn;
  Ref<Button> _adMoneyBtn;
  Ref<Button> _JumpLevelBtn;
  Ref<Button> _CloseBtn;
  Ref<TextField> _textLevel;
  Ref<TextField> _textGold;
  Ref<Text> _textAD;
  bool isOpenAD = true;
  bool changedAdsToggle = false;
};

}  // namespace zeppit
