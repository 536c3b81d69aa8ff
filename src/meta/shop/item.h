#pragma once

#include "meta/shop/catalogue.h"

namespace zeppit {

/// What is saved of an item.
struct ItemProgress {
  static void Describe(Type<ItemProgress>& type);
  std::string ToString() const;

  int configId = 0;
  double currentValue = 0;
  bool isUsed = false;
};

/// A thing of the shop, and how much of it the player has. Items are made once, and shared.
struct Item {
  int Id() const { return config->id; }
  const std::string& Name() const { return config->name; }
  const std::shared_ptr<Sprite>& Icon() const { return config->icon; }
  const std::vector<Ravelo::Shop::Label>& Tags() const { return config->tags; }
  Ref<SceneObject> Preview3D() const { return config->preview3D; }
  bool Enable() const { return config->enable; }
  double BaseAmount() const { return config->baseValue; }
  double MaxAmount() const { return config->maxValue; }
  double Amount() const { return progress.currentValue; }
  void setAmount(double amount) { progress.currentValue = amount; }
  bool IsUsed() const { return progress.isUsed; }
  void setIsUsed(bool used) { progress.isUsed = used; }
  /// Whether it is owned.
  bool IsMaxedOut() const { return Amount() >= MaxAmount(); }
  std::string ToString() const { return config->ToString() + ", " + progress.ToString(); }

  std::shared_ptr<ItemConfig> config;
  ItemProgress progress;
};
using ItemPtr = std::shared_ptr<Item>;

/// Lists by the key that pages name them with.
using ConfigLinks = OrderedMap<int, std::vector<std::shared_ptr<ItemConfig>>>;
using ItemLinks = OrderedMap<int, std::vector<ItemPtr>>;
using ItemCondition = std::function<bool(const Item&)>;

}  // namespace zeppit
