/*
 * Shortens large numbers for display, tints renderers and measures their joint box. ToShortString
 * works on the text of the number: WholeDigits spells it out, the first three digits are kept and
 * the length picks the unit. Each of the two block getters hands out one shared block, so its
 * contents hold only until the next user fills it.
 */
#include "framework/utilities/extension_methods.h"

#include <array>
#include <cmath>
#include <string_view>

#include "platform/render/renderer.h"

namespace zeppit {
namespace {

// 29 and 30 repeat 15 and 16: prices that large never show, and the table is kept as players have seen it.
constexpr std::array<std::string_view, 41> kStringUnits{
    "",  "k", "m", "b", "t", "q", "Q", "u", "U", "s", "S", "p", "P", "o", "O", "n", "N", "d", "D", "g", "G",
    "h", "H", "l", "L", "i", "I", "j", "J", "n", "N", "c", "C", "x", "X", "w", "W", "y", "Y", "z", "Z"};

/// The value as whole decimal digits, from its 15 significant digits, the rest zeros.
std::string WholeDigits(double value) {
  if (value < 1e15) return fmt::format("{}", std::llround(std::stod(fmt::format("{:.14e}", value))));
  const std::string scientific = fmt::format("{:.14e}", value);  // d.dddddddddddddde+XX
  const int exponent = std::stoi(scientific.substr(scientific.find('e') + 1));
  // One digit before the point and 14 after it make 15, and zeros fill the rest: 1.5e17 has
  // exponent 17, so three zeros follow and the text is 18 digits long.
  std::string digits = scientific.substr(0, 1) + scientific.substr(2, 14);
  return digits + std::string(static_cast<size_t>(exponent - 14), '0');
}

}  // namespace

std::string ExtensionMethodsDouble::ToShortString(double value) {
  // Written as a negation so that NaN, which fails every comparison, also gives "0".
  if (!(value >= 1.0)) return "0";
  if (std::isinf(value)) return "Inf";
  std::string digits = WholeDigits(value);
  const size_t length = digits.size();
  if (length < 4) return digits;
  std::string text = digits.substr(0, 3);
  // The remainder is the number of digits before the point: 12345 has five, so "123" becomes
  // "12.3" and the unit is "k". 123456 leaves no remainder and gives "123k".
  if (length % 3 > 0) text.insert(length % 3, ".");
  const size_t unit = (length - 1) / 3;
  if (unit < kStringUnits.size()) return text + std::string(kStringUnits[unit]);
  // Past the table come letter pairs: unit 41 is "aa", 66 is "az" and 67 is "ba".
  const size_t past = unit - kStringUnits.size();
  return text + static_cast<char>('a' + past / 26) + static_cast<char>('a' + past % 26);
}

PropertyBlock& MaterialPropertyBlockUtils::pixelPropBlock() {
  static PropertyBlock& block = *new PropertyBlock;
  return block;
}

void MaterialPropertyBlockUtils::UpdatePropertyBlockColor(Renderer* renderer, Color color) {
  if (!renderer) return;
  PropertyBlock& block = pixelPropBlock();
  // Starts from the renderer's own overrides, so those other than the colour survive.
  block = renderer->propertyBlock;
  block.SetColor("_Color", color);
  renderer->propertyBlock = block;
}

Bounds Internal::GameUtils::GetBounds(const SceneObject* object) {
  if (!object) return {};
  // Starts absent and not as an empty box, which would stretch the result to the origin.
  std::optional<Bounds> all;
  for (const Renderer* renderer : object->transform()->GetAllInChildren<Renderer>()) {
    if (!renderer->enabled()) continue;
    if (all) {
      all->Encapsulate(renderer->bounds());
    } else {
      all = renderer->bounds();
    }
  }
  return all.value_or(Bounds{});
}

PropertyBlock& Internal::GameUtils::matPropBlock() {
  static PropertyBlock& block = *new PropertyBlock;
  return block;
}

}  // namespace zeppit
