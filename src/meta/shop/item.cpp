/*
 * Names the saved fields of an item's progress, and prints it as the amount followed by "in use"
 * or "unused".
 */
#include "meta/shop/item.h"

namespace zeppit {

void ItemProgress::Describe(Type<ItemProgress>& type) {
  type.Field("configId", &ItemProgress::configId)
      .Field("currentValue", &ItemProgress::currentValue)
      .Field("isUsed", &ItemProgress::isUsed);
}

std::string ItemProgress::ToString() const { return fmt::format("{} {}", currentValue, isUsed ? "in use" : "unused"); }

}  // namespace zeppit
