#pragma once

#include "meta/shop/item.h"

namespace zeppit {

/// What new balloons wear: the mesh, and one of the materials.
struct BalloonSkin {
  std::vector<std::shared_ptr<Material>> materials;
  std::shared_ptr<Mesh> mesh;
};

/// Starts the shop with the game's shapes and colours, pays for it from the wallet, and follows the chosen skin.
class ShopManager : public Component {
 public:
  static void Describe(Type<ShopManager>& type);
  static Ref<ShopManager> Instance();

  /// Every type is paid in coins, and the fraction of a price is let off.
  static bool Pay(PaymentType type, double price);
  static bool Reward(RewardType type, double amount);
  static double UpdateCurrency(PaymentType type);

  /// Asks the shop; a part that has no item in use is empty.
  static BalloonSkin GetCurrent();
  const BalloonSkin& CurrentSkin() const { return _currentSkin; }
  /// Sends an analytics event with the names of the current shape and colour.
  void ReportSkin(const std::string& eventName) const;
  void OnGameStarted();

 private:
  void WhenCreated() override;
  void WhenDestroyed() override;

  static inline Ref<ShopManager> _instance;
  Ref<ItemsCustomMesh> itemsShapes;
  Ref<ItemsCustom> itemColors;
  Ref<ShopStructureScriptable> structure;
  BalloonSkin _currentSkin;
};

/// Lets buttons unlock and lock the whole shop.
class ItemUnLocker : public Component {
 public:
  static void Describe(Type<ItemUnLocker>& type);
};

}  // namespace zeppit
