#pragma once

#include <vector>

#include "platform/animation/tween.h"
#include "platform/runtime.h"

namespace platform {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class LayoutElement;
class PagedView;
class Text;
}  // namespace platform

namespace zeppit {

class NavigationButtonsHandler;

/// One tab of the home screen's bar. The selected one stands up, widens and shows its name.
class NavigationButton : public Component {
 public:
  static void Describe(Type<NavigationButton>& type);

  void OnClick();
  void OnSelectionChanged(bool isSelected, bool animate);

 private:
  void WhenCreated() override;

  Ref<LayoutElement> Layout;
  Ref<Image> Icon;
  Ref<Text> Text;
  Ref<SceneObject> EnableDock;
  Ref<Transform> MovingDock;
  Ref<Button> Button;
  Tween _currentTween;
  Ref<NavigationButtonsHandler> _handler;
};

/// Keeps the tab bar in step with the home screen's pages, which are numbered from 1.
class NavigationButtonsHandler : public Component {
 public:
  static void Describe(Type<NavigationButtonsHandler>& type);

  void ChangePage(NavigationButton* button);
  void OnPageChanged(int current, int previous) { OnPageChanged(current); }
  void OnPageChanged(int page);
  int currentButton() const { return _currentButton; }

 private:
  void WhenCreated() override;
  Routine BeforeFirstFrame() override;
  void EachFrame() override;

  std::vector<Ref<NavigationButton>> Buttons;
  Ref<Transform> SelectedLight;
  Ref<PagedView> PageRect;

  int _currentButton = -1;
  float _timer = 1;
  bool firstShow = false;
};

/// Lets other screens reach the tab bar's canvas.
class MultiTabCanvasScript : public Component {
 public:
  static Ref<MultiTabCanvasScript> Instance();
  Ref<Canvas> canvas() const { return _canvas; }

 private:
  void WhenCreated() override;

  Ref<Canvas> _canvas;
  static inline Ref<MultiTabCanvasScript> _instance;
};

/// The menu's way into the shop, with a dot when the next skin is affordable.
class CustomShopButton : public Component {
 public:
  static void Describe(Type<CustomShopButton>& type);

  void OnButtonClicked();
  void RefreshNotif();
  void OnShopHide();

 private:
  void WhenEnabled() override;
  void WhenDisabled() override;

  int CategoryIndex = 0;
  Ref<SceneObject> Notif;
};

/// A cover that fades away as the loading animation begins.
class CanvasFixBlueBackgroundShopAtRun : public Component {
 public:
  static void Describe(Type<CanvasFixBlueBackgroundShopAtRun>& type);

  void OnUILoadingAnimStart();

 private:
  Routine BeforeFirstFrame() override;
  void WhenDestroyed() override;

  int sceneCount = 0;
};

}  // namespace zeppit
