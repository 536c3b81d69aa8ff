// What the shop sells, as it is authored: categories of pages, and the lists of items that the pages name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace platform {
class Material;
class Mesh;
class Sprite;
}  // namespace platform

namespace zeppit {

enum class PaymentType { Coin, RV };
enum class RewardType { Coin, Item, Boost };

namespace Ravelo::Shop {
/// What kind of thing an item is.
enum class Label { Shape, Color };
}  // namespace Ravelo::Shop

/// A page's price button. In an equation, x is how much of the page the player has.
struct Payment {
  static void Describe(Type<Payment>& type);

  bool usePayment = false;
  PaymentType paymentType = PaymentType::Coin;
  std::shared_ptr<Sprite> paymentIcon;
  std::string equation = "150*x + 150";
};

/// A page's rewarded-video button.
struct Reward {
  static void Describe(Type<Reward>& type);

  bool useReward = false;
  RewardType rewardType = RewardType::Coin;
  std::shared_ptr<Sprite> rewardIcon;
  std::string equation = "150*x + 150";
};

/// A line of text beside a page's buttons.
struct Message {
  static void Describe(Type<Message>& type);

  bool useMessage = false;
  std::string text;  ///< A term.
};

/// One grid of items, with its prices.
struct Page {
  static void Describe(Type<Page>& type);

  std::shared_ptr<Page> Copy() const { return std::make_shared<Page>(*this); }
  double GetPaymentValue(double x) const { return GetValue(payment.equation, x); }
  double GetRewardValue(double x) const { return GetValue(reward.equation, x); }
  /// Every "x" is replaced as text, so multiplication must be written out. Throws for a malformed equation.
  static double GetValue(const std::string& equation, double x);

  std::string name;
  int identifier = 0;  ///< The key of the item list that it sells.
  bool unlockRandomly = true;
  Payment payment;
  Reward reward;
  Message message;
  int row = 3;
  int column = 3;
};
using PagePtr = std::shared_ptr<Page>;

/// A tab of the shop. One item of each is in use at a time.
struct Category {
  static void Describe(Type<Category>& type);

  /// The copy has a list of its own, of the same pages.
  std::shared_ptr<Category> Copy() const { return std::make_shared<Category>(*this); }

  std::string name;  ///< A term, and what tells categories apart.
  std::shared_ptr<Sprite> icon;
  std::vector<PagePtr> pages;
  Color color = kWhite;
};
using CategoryPtr = std::shared_ptr<Category>;

struct ShopStructure {
  static void Describe(Type<ShopStructure>& type);

  std::vector<Category> categories;
};

class ShopStructureScriptable : public Asset {
 public:
  static void Describe(Type<ShopStructureScriptable>& type);
  /// Refuses a price equation that cannot be worked out.
  void WhenEnabled() override;

  ShopStructure shopStructure;
};

/// Something that can be owned.
struct ItemConfig {
  static void Describe(Type<ItemConfig>& type);

  virtual ~ItemConfig() = default;
  virtual std::shared_ptr<ItemConfig> Copy() const { return std::make_shared<ItemConfig>(*this); }
  std::string ToString() const;

  std::string name;
  int id = 0;  ///< Unique over all lists: the saves go by it.
  std::vector<Ravelo::Shop::Label> tags;
  std::shared_ptr<Sprite> icon;
  Ref<SceneObject> preview3D;
  double baseValue = 0;  ///< The amount held before any purchase.
  double maxValue = 1;   ///< The amount at which it is owned.
  bool enable = true;
};

/// A colour: each new balloon takes one of its materials.
struct ItemConfigCustom : ItemConfig {
  static void Describe(Type<ItemConfigCustom>& type);
  std::shared_ptr<ItemConfig> Copy() const override { return std::make_shared<ItemConfigCustom>(*this); }

  std::vector<std::shared_ptr<Material>> materials;
};

/// A shape.
struct ItemConfigCustomMesh : ItemConfig {
  static void Describe(Type<ItemConfigCustomMesh>& type);
  std::shared_ptr<ItemConfig> Copy() const override { return std::make_shared<ItemConfigCustomMesh>(*this); }

  std::shared_ptr<Mesh> mesh;
};

template <class Config>
class ItemList : public Asset {
 public:
  static void Describe(Type<ItemList>& type) { type.Field("id", &ItemList::listId).Field("items", &ItemList::items); }

  std::vector<std::shared_ptr<ItemConfig>> configs() const { return {items.begin(), items.end()}; }

  int listId = 0;
  std::vector<std::shared_ptr<Config>> items;
};
using Items = ItemList<ItemConfig>;
using ItemsCustom = ItemList<ItemConfigCustom>;
using ItemsCustomMesh = ItemList<ItemConfigCustomMesh>;

}  // namespace zeppit
