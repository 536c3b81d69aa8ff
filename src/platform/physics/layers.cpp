/*
 * Reads the layer pairs that meet from an asset into one bit mask per layer, and names the fields
 * of surface materials.
 */
#include "platform/physics/layers.h"

#include <charconv>

namespace platform {

REGISTER_TYPE(LayerMatrix);
REGISTER_TYPE(PhysicsMaterial);

namespace {

int LayerOf(const std::string& name) {
  int layer = LayerByName(name);
  // A name wins over a number. Text that is no number, or too big for an int, leaves the layer
  // negative and so ends in the error below.
  if (layer < 0) std::from_chars(name.data(), name.data() + name.size(), layer);
  if (layer < 0 || layer > 31) {
    throw ContentError(fmt::format("\"{}\" is no layer: write a name from layers.yaml or a number up to 31", name));
  }
  return layer;
}

}  // namespace

void LayerMatrix::Describe(Type<LayerMatrix>& type) {
  using Pairs = OrderedMap<std::string, std::vector<std::string>>;
  type.Shorthand<Pairs>("meets", [](LayerMatrix& matrix, const Pairs& pairs) {
    for (const auto& [layer, others] : pairs) {
      for (const std::string& other : others) matrix.SetMeets(LayerOf(layer), LayerOf(other), true);
    }
  });
}

// Writes both rows, because Meets reads only one: for layers 2 and 5, row 2 gets bit 5 and row 5
// gets bit 2.
void LayerMatrix::SetMeets(int layer, int other, bool meets) {
  const auto set = [meets](int& mask, int bit) { mask = meets ? mask | MaskOf(bit) : mask & ~MaskOf(bit); };
  set(masks_.at(layer), other);
  set(masks_.at(other), layer);
}

void PhysicsMaterial::Describe(Type<PhysicsMaterial>& type) {
  type.Field("friction", &PhysicsMaterial::friction).Field("bounciness", &PhysicsMaterial::bounciness);
}

}  // namespace platform
