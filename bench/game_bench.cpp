// The whole game, as the driver runs it: a drawn frame of the home screen, and frames of play with no drawing. Run each
// in a process of its own (--benchmark_filter), since a process has room for one game.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

#include <malloc.h>
#include <vector>

#include <benchmark/benchmark.h>

#include "framework/game/current_level.h"
#include "platform/render/graphics.h"
#include "platform/render/internal/frame.h"
#include "platform/render/quality.h"
#include "platform/runtime.h"
#include "playtest/driver.h"

namespace zeppit {
namespace {

Driver& Game() {
  static Driver driver = [] {
    DriverOptions options;
    options.offline = true;
    return Driver(options);
  }();
  return driver;
}

void HomeFrame(benchmark::State& state) {
  Driver& game = Game();
  game.Wait(5);
  platform::Quality::setLevel(state.range(0));
  platform::DrawWindowFrame();
  glFinish();
  for (auto _ : state) {
    platform::DrawWindowFrame();
    glFinish();
  }
  state.counters["triangles"] = platform::Graphics::statistics().triangles;
  state.counters["calls"] = platform::Graphics::statistics().drawCalls;
}

/// The bot plays level after level; every frame is timed, scene changes included.
void PlayFrame(benchmark::State& state) {
  Driver& game = Game();
  std::vector<double> seconds;
  for (auto _ : state) {
    state.PauseTiming();
    game.Run("advance");
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    const auto frames = platform::Time::frame();
    game.Run("win");
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    seconds.push_back(took / std::max<std::int64_t>(1, platform::Time::frame() - frames));
  }
  state.counters["realTimeShare"] = [&] {
    double sum = 0;
    for (double each : seconds) sum += each;
    return sum / seconds.size() / Driver::kFrameSeconds;
  }();
}

/// Frame by frame, without drawing: the home screen's Play, then balloon after balloon, held for 40 frames and let go,
/// through whatever the level brings: wins and losses, their panels and the scene changes to the next level.
void SteppedFrame(benchmark::State& state) {
  Driver& game = Game();
  std::vector<double> seconds;
  for (auto _ : state) {
    game.Run("advance");
    game.Run("click Play");
    for (int frame = 0; frame < 1800; ++frame) {
      if (frame % 90 == 0) game.Run("down 0.5 0.6");
      if (frame % 90 == 40) game.Run("up");
      if (frame % 600 == 599) game.Run("advance");
      const auto start = std::chrono::steady_clock::now();
      game.Step(1);
      seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
  }
  state.counters["level"] = game.Field("level").get<int>();
  std::ranges::sort(seconds);
  state.counters["p99_ms"] = seconds[seconds.size() * 99 / 100] * 1000;
  state.counters["slowest_ms"] = seconds.back() * 1000;
  state.counters["realTimeShare"] = [&] {
    double sum = 0;
    for (double each : seconds) sum += each;
    return sum / seconds.size() / Driver::kFrameSeconds;
  }();
}

double ResidentMiB() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * 4096.0 / (1 << 20);
}

/// What the program holds from the heap, in use, whatever the pages it keeps around it.
double HeapInUseMiB() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
}

/// Resident memory once the heap has given back the free pages it kept: what remains over the heap in use is spread
/// by fragments, not held.
double TrimmedResidentMiB() {
  malloc_trim(0);
  return ResidentMiB();
}

/// Resident memory less the pages that files back (the program's and the libraries' code and data, touched as new paths
/// run): what the program made, heap and stacks and driver buffers.
double AnonymousResidentMiB() {
  long pages = 0, resident = 0, fileBacked = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident >> fileBacked;
  return static_cast<double>(resident - fileBacked) * 4096.0 / (1 << 20);
}

/// With ZEPPIT_GROWTH_STOP set to 20 or 200, the run ends at that level without tearing anything down, so that a heap
/// profiler counts all that is alive there as never freed; two such runs, compared, show what grows.
void StopIfAskedAt(int level) {
  const char* stop = std::getenv("ZEPPIT_GROWTH_STOP");
  if (!stop || std::atoi(stop) != level) return;
  std::fflush(nullptr);
  std::_Exit(0);
}

int skipped = 0;

void CountNames(const platform::Transform& transform, std::map<std::string, int>& counts) {
  ++counts[transform.name()];
  for (int i = 0; i < transform.childCount(); ++i) CountNames(*transform.child(i), counts);
}

/// Live objects by name, for telling what a level left behind.
std::map<std::string, int> NamesAlive() {
  std::map<std::string, int> counts;
  for (const platform::Transform* root : platform::RootTransforms()) CountNames(*root, counts);
  return counts;
}

void PrintGrown(const std::map<std::string, int>& before, const std::map<std::string, int>& after) {
  for (const auto& [name, count] : after) {
    const auto was = before.find(name);
    if (const int more = count - (was == before.end() ? 0 : was->second); more != 0) {
      fmt::print(stderr, "grown: {:+} {}\n", more, name);
    }
  }
}

/// Wins its way to `level`, and answers the live objects once that level waits for its first tap. A level that the bot
/// cannot win is lost and passed over, so that the run goes on.
int PlayUpTo(Driver& game, int level) {
  game.Run("advance");
  while (game.Field("level").get<int>() < level) {
    if (const int at = game.Field("level").get<int>(); !game.Run("win").at("ok").get<bool>()) {
      game.Run("lose");
      CurrentLevel::instance()->setCurrentLevel(at + 1);
      ++skipped;
    }
    game.Run("advance");
  }
  return platform::LiveObjectCount();
}

/// Memory from level 20 to level 200 in one run, and the live objects of level 20 before and after.
void Growth(benchmark::State& state) {
  Driver& game = Game();
  for (auto _ : state) {
    state.counters["objects_first"] = PlayUpTo(game, 20);
    const auto first = NamesAlive();
    state.counters["MiB_at_20"] = ResidentMiB();
    state.counters["heap_MiB_at_20"] = HeapInUseMiB();
    state.counters["trimmed_MiB_at_20"] = TrimmedResidentMiB();
    state.counters["anonymous_MiB_at_20"] = AnonymousResidentMiB();
    StopIfAskedAt(20);
    // Every level and section of the shipped list has been read once by level 80, so what grows after it is not
    // content read for the first time.
    PlayUpTo(game, 80);
    state.counters["heap_MiB_at_80"] = HeapInUseMiB();
    PlayUpTo(game, 200);
    state.counters["MiB_at_200"] = ResidentMiB();
    state.counters["heap_MiB_at_200"] = HeapInUseMiB();
    state.counters["trimmed_MiB_at_200"] = TrimmedResidentMiB();
    state.counters["anonymous_MiB_at_200"] = AnonymousResidentMiB();
    StopIfAskedAt(200);
    CurrentLevel::instance()->setCurrentLevel(20);
    game.Run("lose");
    state.counters["objects_again"] = PlayUpTo(game, 20);
    PrintGrown(first, NamesAlive());
    state.counters["level_again"] = game.Field("level").get<int>();
    state.counters["skipped"] = skipped;
  }
}

BENCHMARK(HomeFrame)->ArgName("quality")->Arg(2)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PlayFrame)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SteppedFrame)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Growth)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace zeppit
