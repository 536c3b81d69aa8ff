/*
 * Turns pixels, shader sources and meshes into OpenGL ES objects and draws with them. Each
 * object's name remembers the context it was made in, so its holder can tell when it is dead and
 * build another, as the program cache here does. A mesh becomes one interleaved vertex buffer and
 * one index buffer, and both ways to draw it end in DrawTriangles, which does the counting. A
 * target expects BeginScene, then the scene, then ResolveScene, and only then whatever is drawn
 * flat on the picture.
 */
#include "platform/render/internal/gl.h"

#include "platform/content/library.h"
#include "platform/render/graphics.h"
#include "platform/render/internal/welding.h"
#include "platform/render/mesh.h"

namespace platform::gl {
namespace {

std::string Preamble(int features) {
  static constexpr const char* kNames[] = {"TEXTURE", "DETAIL", "COLORS", "FOG", "LIT", "BACKDROP", "GLYPHS"};
  std::string text = "#version 300 es\nprecision highp float;\n";
  for (size_t bit = 0; bit < std::size(kNames); ++bit) {
    // Bit n stands for kNames[n], so the names must keep the order of Program::Feature: features 9
    // is kTexture | kFog and defines TEXTURE and FOG.
    if (features >> bit & 1) text += fmt::format("#define {}\n", kNames[bit]);
  }
  // Makes the line numbers in compile errors those of the shader's own file, not counting the
  // preamble.
  return text + "#line 1\n";
}

void Attach(GLuint program, GLenum stage, const std::string& path, int features) {
  const std::optional<std::string> body = Content::ReadFile(path);
  if (!body) throw std::runtime_error(fmt::format("The shader {} is missing.", path));
  const std::string source = Preamble(features) + *body;
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char problem[1024] = "";
  glGetShaderInfoLog(shader, sizeof problem, nullptr, problem);
  glAttachShader(program, shader);
  // An attached shader is only marked here and goes with its program, so nothing leaks when the
  // next line throws.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("{}: {}", path, problem));
}

/// For each vertex, the way in which an outline grows. It is the same for all vertices at one point, so that the
/// outline does not crack along sharp edges, and longer than 1 there, so that it keeps its width.
std::vector<Vector3> OutwardDirections(const std::vector<Vector3>& positions, const std::vector<Vector3>& normals) {
  std::vector<Vector3> outward(positions.size());
  std::vector<Vector3> distinct;
  for (const std::vector<int>& group : GroupByPosition(positions)) {
    distinct.clear();
    for (int vertex : group) {
      // Normals within about 2.6 degrees count as one, so a side made of many triangles does not
      // pull the mean towards itself.
      const auto same = [&](Vector3 known) { return Dot(known, normals[vertex]) > 0.999f; };
      if (std::ranges::none_of(distinct, same)) distinct.push_back(normals[vertex]);
    }
    const Vector3 mean = Normalized(std::accumulate(distinct.begin(), distinct.end(), kZero));
    float agreement = 1;
    for (const Vector3& normal : distinct) agreement = std::min(agreement, Dot(mean, normal));
    // Dividing by the worst agreement moves each side out by a full unit. At a cube's corner the
    // mean is (1, 1, 1) / 1.73 and agrees 0.577 with each normal, which gives (1, 1, 1). The floor
    // of 0.55 keeps sharp spikes from growing longer than about 1.82. Normals that cancel out
    // leave no mean, and kBack stands in.
    for (int vertex : group) outward[vertex] = mean == kZero ? kBack : mean / std::max(agreement, 0.55f);
  }
  return outward;
}

}  // namespace

Name::Name(Kind kind) : kind_(kind) {
  RequireContext();
  context_ = contextNumber();
  switch (kind) {
    case Kind::Texture:
      glGenTextures(1, &name_);
      break;
    case Kind::Buffer:
      glGenBuffers(1, &name_);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &name_);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &name_);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &name_);
      break;
    case Kind::Program:
      name_ = glCreateProgram();
      break;
  }
}

Name::~Name() {
  // Once the context is replaced, the same number may belong to a new object there, which must not
  // be deleted.
  if (!alive()) return;
  switch (kind_) {
    case Kind::Texture:
      glDeleteTextures(1, &name_);
      break;
    case Kind::Buffer:
      glDeleteBuffers(1, &name_);
      break;
    case Kind::VertexArray:
      glDeleteVertexArrays(1, &name_);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &name_);
      break;
    case Kind::Renderbuffer:
      glDeleteRenderbuffers(1, &name_);
      break;
    case Kind::Program:
      glDeleteProgram(name_);
      break;
  }
}

