#pragma once

#include "platform/runtime.h"

namespace platform {
class Label;
class MeshImage;
class MeshRenderer;
}  // namespace platform

namespace zeppit {

struct Item;

/// Dresses a balloon, in the world or on a canvas, in the skin chosen in the shop, and follows each new choice.
class SkinHandler : public Component {
 public:
  static void Describe(Type<SkinHandler>& type);
  /// The item is not read: the shop says what is worn.
  void OnSelectionChanged(const std::shared_ptr<Item>& item);

 private:
  void WhenCreated() override;
  void WhenDestroyed() override;

  Ref<MeshRenderer> Renderer;
  Ref<MeshImage> Picture;
  int MatIndex = 0;
};

/// How much larger a skin is shown than it is worn.
class SkinScale : public Component {
 public:
  static void Describe(Type<SkinScale>& type);

 private:
  float scale = 1.25f;
};

/// A banner over the play field that names a skin.
class GameplaySkinsBanner : public Component {
 public:
  static void Describe(Type<GameplaySkinsBanner>& type);
  void Display(bool shown) { object()->SetActive(shown); }
  void SetBannerText(const std::string& text);

 private:
  Ref<Label> m_BannerText;
};

}  // namespace zeppit
