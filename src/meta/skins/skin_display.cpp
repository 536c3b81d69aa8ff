/*
 * Puts the shop's current mesh and one of its materials on a mesh renderer, a canvas picture or
 * both, at creation and again on each selection event. The event carries an item, but the skin is
 * read from ShopManager, so both paths share one method. The banner beside it just shows a text
 * and toggles its object.
 */
#include "meta/skins/skin_display.h"

#include <algorithm>

#include "meta/shop/shop.h"
#include "meta/shop/shop_manager.h"
#include "platform/canvas/image.h"
#include "platform/render/label.h"
#include "platform/render/renderer.h"

namespace zeppit {

REGISTER_TYPE(SkinHandler);
REGISTER_TYPE(SkinScale);
REGISTER_TYPE(GameplaySkinsBanner);

void SkinHandler::Describe(Type<SkinHandler>& type) {
  type.Field("Renderer", &SkinHandler::Renderer)
      .Field("Picture", &SkinHandler::Picture)
      .Field("MatIndex", &SkinHandler::MatIndex);
}

void SkinHandler::WhenCreated() {
  if (!Renderer) Renderer = GetComponent<MeshRenderer>();
  if (!Picture) Picture = GetComponent<MeshImage>();
  Shop::selectionChanged.Subscribe(this, &SkinHandler::OnSelectionChanged);
  // The event reports later changes only, so the present choice is applied by hand. If the shop is
  // not initialised yet, nothing is set until the next event.
  OnSelectionChanged(nullptr);
}

void SkinHandler::WhenDestroyed() { Shop::selectionChanged.Unsubscribe(this); }

void SkinHandler::OnSelectionChanged(const std::shared_ptr<Item>&) {
  if (!Shop::IsInit()) return;
  const BalloonSkin skin = ShopManager::GetCurrent();
  if (skin.materials.empty() || !skin.mesh) return;
  // The empty check above must come first, as the upper bound would otherwise be -1. MatIndex 5
  // with three materials uses index 2.
  const size_t index = static_cast<size_t>(std::clamp(MatIndex, 0, static_cast<int>(skin.materials.size()) - 1));
  if (Renderer) {
    Renderer->setSharedMesh(skin.mesh);
    Renderer->setSharedMaterials({skin.materials[index]});
  }
  if (Picture) {
    Picture->mesh = skin.mesh;
    Picture->materials = {skin.materials[index]};
  }
}

void SkinScale::Describe(Type<SkinScale>& type) { type.Field("scale", &SkinScale::scale); }

void GameplaySkinsBanner::Describe(Type<GameplaySkinsBanner>& type) {
  type.Field("m_BannerText", &GameplaySkinsBanner::m_BannerText);
  type.Operation("Display", &GameplaySkinsBanner::Display)
      .Operation("SetBannerText", &GameplaySkinsBanner::SetBannerText);
}

void GameplaySkinsBanner::SetBannerText(const std::string& text) {
  if (m_BannerText) m_BannerText->setText(text);
}

}  // namespace zeppit
