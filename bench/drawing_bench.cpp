// A drawn frame against the least that OpenGL can do with the same load: 100 lit spheres and 200 quads at 540×960,
// anti-aliased. Compare the two within one run.
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "platform/render/batch.h"
#include "platform/render/graphics.h"
#include "platform/render/internal/frame.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/quality.h"
#include "platform/render/sprite.h"
#include "platform/runtime.h"

namespace platform {
namespace {

// Sets two ways of drawing the same load side by side. `BareFrame` issues its own GL calls, with
// one small program, on the platform's meshes and target, while `BusyFrame` draws a level built
// from content through `DrawWindowFrame`. Both take their layout from `SpherePlace` and
// `QuadPlace`, so a change there moves both loads together. Each timed pass ends in `glFinish`, so
// the GPU's work is counted.
constexpr int kSpheres = 100;
constexpr int kQuads = 200;

// Both stand in rows of ten.
Vector3 SpherePlace(int i) {
  // Circle 37 is in row 3, column 7, which puts it at (2.5, -2.25) in world units.
  const int row = i / 10, column = i % 10;
  return {column - 4.5f, row * 1.5f - 6.75f, 0};
}
Rect QuadPlace(int i) {
  // Pixels from a corner of the 540×960 picture: quad 37 is at (378, 144), 32 on a side.
  const int row = i / 10, column = i % 10;
  return {column * 54.0f, row * 48.0f, 32, 32};
}

GLuint BareProgram() {
  // One program serves spheres and quads: `place` holds the offset in xy and the scale in zw. The
  // alpha of 0.9 matters only for the quads, which are drawn with blending on.
  const std::pair<GLenum, const char*> kStages[] = {
      {GL_VERTEX_SHADER,
       "#version 300 es\nlayout(location = 0) in vec3 p; layout(location = 1) in vec3 n; uniform vec4 place; out vec3 "
       "v;"
       "void main() { v = n; gl_Position = vec4(p.xy * place.zw + place.xy, p.z, 1.0); }"},
      {GL_FRAGMENT_SHADER,
       "#version 300 es\nprecision highp float; in vec3 v; out vec4 c;"
       "void main() { c = vec4(vec3(1.0, 0.4, 0.4) * max(dot(normalize(v), vec3(-0.5, 0.6, -0.6)), 0.2), 0.9); }"}};
  const GLuint program = glCreateProgram();
  for (const auto& [stage, source] : kStages) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  return program;
}

void BareFrame(benchmark::State& state) {
  gl::Target target(540, 960);
  const Mesh sphere = MeshShapes::Sphere(0.5f, 32), quad = MeshShapes::Quad();
  const GLuint program = BareProgram();
  const GLint place = glGetUniformLocation(program, "place");
  glUseProgram(program);
  // `glClear` obeys the depth mask, so with writes off the clear in the loop would leave the old
  // depths in place.
  glDepthMask(GL_TRUE);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  for (auto _ : state) {
    target.BeginScene(4);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    for (int i = 0; i < kSpheres; ++i) {
      // World units to clip space, with 5 and 8.9 as half the view: sphere 0 goes to (-0.9,
      // -0.76).
      glUniform4f(place, SpherePlace(i).x / 5, SpherePlace(i).y / 8.9f, 1 / 5.0f, 1 / 8.9f);
      sphere.buffers().Draw(0);
    }
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    for (int i = 0; i < kQuads; ++i) {
      // The quad is placed by its centre: quad 0 has its centre at (16, 16), which gives 16 / 270
      // - 1 = -0.94 across.
      glUniform4f(place, QuadPlace(i).center().x / 270 - 1, QuadPlace(i).center().y / 480 - 1, 32 / 270.0f,
                  32 / 480.0f);
      quad.buffers().Draw(0);
    }
    target.ResolveScene();
    glFinish();
  }
}

/// Numbered, outlined balloons with their shadows on a striped wall, under 200 sprites.
void BuildBusyLevel() {
  Content::Open({ZEPPIT_SOURCE_DIR "/content"});
  std::string level = R"(children:
  - {position: [0, 0, -30], components: [{Camera: {main: true, fieldOfView: 10, keepWidth: 10, keepWidthAt: 30}}, PostEffect]}
  - position: [0, 0, 2]
    scale: 20
    components: [{MeshRenderer: {mesh: quad, material: {Material: {shader: backdrop, _StripeColor: sky/0.3}}}}]
)";
  for (int i = 0; i < kSpheres; ++i) {
    // Doubled braces come out as single ones. The two leading spaces keep each entry in the
    // `children` list opened above.
    level += fmt::format(
        "  - {{position: [{}, {}], components: [{{MeshRenderer: {{mesh: sphere, color: coral}}}}, "
        "{{WorldText: {{text: '{}', fontSize: 0.4, onTop: true}}}}]}}\n",
        SpherePlace(i).x, SpherePlace(i).y, i);
  }
  Content::AddFile("templates/bench/BusyLevel.yaml", level);
  Instantiate(LoadResource<SceneObject>("bench/BusyLevel"));
  // The sprite is loaded once, in the capture, and not on each painted frame.
  Graphics::AddOverlayPainter([coin = Sprite::Load("art/icons/coin")](Batch& batch) {
    for (int i = 0; i < kQuads; ++i) batch.DrawSprite(*coin, QuadPlace(i), kWhite);
  });
}

void BusyFrame(benchmark::State& state) {
  // The benchmark library may call this function several times, for each quality and while it
  // settles the number of iterations. The static builds the level once; a second build would add
  // another level and another painter.
  [[maybe_unused]] static const bool kBuilt = (BuildBusyLevel(), true);
  Quality::setLevel(state.range(0));
  // One untimed frame after the change of quality keeps first-use work out of the loop, and is the
  // frame that the picture below shows.
  DrawWindowFrame();
  glFinish();
  // With ZEPPIT_BUSY_SHOT set, the frame is also kept as a picture, one for each quality, for telling two builds apart.
  if (const char* shot = std::getenv("ZEPPIT_BUSY_SHOT")) {
    Graphics::WindowScreenshot().SavePng(fmt::format("{}-{}.png", shot, state.range(0)));
  }
  for (auto _ : state) {
    DrawWindowFrame();
    glFinish();
  }
  state.counters["triangles"] = Graphics::statistics().triangles;
  state.counters["calls"] = Graphics::statistics().drawCalls;
}

// Wall time is used because the thread may sit idle in `glFinish`; the CPU time covers all threads
// of the process, a driver's included.
BENCHMARK(BareFrame)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BusyFrame)->ArgName("quality")->Arg(2)->Arg(0)->UseRealTime()->MeasureProcessCPUTime()->Unit(
    benchmark::kMillisecond);

}  // namespace
}  // namespace platform
