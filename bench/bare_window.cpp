// The least a program on the game's libraries can do: an SDL window with an OpenGL ES 3 context that draws 100 lit
// spheres and 200 textured quads at 540×960 through a 4× multisampled target, as the game draws at its best quality.
// It reports, on standard output, when its first picture is up, its mean frame over the frames asked for, and its
// peak memory; bench/compare.sh holds the game against it.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>

namespace {

// Measures the cost of a fixed scene drawn with plain SDL and OpenGL ES calls. `main` opens the
// window, makes the multisampled target, two programs, two vertex arrays and one texture, then
// hands them by reference to the `draw` lambda, which renders spheres, then quads, and copies the
// result to the window. One picture is drawn before the timed loop, so its first-use costs stay
// out of the mean. All GL calls depend on the context made in `main`, so the helpers can run only
// after it exists.
constexpr int kWidth = 540, kHeight = 960, kSamples = 4;
constexpr int kSpheres = 100, kQuads = 200, kSegments = 32;

// Seconds since the Unix epoch, so the printed moment of the first picture can be set against a
// clock read outside this process.
double Now() { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); }

GLuint Program(const char* vertex, const char* fragment) {
  const GLuint program = glCreateProgram();
  for (const auto& [stage, source] : {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  return program;
}

/// Position and normal, interleaved, as triangles.
std::vector<float> Sphere() {
  // Each of the 32 × 32 cells gives two triangles, so there are 6144 vertices of six floats. At
  // the poles one triangle of each cell has no area and draws nothing.
  std::vector<float> vertices;
  auto point = [&](int ring, int segment) {
    const float theta = std::numbers::pi_v<float> * ring / kSegments;
    const float phi = 2 * std::numbers::pi_v<float> * segment / kSegments;
    const float x = std::sin(theta) * std::cos(phi), y = std::cos(theta), z = std::sin(theta) * std::sin(phi);
    // The unit vector serves as the normal and, halved, as the position, which gives a sphere of
    // diameter 1.
    vertices.insert(vertices.end(), {x * 0.5f, y * 0.5f, z * 0.5f, x, y, z});
  };
  for (int ring = 0; ring < kSegments; ++ring) {
    for (int segment = 0; segment < kSegments; ++segment) {
      point(ring, segment), point(ring + 1, segment), point(ring + 1, segment + 1);
      point(ring, segment), point(ring + 1, segment + 1), point(ring, segment + 1);
    }
  }
  return vertices;
}

GLuint Buffer(const std::vector<float>& data) {
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  // The buffer stays bound on return. The attribute pointers set after the call in `main` take
  // their data from whichever buffer is bound then, which is why the result can be ignored there.
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  return buffer;
}

long PeakKibibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this in kibibytes, as the highest value over the life of the process; `main`
  // divides by 1024 for MiB.
  return usage.ru_maxrss;
}

}  // namespace

