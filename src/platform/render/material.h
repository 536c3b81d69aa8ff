#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/texture.h"

namespace platform {

/// A texture with the scale and offset of its uvs.
struct TextureSlot {
  static void Describe(Type<TextureSlot>& type);

  std::shared_ptr<Texture> texture;
  Vector2 scale = kOne2;
  Vector2 offset = kZero2;
};

/// Named values for a shader. On a renderer, it overrides the materials' values for that renderer alone.
class PropertyBlock {
 public:
  using Value = std::variant<float, Color, TextureSlot>;

  virtual ~PropertyBlock() = default;
  PropertyBlock() = default;
  PropertyBlock(const PropertyBlock&) = default;
  PropertyBlock& operator=(const PropertyBlock&) = default;

  bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }
  /// What is not there reads as zero, clear or empty.
  float GetFloat(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  Vector2 GetTextureScale(std::string_view name) const;
  Vector2 GetTextureOffset(std::string_view name) const;

  void SetFloat(std::string_view name, float value) { Set(name, value); }
  void SetColor(std::string_view name, Color value) { Set(name, value); }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  void SetTextureScale(std::string_view name, Vector2 scale);
  void SetTextureOffset(std::string_view name, Vector2 offset);

  void Set(std::string_view name, Value value);
  virtual const Value* Find(std::string_view name) const;
  bool empty() const { return values_.empty(); }
  void Clear() { values_.clear(); }

 private:
  std::vector<std::pair<std::string, Value>> values_;
};

/// docs/drawing.md lists each shader's properties.
enum class Shader {
  Toon,      ///< Lit, glossy and outlined.
  Standard,  ///< Lit, with no outline.
  Unlit,
  Backdrop,  ///< An unlit gradient with stripes, on which shadows fall.
};

/// How a surface looks. Properties that were never set have their shader's defaults.
class Material : public Asset, public PropertyBlock {
 public:
  static constexpr int kSolidQueue = 2000;
  /// Queues above this are see-through.
  static constexpr int kLastSolidQueue = 2500;
  static constexpr int kTransparentQueue = 3000;

  static void Describe(Type<Material>& type);
  explicit Material(Shader shader = Shader::Toon) : shader(shader) {}

  /// A renderer's own copy, whose name ends in " (Instance)".
  std::shared_ptr<Material> Instantiate() const;

  /// "_Color".
  Color color() const { return GetColor("_Color"); }
  void setColor(Color color) { SetColor("_Color", color); }
  /// "_MainTex".
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void setMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
  Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
  void setMainTextureScale(Vector2 scale) { SetTextureScale("_MainTex", scale); }
  Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void setMainTextureOffset(Vector2 offset) { SetTextureOffset("_MainTex", offset); }

  const Value* Find(std::string_view name) const override;

  Shader shader;
  /// Lower queues are drawn first. A colour with alpha under 1 is see-through in any queue.
  int renderQueue = kSolidQueue;
  bool doubleSided = false;
};

}  // namespace platform
