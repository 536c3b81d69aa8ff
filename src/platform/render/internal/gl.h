#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/render/bitmap.h"
#include "platform/render/internal/context.h"

namespace platform {
class Mesh;
}

/// Owners of the graphics card's objects.
namespace platform::gl {

/// One object's name, deleted with it unless its context went first.
class Name {
 public:
  enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

  explicit Name(Kind kind);
  ~Name();
  Name(const Name&) = delete;
  Name& operator=(const Name&) = delete;

  operator GLuint() const { return name_; }
  bool alive() const { return context_ == contextNumber(); }

 private:
  Kind kind_;
  GLuint name_ = 0;
  int context_ = 0;
};

/// A texture on the card.
class Image {
 public:
  /// With `pixels` bottom row first, or null to leave it unfilled. `format` is GL_RGBA or GL_RED.
  Image(int width, int height, GLenum format, const uint8_t* pixels, bool repeats = false, bool mipmaps = false);

  bool alive() const { return name_.alive(); }
  GLuint name() const { return name_; }
  void Bind() const { glBindTexture(GL_TEXTURE_2D, name_); }

 private:
  Name name_{Name::Kind::Texture};
};

/// Somewhere to draw. A scene goes into buffers with depth and several samples a pixel, and is then resolved into a
/// plain picture, on which flat things are drawn at a fraction of the cost.
class Target {
 public:
  Target(int width, int height);

  bool Fits(int width, int height) const { return picture_.alive() && width == width_ && height == height_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const Image& picture() const { return picture_; }

  void BeginScene(int samples);
  /// Leaves the picture bound.
  void ResolveScene();
  void BindPicture() const;
  /// Copies the picture into the bound draw framebuffer, `left` pixels in.
  void CopyOut(int left) const;
  Bitmap Read() const;

 private:
  int width_;
  int height_;
  int samples_ = -1;
  Image picture_;
  Name pictureFrame_{Name::Kind::Framebuffer};
  Name sceneFrame_{Name::Kind::Framebuffer};
  Name sceneColor_{Name::Kind::Renderbuffer};
  Name sceneDepth_{Name::Kind::Renderbuffer};
};

/// A pair of files in content/shaders/, built with some features defined.
class Program {
 public:
  enum Feature { kTexture = 1, kDetail = 2, kColors = 4, kFog = 8, kLit = 16, kBackdrop = 32, kGlyphs = 64 };

  /// Makes it current, building it the first time.
  static const Program& Use(std::string_view shader, int features = 0);
  Program(std::string_view shader, int features);

  /// `uniform` is a literal: it is looked up once, and known by its address afterwards.
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, Vector4 value) const;
  void Set(const char* uniform, Color value) const { Set(uniform, Vector4(value.r, value.g, value.b, value.a)); }
  void Set(const char* uniform, const glm::mat3& value) const;
  void Set(const char* uniform, const Matrix4& value) const;

 private:
  GLint Location(const char* uniform) const;

  Name name_{Name::Kind::Program};
  mutable std::vector<std::pair<const char*, GLint>> locations_;
};

/// A mesh on the card.
class MeshBuffers {
 public:
  explicit MeshBuffers(const Mesh& mesh);

  /// The first of the inputs that each copy drawn by DrawCopies has of its own.
  static constexpr GLuint kFirstCopyInput = 5;

  bool alive() const { return layout_.alive(); }
  void Draw(int submesh) const;
  /// Draws `count` copies in order. Each takes `stride` bytes of floats from `copies`, from `offset` on, which reach
  /// its shader as vectors of four from input kFirstCopyInput on.
  void DrawCopies(int submesh, GLuint copies, size_t offset, size_t stride, size_t count) const;

 private:
  Name layout_{Name::Kind::VertexArray};
  Name vertices_{Name::Kind::Buffer};
  Name indices_{Name::Kind::Buffer};
  std::vector<size_t> submeshStarts_;  // with the end of the last
};

/// Draws from the bound vertex array's 32-bit indices, `copies` times, and counts it in the frame's statistics.
void DrawTriangles(size_t firstIndex, size_t indexCount, size_t copies = 1);
/// Describes one attribute of the bound vertex buffer; bytes are read as 0 to 1.
void Attribute(GLuint location, int components, GLenum type, size_t stride, size_t offset);
inline void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace platform::gl