int main(int count, char** arguments) {
  const int frames = count > 1 ? std::atoi(arguments[1]) : 300;
  // Without this hint SDL turns an interrupt into a quit event, and since no events are read here,
  // Ctrl+C would not stop the run.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_VideoInit(nullptr) != 0 && SDL_VideoInit("offscreen") != 0) return std::fprintf(stderr, "no video\n"), 1;
  // These attributes must be set before the window is created, since they choose its
  // configuration. The window asks for no depth buffer because depth testing happens in the target
  // made below.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
  // With no wait for the display's refresh, the mean shows the cost of the work and not the
  // screen's rate.
  SDL_GL_SetSwapInterval(0);

  GLuint colour = 0, depth = 0, target = 0;
  glGenRenderbuffers(1, &colour);
  glBindRenderbuffer(GL_RENDERBUFFER, colour);
  // Both renderbuffers need the same size and sample count, or the framebuffer is incomplete and
  // nothing is drawn into it.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, GL_RGBA8, kWidth, kHeight);
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, GL_DEPTH24_STENCIL8, kWidth, kHeight);
  glGenFramebuffers(1, &target);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);

  // Dividing x by 5 and y by 8.9 keeps the spheres round on a 540×960 picture: a radius of 0.5
  // becomes 0.1 × 270 = 27 pixels across and about 0.056 × 480 = 27 pixels up.
  const GLuint lit = Program(
      "#version 300 es\nlayout(location = 0) in vec3 p; layout(location = 1) in vec3 n; uniform vec2 at; out vec3 v;"
      "void main() { v = n; gl_Position = vec4(p.x / 5.0 + at.x, p.y / 8.9 + at.y, p.z * 0.1 + 0.5, 1.0); }",
      "#version 300 es\nprecision highp float; in vec3 v; out vec4 c;"
      "void main() { float d = max(dot(normalize(v), normalize(vec3(-0.5, 0.6, -0.6))), 0.0);"
      "  c = vec4(vec3(1.0, 0.45, 0.4) * (0.25 + 0.75 * d) + pow(d, 24.0) * 0.4, 1.0); }");
  const GLuint flat = Program(
      "#version 300 es\nlayout(location = 0) in vec2 p; uniform vec4 at; out vec2 uv;"
      "void main() { uv = p; gl_Position = vec4(at.xy + p * at.zw, 0.0, 1.0); }",
      "#version 300 es\nprecision mediump float; uniform sampler2D art; in vec2 uv; out vec4 c;"
      "void main() { c = texture(art, uv); }");
  const GLint sphereAt = glGetUniformLocation(lit, "at"), quadAt = glGetUniformLocation(flat, "at");

  const std::vector<float> sphere = Sphere();
  GLuint arrays[2];
  glGenVertexArrays(2, arrays);
  glBindVertexArray(arrays[0]);
  Buffer(sphere);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  // Each vertex takes 24 bytes, with the normal 12 bytes in, after the three floats of the
  // position.
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  glBindVertexArray(arrays[1]);
  Buffer({0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1});
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);

  // A round coin with a soft edge, so that blending has work to do.
  std::vector<unsigned char> pixels(64 * 64 * 4);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Opaque up to 31 pixels from the centre, clear from 32, and a ramp between: at a distance
      // of 31.5 the value is 0.5, stored as an alpha of 127.
      const float edge = std::clamp(32 - std::hypot(x - 31.5f, y - 31.5f), 0.0f, 1.0f);
      unsigned char* pixel = &pixels[(y * 64 + x) * 4];
      pixel[0] = 250, pixel[1] = 200, pixel[2] = 60, pixel[3] = static_cast<unsigned char>(edge * 255);
    }
  }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The default minifying filter reads mipmaps. Only level 0 exists, so without this line the
  // texture would be incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  auto draw = [&] {
    // Each frame ends with the window's framebuffer bound for drawing, so the target has to be
    // bound again here.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0.55f, 0.8f, 0.95f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glUseProgram(lit);
    glBindVertexArray(arrays[0]);
    for (int i = 0; i < kSpheres; ++i) {
      const int row = i / 10, column = i % 10;
      glUniform2f(sphereAt, (column - 4.5f) / 5, (row * 1.5f - 6.75f) / 8.9f);
      glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(sphere.size() / 6));
    }
    // The quads lie flat over the spheres, in drawing order, so they need blending and no depth
    // test.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glUseProgram(flat);
    glBindVertexArray(arrays[1]);
    for (int i = 0; i < kQuads; ++i) {
      const int row = i / 10, column = i % 10;
      // Turns pixels into clip space, where 270 and 480 are half the picture. Column 9 starts at
      // 486 / 270 - 1 = 0.8, and each quad is 32 pixels on a side.
      glUniform4f(quadAt, column * 54.0f / 270 - 1, row * 48.0f / 480 - 1, 32 / 270.0f, 32 / 480.0f);
      glDrawArrays(GL_TRIANGLES, 0, 6);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The blit also averages the samples. For a multisampled source the two rectangles must be
    // identical, so the picture cannot be scaled in this step.
    glBlitFramebuffer(0, 0, kWidth, kHeight, 0, 0, kWidth, kHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    SDL_GL_SwapWindow(window);
  };

  draw();
  // Waits until the GPU is done; otherwise the time would cover only the queueing of commands.
  glFinish();
  std::printf("first picture at %.4f\n", Now());
  // Output to a pipe is held back until the buffer fills or the program ends, so a reader would
  // otherwise get this line late.
  std::fflush(stdout);
  const double start = Now();
  for (int frame = 0; frame < frames; ++frame) {
    draw();
    glFinish();
  }
  std::printf("frame %.2f ms\npeak %.1f MiB\n", (Now() - start) * 1000 / frames, PeakKibibytes() / 1024.0);
  SDL_Quit();
  return 0;
}