Image::Image(int width, int height, GLenum format, const uint8_t* pixels, bool repeats, bool mipmaps) {
  Bind();
  // Rows come tightly packed. With the default alignment of 4, a GL_RED image 5 pixels wide would
  // be read as 8 bytes a row and come out slanted.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RED ? GL_R8 : GL_RGBA8, width, height, 0, format, GL_UNSIGNED_BYTE,
               pixels);
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  // The default filter expects mipmaps, and a texture without them would be incomplete, so this
  // has to be set either way.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

Target::Target(int width, int height) : width_(width), height_(height), picture_(width, height, GL_RGBA, nullptr) {
  GLint bound = 0;  // A render texture may first be needed in the middle of somebody else's pass.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
  glBindFramebuffer(GL_FRAMEBUFFER, pictureFrame_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_.name(), 0);
  constexpr GLfloat kNothing[4] = {};
  // Fresh storage has undefined contents; this makes the picture transparent until something is
  // drawn.
  glClearBufferfv(GL_COLOR, 0, kNothing);
  glBindFramebuffer(GL_FRAMEBUFFER, bound);
}

void Target::BeginScene(int samples) {
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  // 0 stands for no multisampling, and 1 is treated the same. A wish for 8 on a card that allows 4
  // gives 4.
  samples = samples < 2 ? 0 : std::min(samples, most);
  glBindFramebuffer(GL_FRAMEBUFFER, sceneFrame_);
  glViewport(0, 0, width_, height_);
  // The size never changes, so the buffers last until another sample count is asked for. samples_
  // starts at -1, which no request can equal, so the first call always makes them.
  if (samples == samples_) return;
  samples_ = samples;
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(sceneDepth_, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
  if (samples > 0) {
    attach(sceneColor_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  } else {
    // Without multisampling the scene goes straight into the picture, and ResolveScene has nothing
    // to copy.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_.name(), 0);
  }
}

void Target::ResolveScene() {
  if (samples_ > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFrame_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, pictureFrame_);
    // Resolving several samples needs equal rectangles and matching color formats on both sides,
    // so sceneColor_ has to stay GL_RGBA8 like the picture.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  BindPicture();
}

void Target::BindPicture() const {
  glBindFramebuffer(GL_FRAMEBUFFER, pictureFrame_);
  glViewport(0, 0, width_, height_);
}

void Target::CopyOut(int left) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, pictureFrame_);
  glBlitFramebuffer(0, 0, width_, height_, left, 0, left + width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Target::Read() const {
  std::vector<uint8_t> drawn(static_cast<size_t>(width_) * height_ * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, pictureFrame_);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, drawn.data());
  Bitmap bitmap(width_, height_);
  for (int y = 0; y < height_; ++y) {
    // OpenGL hands over the bottom row first, while the bitmap is filled from the other end: of 10
    // rows, row 0 comes from row 9.
    const uint8_t* from = &drawn[static_cast<size_t>(height_ - 1 - y) * width_ * 4];
    uint8_t* to = &bitmap.bytes[static_cast<size_t>(y) * width_ * 4];
    for (int x = 0; x < width_; ++x, from += 4, to += 4) {
      // Divides the alpha back out of the color: 64 at alpha 128 becomes 127. A channel above its
      // alpha stops at 255, and a fully transparent pixel turns black instead of dividing by 0.
      for (int channel = 0; channel < 3; ++channel)
        to[channel] = from[3] ? std::min(255, from[channel] * 255 / from[3]) : 0;
      to[3] = from[3];
    }
  }
  return bitmap;
}

const Program& Program::Use(std::string_view shader, int features) {
  // Never destroyed, so no program is deleted at exit, when the context may already be gone.
  static auto& built = *new std::map<std::pair<std::string, int>, std::unique_ptr<Program>>;
  std::unique_ptr<Program>& program = built[{std::string(shader), features}];
  // A program from a lost context is replaced here, which ends references to it from earlier
  // calls. If building throws, the entry stays unusable and the next call tries again.
  if (!program || !program->name_.alive()) program = std::make_unique<Program>(shader, features);
  glUseProgram(program->name_);
  return *program;
}

Program::Program(std::string_view shader, int features) {
  Attach(name_, GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", shader), features);
  Attach(name_, GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", shader), features);
  glLinkProgram(name_);
  GLint linked = 0;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (!linked) {
    char problem[1024] = "";
    glGetProgramInfoLog(name_, sizeof problem, nullptr, problem);
    throw std::runtime_error(fmt::format("shaders/{}: {}", shader, problem));
  }
  // Uniforms go to the current program, so it must be in use first. Samplers start at unit 0, so
  // only the detail texture needs telling.
  glUseProgram(name_);
  glUniform1i(Location("uDetailTexture"), 1);
}

GLint Program::Location(const char* uniform) const {
  // Compares addresses, not text. The same name from another address merely adds an entry, but a
  // reused buffer with new text would find the old location. A uniform that the shader lacks is
  // kept as -1, which OpenGL ignores when setting.
  for (const auto& [known, location] : locations_) {
    if (known == uniform) return location;
  }
  return locations_.emplace_back(uniform, glGetUniformLocation(name_, uniform)).second;
}

void Program::Set(const char* uniform, float value) const { glUniform1f(Location(uniform), value); }
void Program::Set(const char* uniform, Vector4 value) const { glUniform4fv(Location(uniform), 1, &value.x); }
void Program::Set(const char* uniform, const glm::mat3& value) const {
  glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}
void Program::Set(const char* uniform, const Matrix4& value) const {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

MeshBuffers::MeshBuffers(const Mesh& mesh) {
  struct Vertex {
    Vector3 position, normal, outward;
    Vector2 uv;
    uint8_t color[4];
  };
  const size_t count = mesh.vertices().size();
  std::vector<Vector3> normals = mesh.normals();
  // Works on a copy, as the mesh itself is const.
  if (normals.size() != count) {
    Mesh shaded(mesh.vertices(), mesh.triangles());
    shaded.RecalculateNormals();
    normals = shaded.normals();
  }
  for (Vector3& normal : normals) normal = Normalized(normal) == kZero ? kBack : Normalized(normal);
  const std::vector<Vector3> outward = OutwardDirections(mesh.vertices(), normals);
  std::vector<Vertex> vertices;
  for (size_t i = 0; i < count; ++i) {
    const Color color = i < mesh.colors().size() ? mesh.colors()[i] : kWhite;
    vertices.push_back(
        {mesh.vertices()[i],
         normals[i],
         outward[i],
         i < mesh.uv().size() ? mesh.uv()[i] : kZero2,
         {ChannelToByte(color.r), ChannelToByte(color.g), ChannelToByte(color.b), ChannelToByte(color.a)}});
  }
  std::vector<uint32_t> indices;
  for (int submesh = 0; submesh < mesh.submeshCount(); ++submesh) {
    // Submeshes of 6 and 12 indices give the starts 0, 6 and 18; the last, added after the loop,
    // lets Draw find each length by subtraction.
    submeshStarts_.push_back(indices.size());
    ForEachTriangle(mesh.triangles(submesh), count, [&](int a, int b, int c) {
      for (int corner : {a, b, c}) indices.push_back(corner);
    });
  }
  submeshStarts_.push_back(indices.size());

  // The layout must be bound first, because it records the index buffer, and each Attribute call
  // records the vertex buffer bound at that moment.
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
  Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  Attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  Attribute(2, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, outward));
  Attribute(3, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  // Inputs 0 to 4 are taken here, so kFirstCopyInput must stay above them.
  Attribute(4, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void MeshBuffers::Draw(int submesh) const {
  glBindVertexArray(layout_);
  DrawTriangles(submeshStarts_.at(submesh), submeshStarts_.at(submesh + 1) - submeshStarts_[submesh]);
}

void MeshBuffers::DrawCopies(int submesh, GLuint copies, size_t offset, size_t stride, size_t count) const {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, copies);
  // A stride of 64 fills inputs 5 to 8; with an offset of 128 they start at bytes 128, 144, 160
  // and 176. The stride must be a multiple of 16, or its tail would not reach the shader.
  const GLuint end = kFirstCopyInput + stride / sizeof(Vector4);
  for (GLuint input = kFirstCopyInput; input < end; ++input) {
    Attribute(input, 4, GL_FLOAT, stride, offset + (input - kFirstCopyInput) * sizeof(Vector4));
    // Moves on once per copy instead of once per vertex.
    glVertexAttribDivisor(input, 1);
  }
  DrawTriangles(submeshStarts_.at(submesh), submeshStarts_.at(submesh + 1) - submeshStarts_[submesh], count);
  // The mesh's other shaders read nothing there.
  for (GLuint input = kFirstCopyInput; input < end; ++input) glDisableVertexAttribArray(input);
}

void DrawTriangles(size_t firstIndex, size_t indexCount, size_t copies) {
  // With an index buffer bound, OpenGL takes a byte offset in place of a pointer: index 6 is byte
  // 24.
  const auto* first = reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t));
  if (copies == 1) {
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, first);
  } else {
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, first, copies);
  }
  ++Graphics::statistics().drawCalls;
  // 36 indices in 10 copies count as 120 triangles but one draw call.
  Graphics::statistics().triangles += indexCount / 3 * copies;
}

void Attribute(GLuint location, int components, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, stride, reinterpret_cast<void*>(offset));
}

}  // namespace platform::gl
