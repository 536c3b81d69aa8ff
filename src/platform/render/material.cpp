/*
 * Stores shader values by name and falls back on defaults for those never set. Typed getters go
 * through the virtual Find: a plain block searches its own values, while a material then tries the
 * defaults of its present shader. Setters write only to the block's own list, so the defaults
 * shared by all materials stay untouched.
 */
#include "platform/render/material.h"

#include <array>

namespace platform {
namespace {

// A value of another type reads like a missing one: asking for a float where a Color is stored
// gives 0.
template <class T>
T Read(const PropertyBlock& block, std::string_view name) {
  const PropertyBlock::Value* value = block.Find(name);
  return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : T{};
}

PropertyBlock MakeDefaults(Shader shader) {
  PropertyBlock defaults;
  defaults.Set("_Color", kWhite);
  defaults.Set("_MainTex", TextureSlot{});
  defaults.Set("_DetailAlbedoMap", TextureSlot{});
  // Above 0, MeshPainter lets shadows fall on the mesh if it receives them, and it casts none
  // itself.
  defaults.Set("_Wall", shader == Shader::Backdrop ? 1.0f : 0.0f);
  if (shader == Shader::Toon || shader == Shader::Standard) {
    defaults.Set("_HColor", kWhite);
    defaults.Set("_SColor", Color(0.66f, 0.64f, 0.88f));
    defaults.Set("_Gloss", shader == Shader::Toon ? 0.7f : 0.0f);
  }
  if (shader == Shader::Toon) {
    defaults.Set("_Outline", 7.0f);
    defaults.Set("_OutlineColor", ColorFromBytes(0x27, 0x28, 0x5A));
    // Names are compared exactly, so this is a separate property from `_OutlineColor`, which
    // differs only in case.
    defaults.Set("_outlineColor", kClear);
  }
  if (shader == Shader::Backdrop) {
    defaults.Set("_TopColor", kClear);
    defaults.Set("_StripeColor", kClear);
    defaults.Set("_StripeWidth", 0.1f);
    defaults.Set("_StripeAngle", -25.0f);
    defaults.Set("_StripesInWorld", 0.0f);
  }
  return defaults;
}

const PropertyBlock& DefaultsOf(Shader shader) {
  // Indexed by the enum's value, so the entries must follow the order of Shader, and a new shader
  // needs one here. The array is never destroyed, so pointers into it stay good until the program
  // ends.
  static const auto& kDefaults = *new std::array{MakeDefaults(Shader::Toon), MakeDefaults(Shader::Standard),
                                                 MakeDefaults(Shader::Unlit), MakeDefaults(Shader::Backdrop)};
  return kDefaults[static_cast<int>(shader)];
}

}  // namespace

float PropertyBlock::GetFloat(std::string_view name) const { return Read<float>(*this, name); }
Color PropertyBlock::GetColor(std::string_view name) const { return Read<Color>(*this, name); }
std::shared_ptr<Texture> PropertyBlock::GetTexture(std::string_view name) const {
  return Read<TextureSlot>(*this, name).texture;
}
Vector2 PropertyBlock::GetTextureScale(std::string_view name) const { return Read<TextureSlot>(*this, name).scale; }
Vector2 PropertyBlock::GetTextureOffset(std::string_view name) const { return Read<TextureSlot>(*this, name).offset; }

// Set replaces a whole slot, so each texture setter carries the other two parts over. In a block
// without the slot they come from an empty TextureSlot: no texture, scale 1, offset 0.
void PropertyBlock::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  Set(name, TextureSlot{std::move(texture), GetTextureScale(name), GetTextureOffset(name)});
}

void PropertyBlock::SetTextureScale(std::string_view name, Vector2 scale) {
  Set(name, TextureSlot{GetTexture(name), scale, GetTextureOffset(name)});
}

void PropertyBlock::SetTextureOffset(std::string_view name, Vector2 offset) {
  Set(name, TextureSlot{GetTexture(name), GetTextureScale(name), offset});
}

void PropertyBlock::Set(std::string_view name, Value value) {
  const auto entry = std::ranges::find(values_, name, &std::pair<std::string, Value>::first);
  if (entry == values_.end()) {
    // Adding a name may move the list's storage, so a pointer from Find must not be kept across a
    // Set.
    values_.emplace_back(name, std::move(value));
  } else {
    entry->second = std::move(value);
  }
}

const PropertyBlock::Value* PropertyBlock::Find(std::string_view name) const {
  const auto entry = std::ranges::find(values_, name, &std::pair<std::string, Value>::first);
  return entry == values_.end() ? nullptr : &entry->second;
}

REGISTER_TYPE(Material);

void Material::Describe(Type<Material>& type) {
  type.Field("shader", &Material::shader).Field("renderQueue", &Material::renderQueue);
  type.Field("doubleSided", &Material::doubleSided);
  // `_Color3` has no default in any shader, so Find gives null for it until it is set.
  for (const char* name :
       {"_Color", "_Color3", "_HColor", "_SColor", "_OutlineColor", "_outlineColor", "_TopColor", "_StripeColor"}) {
    type.Shorthand<Color>(name, [name](Material& material, Color color) { material.SetColor(name, color); });
  }
  for (const char* name : {"_Outline", "_Gloss", "_Wall", "_StripeWidth", "_StripeAngle", "_StripesInWorld"}) {
    type.Shorthand<float>(name, [name](Material& material, float value) { material.SetFloat(name, value); });
  }
  for (const char* name : {"_MainTex", "_DetailAlbedoMap"}) {
    type.Shorthand<TextureSlot>(name,
                                [name](Material& material, const TextureSlot& slot) { material.Set(name, slot); });
  }
}

void TextureSlot::Describe(Type<TextureSlot>& type) {
  type.Field("texture", &TextureSlot::texture)
      .Field("scale", &TextureSlot::scale)
      .Field("offset", &TextureSlot::offset);
}

// Unset values follow `shader` when it changes: `_Outline` reads 7 under Toon, but 0 under
// Standard, which has no such default. HasProperty counts defaults too, whereas empty() looks only
// at the material's own values.
const PropertyBlock::Value* Material::Find(std::string_view name) const {
  const Value* own = PropertyBlock::Find(name);
  return own ? own : DefaultsOf(shader).Find(name);
}

std::shared_ptr<Material> Material::Instantiate() const {
  constexpr std::string_view kMark = " (Instance)";
  auto copy = std::make_shared<Material>(*this);
  // A copy of a copy does not gain the ending twice.
  if (!name().ends_with(kMark)) copy->setName(name() + std::string(kMark));
  return copy;
}

}  // namespace platform
