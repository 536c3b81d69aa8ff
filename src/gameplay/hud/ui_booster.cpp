/*
 * Keeps a booster's counter in step with its `Config`: the label follows the count, and a gain
 * also makes the whole counter bump.
 */
#include "gameplay/hud/ui_booster.h"

#include <string>

#include "gameplay/hud/booster_config.h"
#include "platform/animation/animate.h"
#include "platform/canvas/image.h"
#include "platform/render/label.h"

namespace zeppit {

REGISTER_TYPE(UIBooster);

void UIBooster::Describe(Type<UIBooster>& type) {
  type.Field("Config", &UIBooster::Config)
      .Field("Icon", &UIBooster::Icon)
      .Field("Text", &UIBooster::Text)
      .Field("Root", &UIBooster::Root);
  type.Operation("Refresh", &UIBooster::Refresh);
}

void UIBooster::WhenCreated() {
  if (Config) Config->OnCountChanged.Subscribe(this, &UIBooster::Refresh);
}

Routine UIBooster::BeforeFirstFrame() {
  if (Config && Icon) Icon->setSprite(Config->Icon);
  // Set before the first Refresh, so that charges already owned are not taken for a gain.
  _current = Config ? Config->Count() : 0;
  Refresh();
  co_return;
}

void UIBooster::WhenEnabled() {
  if (Root && Config) Root->SetActive(Config->HasShownTuto());
  transform()->setLocalScale(kOne);
}

void UIBooster::Refresh() {
  if (!Config) return;
  const int count = Config->Count();
  // Only a gain bumps the counter.
  if (_current < count) {
    // A punch cut short can leave the scale off 1, and the next one would build on it.
    _scaleTween.Kill();
    transform()->setLocalScale(kOne);
    _scaleTween = PunchScale(transform(), Vector3(0.3f), 0.5f, 10, 1);
  }
  _current = count;
  if (Text) Text->setText(std::to_string(count));
}

}  // namespace zeppit
