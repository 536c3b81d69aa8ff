/*
 * Connects the shop to the coin wallet and keeps the balloon skin that matches the items in use.
 * When created, the one surviving host hands its paying functions to Shop, starts the shop if it
 * is not running, and reads the current skin; each later selection reads it again. When destroyed,
 * it takes the functions back.
 */
#include "meta/shop/shop_manager.h"

#include "framework/facades/lh_analytics.h"
#include "framework/flags/ab_test_handler_so.h"
#include "framework/wallet/currency_manager.h"
#include "meta/shop/shop.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace zeppit {
namespace {

int Coins() {
  const Ref<CurrencyManager> wallet = CurrencyManager::Instance();
  return wallet ? wallet->CurrentCoins() : 0;
}

}  // namespace

REGISTER_TYPE(ShopManager);
REGISTER_TYPE(ItemUnLocker);

void ShopManager::Describe(Type<ShopManager>& type) {
  type.Field("itemsShapes", &ShopManager::itemsShapes)
      .Field("itemColors", &ShopManager::itemColors)
      .Field("structure", &ShopManager::structure);
  type.Operation("OnGameStarted", &ShopManager::OnGameStarted);
}

Ref<ShopManager> ShopManager::Instance() {
  if (!_instance) _instance = FindComponent<ShopManager>();
  return _instance;
}

bool ShopManager::Pay(PaymentType, double price) {
  const Ref<CurrencyManager> wallet = CurrencyManager::Instance();
  // The price is compared before it is truncated: 150.5 is refused with 150 coins, and with 151 it
  // takes 150.
  if (!wallet || price > wallet->CurrentCoins()) return false;
  wallet->setCurrentCoins(wallet->CurrentCoins() - TruncateToInt(price));
  return true;
}

bool ShopManager::Reward(RewardType type, double amount) {
  const Ref<CurrencyManager> wallet = CurrencyManager::Instance();
  // Other reward types add nothing here; the true returned lets Shop::Reward go on to raise
  // rewardSucceeded.
  if (type == RewardType::Coin && wallet) wallet->Add(TruncateToInt(amount));
  return true;
}

double ShopManager::UpdateCurrency(PaymentType) { return Coins(); }

BalloonSkin ShopManager::GetCurrent() {
  BalloonSkin skin;
  if (const ItemPtr color = Shop::GetSelectedItem(Shop::kColors)) {
    // A config of another kind leaves this part of the skin empty, which ReportSkin gives as
    // "None".
    if (const auto* custom = dynamic_cast<const ItemConfigCustom*>(color->config.get()))
      skin.materials = custom->materials;
  }
  if (const ItemPtr shape = Shop::GetSelectedItem(Shop::kShapes)) {
    if (const auto* custom = dynamic_cast<const ItemConfigCustomMesh*>(shape->config.get())) skin.mesh = custom->mesh;
  }
  return skin;
}

void ShopManager::ReportSkin(const std::string& eventName) const {
  LHAnalytics::TrackCustomEvent(
      eventName, {{"shape", _currentSkin.mesh ? _currentSkin.mesh->name() : "None"},
                  {"color", _currentSkin.materials.empty() ? "None" : _currentSkin.materials.front()->name()}});
}

void ShopManager::OnGameStarted() {
  // Two unlocked items report nothing; a third does, if the flag is on.
  if (Flags::INCREMENTAL() && Shop::GetUnlockedItems().size() > 2) ReportSkin("StartWithSkin");
}

void ShopManager::WhenCreated() {
  // Instance() may have found this very host already, so only a different one makes it give way.
  // It leaves before touching Shop's functions.
  if (_instance && _instance != this) return Destroy(object());
  _instance = this;
  KeepAlive(this);
  Shop::askToPay = &ShopManager::Pay;
  Shop::askToReward = &ShopManager::Reward;
  Shop::askForCurrency = &ShopManager::UpdateCurrency;
  Shop::selectionChanged.Subscribe(this, [this](const ItemPtr&) { _currentSkin = GetCurrent(); });
  // The shop is started once a run; a host made again later finds it running.
  if (!Shop::IsInit()) {
    ConfigLinks links;
    // A missing list still gets its key, with no items, so both keys are present when Shop looks
    // them up.
    links.emplace_back(Shop::kShapes,
                       itemsShapes ? itemsShapes->configs() : std::vector<std::shared_ptr<ItemConfig>>{});
    links.emplace_back(Shop::kColors, itemColors ? itemColors->configs() : std::vector<std::shared_ptr<ItemConfig>>{});
    Shop::Initialize(structure->shopStructure, links);
  }
  // The subscription hears only later selections, so the skin already in use is read here, after
  // the shop is running.
  _currentSkin = GetCurrent();
}

void ShopManager::WhenDestroyed() {
  // A duplicate that gave way must not clear the functions that the surviving host set. Without
  // them Shop::Pay does nothing and GetCurrencyAmount gives −1.
  if (_instance != this) return;
  Shop::askToPay = nullptr;
  Shop::askToReward = nullptr;
  Shop::askForCurrency = nullptr;
}

void ItemUnLocker::Describe(Type<ItemUnLocker>& type) {
  type.Operation("UnlockAllItems", &Shop::UnlockAllItems).Operation("LockAllItems", &Shop::LockAllItems);
}

}  // namespace zeppit
