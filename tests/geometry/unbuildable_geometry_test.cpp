// Content that the curve and mesh builders cannot build is refused as it is read, with its file, its object and the
// value; what they can build, they build in bounded time.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>

#include "geometry/curves/bezier_curve.h"
#include "geometry/puffy/smooth_polygon_extrusion.h"
#include "geometry/spawn/bezier_point_spawner.h"
#include "geometry/splines/spline.h"
#include "platform/render/renderer.h"
#include "support/runtime_test.h"

namespace zeppit {
namespace {

using testing::HasSubstr;

// Builds content that may throw, crash or never finish in a child process. BuildWithin forks, the
// child builds the YAML and writes one text report to a pipe, and the parent reads it against a
// deadline, putting a timeout or a death into words as well. A test then has one string to
// compare, whatever happened.
class UnbuildableGeometry : public RuntimeTest {
 protected:
  UnbuildableGeometry() : RuntimeTest("geometry") {}

  /// Builds the object as a level does, its spawners asked for their points as the balloon's is, in a process of its
  /// own: what it threw, "built" with the triangles and the points (or the copies placed on them) made and the errors
  /// logged, "hung" or how it died.
  std::string BuildWithin(const std::string& yaml, int seconds) {
    // channel[0] is the read end, used by the parent, and channel[1] the write end, used by the
    // child. Each process closes the end it does not use.
    int channel[2];
    if (pipe(channel) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
      close(channel[0]);
      std::string errors;
      // The listener is set after the fork, so the parent's log is not affected. Errors are
      // gathered one to a line, which lets a test tell a silent build from one that logged
      // something.
      Log::Listen([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.append(line).append("\n");
      });
      std::string outcome;
      try {
        const Ref<SceneObject> made = Spawn(yaml);
        // Some content builds at start and not while it is spawned, so frames have to pass before
        // anything is counted.
        RunFrames(3);
        size_t pieces = 0;
        for (const Ref<MeshRenderer>& renderer : made->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
          // triangles() lists vertex indices, three to a triangle: 12 indices count as 4.
          if (renderer->sharedMesh()) pieces += renderer->sharedMesh()->triangles().size() / 3;
        }
        for (const Ref<BezierPointSpawner>& spawner : made->GetAllInChildren<BezierPointSpawner>(Inactive::Include)) {
          // The curve is looked up on the spawner's own object, so a case has to put both
          // components on the same one.
          spawner->pointList =
              spawner->GetPositionsInsidePolygon(spawner->GetComponent<BezierCurve>().get(), 0.0f, nullptr);
          // Without a usable prefab list the points themselves are counted, with one the copies
          // made from them.
          if (!spawner->IsSpawnPrefabListOK()) {
            pieces += spawner->pointList.size();
          } else {
            spawner->SpawnPrefabs();
            pieces += spawner->spawnedPrefabs.size();
          }
        }
        // The count stands on the first line and logged errors follow it. A build that logs
        // nothing reports "built 64" and a newline, and no more.
        outcome = fmt::format("built {}\n{}", pieces, errors);
      } catch (const ContentError& refusal) {
        // A refusal replaces the whole report: neither a count nor the logged errors come with it.
        outcome = refusal.what();
      }
      // A fault overrides a count and a refusal alike, so the report cannot pass for either.
      if (Log::faults() > 0) outcome = "faulted";
      [[maybe_unused]] const ssize_t written = write(channel[1], outcome.data(), outcome.size());
      // _exit ends the child without running exit handlers or flushing buffers inherited from the
      // parent, and keeps it from returning into the test runner as a second copy.
      _exit(0);
    }
    // The parent has to drop its copy of the write end. read reports the end of the data once
    // every writer has closed, so with this copy open the loop would sit out the deadline after
    // the child had gone.
    close(channel[1]);
    std::string outcome;
    pollfd ready{.fd = channel[0], .events = POLLIN};
    // One deadline covers the whole exchange, so a child that writes little by little does not
    // gain time with each read. The steady clock is not moved by changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (char buffer[4096];;) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      // Less than a millisecond left is cut to 0 and counts as time up. poll waits for what
      // remains; 0 from it means that the time ran out, and a negative result, an error, ends the
      // wait in the same way.
      if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
        kill(child, SIGKILL);
        outcome = "hung";
        break;
      }
      // Reading while the child still writes lets a report be larger than the pipe can hold. A
      // result of 0 marks the end of the report, reached when the child has exited.
      const ssize_t got = read(channel[0], buffer, sizeof buffer);
      if (got <= 0) break;
      outcome.append(buffer, got);
    }
    close(channel[0]);
    int status = 0;
    // Collects the child on both ways out of the loop, also after the kill, so that no zombie
    // process is left.
    waitpid(child, &status, 0);
    // Only an empty report is replaced. A child killed at the deadline died of a signal too, but
    // keeps "hung".
    if (outcome.empty() && WIFSIGNALED(status)) outcome = fmt::format("died of signal {}", WTERMSIG(status));
    return outcome;
  }
};

/// A spline strip of planks, as the yard lays one, from (0, 0) to `end`.
std::string Strip(const std::string& end, const std::string& handle) {
  // Both arguments are pasted in as YAML text, so a case can hand over inf or 2e7 just as it would
  // stand in a file.
  return "{name: Strip, components: [{Spline: {nodes: [{position: [0, 0], direction: [1, 0]}, {position: " + end +
         ", direction: " + handle +
         "}]}}, {MeshAlongSplineV2: {meshPrefab: [geometry/Plank], meshBenderPrefab: "
         "geometry/Bender, meshColliderPrefab: geometry/PieceCollider, initOnEnable: true}}]}";
}

TEST_F(UnbuildableGeometry, EachRecordIsRefusedWithItsFileObjectAndValue) {
  /// Content that only shows it cannot be built once the level builds it is refused then: an error that names the
  /// object and the value, and nothing built.
  enum class Refused { AtLoad, WhenBuilt };
  struct Case {
    const char* what;
    std::string yaml;
    // Text that the outcome must contain. It is the value as the message prints it, not always as
    // the YAML has it: 2e7 is looked for as 20000000, and 1e39, too large for a float, as the
    // largest float.
    const char* value;
    // Cases that are refused while the YAML is read can leave this out.
    Refused when = Refused::AtLoad;
  };
  // Some of the values are derived: 9000 units cut every 0.02 make 9000 / 0.02 = 450000 pieces,
  // and that number is expected in the message. The object in a new case needs one of the names
  // that the patterns below list.
  const std::vector<Case> cases{
      {"a curve point far out",
       "{name: Wall, components: [{BezierCurve: {path: [[0, 0], [1e20, 0]], "
       "extractCurveAtStart: true}}]}",
       "1e+20"},
      {"a curve point beyond single precision",
       "{name: Wall, components: [{BezierCurve: {path: [[0, 0], [1e39, 0]], extractCurveAtStart: true}}]}",
       "3.4028235e+38"},
      {"a curve point at infinity",
       "{name: Wall, components: [{BezierCurve: {path: [[0, 0], [0, -inf]], extractCurveAtStart: true}}]}", "-inf"},
      {"a closed outline with a far handle",
       "{name: Wall, components: [{BezierCurve: {outline: {points: [[0, 0], {at: [1, 0], out: [0, 3e6]}, [0, 1]]}, "
       "extractCurveAtStart: true}}]}",
       "3000000"},
      {"a curve sampled too finely",
       "{name: Wall, components: [{BezierCurve: {path: [[0, 0], [9000, 0]], "
       "segmentsSizes: \"0.02\", extractCurveAtStart: true}}]}",
       "450000"},
      {"a straight spline 2e7 long", Strip("[2e7, 0]", "[2.1e7, 0]"), "20000000"},
      {"a spline handle at infinity", Strip("[4, 0]", "[inf, 0]"), "inf"},
      {"a spline roll that is not finite",
       "{name: Strip, components: [{Spline: {nodes: [{position: [0, 0], direction: [1, 0], roll: -inf}, {position: "
       "[4, 0], direction: [5, 0]}]}}]}",
       "-inf"},
      {"a cushion point far out",
       "{name: Pillow, components: [{SmoothPolygonExtrusion: {_Contour: [[0, 0], [2, 0], [0, 5e5]], "
       "generateOnEnable: true}}]}",
       "500000"},
      {"a hole point far out",
       "{name: Pillow, components: [{SmoothPolygonExtrusion: {_Contour: [[0, 0], [2, 0], [0, 2]], _Holes: [[[0.1, "
       "0.1], [0.2, 0.1], [1e30, 0.2]]], generateOnEnable: true}}]}",
       "1e+30"},
      {"an outline subdivided too finely",
       "{name: Pillow, components: [{SmoothPolygonExtrusion: {_Contour: [[0, 0], [3000, 0], [0, 3000]], "
       "subdividePath: 0.001, maximumArea: 500, generateOnEnable: true}}]}",
       "0.001"},
      {"a cushion meshed into triangles of no size",
       "{name: Pillow, components: [{SmoothPolygonExtrusion: {_Contour: [[0, 0], [50, 0], [0, 50]], maximumArea: "
       "1e-30, generateOnEnable: true}}]}",
       "1e-30"},
      {"spawn points stacked a billion layers deep",
       "{name: Field, components: [{BezierCurve: {outline: [[0, 0], [3, 0], [3, 2], [0, 2]]}}, {BezierPointSpawner: "
       "{radiusBetweenPoints: 0.5, depth: 1000000000}}]}",
       "1000000000"},
      {"a mesh bent a billion times",
       "{name: Rail, components: [{BezierCurve: {path: [[0, 0], [4, 0]]}}, {BezierMeshBender: {mesh: quad, "
       "fillingMode: nTimes, nTimes: 1000000000, createMeshAtStart: true}}]}",
       "1000000000"},
      {"an extrusion of infinite depth",
       "{name: Rock, components: [{PolygonExtrusion: {outsideBezierCurve: ./Outline, extrudeMesh: true, "
       "extrusionDepth: inf, createMeshAtStart: true}}], children: [{name: Outline, components: [{BezierCurve: "
       "{outline: [[0, 0], [2, 0], [0, 2]]}}]}]}",
       "inf"},
      {"a smooth extrusion subdivided too finely along a coarsely laid outline",
       "{name: Rock, components: [{PolygonExtrusion: {outsideBezierCurve: ./Outline, extrudeMesh: true, "
       "extrusionType: SMOOTH, extrusionDepth: 1, subdividePath: 0.01, addMeshCollider: false, createMeshAtStart: "
       "true}}], children: [{name: Outline, components: [{BezierCurve: {outline: [[0, 0], [2000, 0], [2000, 2000], "
       "[0, 2000]], segmentsSizes: \"100\"}}]}]}",
       "subdividePath 0.01", Refused::WhenBuilt},
      {"a sunflower spiral walked out to an outline far from the origin",
       "{name: Field, components: [{BezierCurve: {outline: [[9000, 9000], [9001, 9000], [9001, 9001], [9000, "
       "9001]]}}, {BezierPointSpawner: {radiusBetweenPoints: 0.5, gridType: SUNFLOWER}}]}",
       "points 0.5 apart", Refused::WhenBuilt},
      {"rows walked from a shift far from the outline",
       "{name: Field, components: [{BezierCurve: {outline: [[0, 0], [3, 0], [3, 2], [0, 2]]}}, {BezierPointSpawner: "
       "{radiusBetweenPoints: 0.5, shiftPos: [-10000, -10000]}}]}",
       "(-10000, -10000)", Refused::WhenBuilt},
      {"copies placed without the outline that they are placed along",
       "{name: Field, components: [{BezierCurve: {outline: [[0, 0], [3, 0], [3, 2], [0, 2]]}}, {BezierPointSpawner: "
       "{radiusBetweenPoints: 0.5, spawnPrefabList: [geometry/Pebble]}}]}",
       "no bezierPath", Refused::WhenBuilt},
  };
  for (const Case& bad : cases) {
    const std::string outcome = BuildWithin(bad.yaml, 20);
    EXPECT_THAT(outcome, HasSubstr(bad.value)) << bad.what;
    if (bad.when == Refused::AtLoad) {
      EXPECT_THAT(outcome, HasSubstr("spawned/")) << bad.what;
      EXPECT_THAT(outcome, HasSubstr(".yaml:1:")) << bad.what;
      EXPECT_THAT(outcome, testing::ContainsRegex("of (Wall|Strip|Pillow|Rail|Rock|Field)")) << bad.what;
    } else {
      // Loading went through and nothing was thrown: the report counts no pieces, and the logged
      // error after it names the object before a colon.
      EXPECT_THAT(outcome, testing::StartsWith("built 0\n")) << bad.what;
      EXPECT_THAT(outcome, testing::ContainsRegex("(Rock|Field): ")) << bad.what;
    }
  }
}

TEST_F(UnbuildableGeometry, WhatIsWithinBoundsIsBuiltAsAsked) {
  // The triangles of the two faces, or the points spawned: from the least to the most expected.
  struct Case {
    const char* what;
    std::string yaml;
    // Both bounds are inclusive. Equal ones ask for an exact count, which suits the point
    // patterns; meshes get a range, since their triangle count depends on how the mesher divides
    // the area.
    size_t least, most;
  };
  // A square with side 4 and area 16, from which several of the bounds below follow.
  const std::string square = "[[-2, -2], [2, -2], [2, 2], [-2, 2]]";
  const auto pillow = [&](const std::string& settings) {
    return "{name: Pillow, components: [{SmoothPolygonExtrusion: {_Contour: " + square + ", " + settings +
           ", generateOnEnable: true}}]}";
  };
  const auto rock = [&](const std::string& settings) {
    return "{name: Rock, components: [{PolygonExtrusion: {outsideBezierCurve: ./Outline, extrudeMesh: true, "
           "extrusionType: SMOOTH, extrusionDepth: 1, addMeshCollider: false, createMeshAtStart: true, " +
           settings + "}}], children: [{name: Outline, components: [{BezierCurve: {outline: " + square +
           ", segmentsSizes: \"0.5\"}}]}]}";
  };
  // The curve and the spawner share one object, as BuildWithin expects.
  const auto field = [&](const std::string& settings) {
    return "{name: Field, components: [{BezierCurve: {outline: " + square + "}}, {BezierPointSpawner: {" + settings +
           "}}]}";
  };
  // With a limit of 0.01 each face needs at least 16 / 0.01 = 1600 triangles, 3200 for both, so a
  // least of 3000 leaves some slack. With a limit of 1 it is 16 for each face, hence 32. Square
  // rows 0.5 apart put 4 / 0.5 = 8 points on a side, 64 in all.
  const std::vector<Case> cases{
      // Without an area limit the mesh is as coarse as its angles allow.
      {"a cushion without an area limit", pillow("maximumArea: 0"), 2, 1000},
      {"a cushion with a negative area limit", pillow("maximumArea: -1"), 2, 1000},
      {"a smooth extrusion without an area limit", rock("maxTriangleArea: 0"), 2, 1000},
      {"a cushion with a fine area limit", pillow("maximumArea: 0.01"), 3000, 20000},
      {"a smooth extrusion subdivided within bounds", rock("subdividePath: 0.1, maxTriangleArea: 1"), 32, 20000},
      // A straight hole curve samples into a sliver, not quite a line, which the mesher used to split for ever.
      {"a smooth extrusion with a straight hole curve",
       "{name: Rock, components: [{PolygonExtrusion: {outsideBezierCurve: ./Outline, holeBezierCurves: [./Slit], "
       "extrudeMesh: true, extrusionType: SMOOTH, extrusionDepth: 1, addMeshCollider: false, createMeshAtStart: "
       "true}}], children: [{name: Outline, components: [{BezierCurve: {outline: [[0, 0], [40, 0], [40, 30], [0, "
       "30]], segmentsSizes: \"10\"}}]}, {name: Slit, components: [{BezierCurve: {path: [[10, 10], [20, 12]], "
       "segmentsSizes: \"5\"}}]}]}",
       2, 20000},
      {"square rows", field("radiusBetweenPoints: 0.5"), 64, 64},
      {"copies on square rows", field("radiusBetweenPoints: 0.5, bezierPath: ., spawnPrefabList: [geometry/Pebble]"),
       64, 64},
      {"hexagonal rows", field("radiusBetweenPoints: 0.5, gridType: HEXAGONAL"), 71, 71},
      {"a sunflower spiral", field("radiusBetweenPoints: 0.5, gridType: SUNFLOWER, shiftPos: [0.1, 0]"), 21, 21},
      {"a sunflower spiral round an outline off the origin",
       "{name: Field, components: [{BezierCurve: {outline: [[20, 20], [24, 20], [24, 24], [20, 24]]}}, "
       "{BezierPointSpawner: {radiusBetweenPoints: 0.5, gridType: SUNFLOWER}}]}",
       21, 21},
  };
  for (const Case& good : cases) {
    const std::string outcome = BuildWithin(good.yaml, 20);
    size_t made = 0;
    // Anything but a count, such as a refusal, "hung" or a death, does not parse. The case then
    // fails with that text, and the loop goes on to the next one.
    if (std::sscanf(outcome.c_str(), "built %zu", &made) != 1) {
      ADD_FAILURE() << good.what << ": " << outcome;
      continue;
    }
    EXPECT_GE(made, good.least) << good.what;
    EXPECT_LE(made, good.most) << good.what;
    EXPECT_THAT(outcome, testing::EndsWith("\n")) << good.what << " logged " << outcome;
    // Logged errors would add lines after the count, so the first newline also has to be the last
    // character.
    EXPECT_EQ(outcome.find('\n'), outcome.size() - 1) << good.what << " logged " << outcome;
  }
}

/// The lowest point of every mesh drawn in the tree: the cushion's top, which faces −z.
float Deepest(const SceneObject& root) {
  // Starting from 0 means that a tree that draws nothing, or nothing below z 0, gives 0.
  float deepest = 0.0f;
  for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
    for (const Vector3& vertex : renderer->sharedMesh()->vertices()) deepest = std::min(deepest, vertex.z);
  }
  return deepest;
}

// Each shape is judged by one number, its depth, against the cushion without holes or against the
// full extrusion depth. How the mesher arranges the triangles therefore does not matter, within
// the tolerances.
TEST_F(UnbuildableGeometry, AHoleWithoutAreaLeavesTheCushionAsItWas) {
  const auto pillow = [&](const std::string& holes) {
    return Deepest(
        *Spawn("{name: Pillow, components: [{SmoothPolygonExtrusion: {_Contour: [[-2, -2], [2, -2], [2, 2], "
               "[-2, 2]], _Holes: " +
               holes + ", maximumArea: 0.1, generateOnEnable: true}}]}"));
  };
  const auto rock = [&](const std::string& hole) {
    const Ref<SceneObject> made = Spawn(
        "{name: Rock, components: [{PolygonExtrusion: {outsideBezierCurve: ./Outline, holeBezierCurves: [./Hole], "
        "extrudeMesh: true, extrusionType: SMOOTH, extrusionDepth: 0.5, maxDistanceSDF: 0, maxTriangleArea: 0.1, "
        "createMeshAtStart: "
        "true}}], children: [{name: Outline, components: [{BezierCurve: {outline: [[-2, -2], [2, -2], [2, 2], [-2, "
        "2]]}}]}, {name: Hole, components: [{BezierCurve: {path: " +
        hole + "}}]}]}");
    // The cushion is measured straight after Spawn, but the rock makes its mesh at start, so a
    // frame has to pass first.
    RunFrames(1);
    return Deepest(*made);
  };
  const float plain = pillow("[]");
  // Guards the comparisons below: if nothing were inflated, the depths would be 0 throughout and
  // would agree without proving anything.
  ASSERT_LT(plain, -0.3f);
  // No holes, empty holes and holes of a single point, alone or mixed with an empty one.
  for (const std::string& holes : {"[[]]", "[[], []]", "[[[0.5, 0.5]]]", "[[[0.5, 0.5]], []]"}) {
    EXPECT_NEAR(pillow(holes), plain, 0.02f) << holes;
  }
  // A slit of two points cuts nothing, but the cushion sinks along it, as round a hole.
  for (const std::string& holes : {"[[[-0.5, 0], [0.5, 0]]]", "[[], [[-0.5, 0], [0.5, 0]]]"}) {
    // Depths are negative, so greater means shallower: from a plain depth of -0.5, for example,
    // the slit would have to bring the lowest point above -0.4.
    EXPECT_GT(pillow(holes), plain + 0.1f) << holes;
  }
  // Inflated to its full depth at its innermost point, with a real hole as with none.
  for (const std::string& hole : {"[[-1, -1], [1, -1], [1, 1]]", "[]", "[[0.5, 0.5]]"}) {
    // extrusionDepth is 0.5 and the top faces -z, so the lowest point has to be at -0.5 for the
    // triangular hole, the empty one and the single point.
    EXPECT_NEAR(rock(hole), -0.5f, 1e-3f) << hole;
  }
}

// Every ordered comparison with NaN is false, so a check such as t < 0 || t > end would let it
// through. The range has to be tested in a form that NaN fails. The spline and its piece are both
// asked, since each can be called directly.
TEST_F(UnbuildableGeometry, ASplineTakesATimeOrDistanceThatIsNotANumberAsOutOfRange) {
  const Ref<spline::Spline> path =
      Spawn(
          "{name: Path, components: [{Spline: {nodes: [{position: [0, 0], direction: [1, 0]}, {position: [4, 0], "
          "direction: [5, 0]}]}}]}")
          ->GetComponent<spline::Spline>();
  ASSERT_EQ(path->GetCurves().size(), 1u);
  EXPECT_THROW(path->GetSample(NAN), std::invalid_argument);
  EXPECT_THROW(path->GetCurve(NAN), std::invalid_argument);
  EXPECT_THROW(path->GetSampleAtDistance(NAN), std::invalid_argument);
  EXPECT_THROW(path->GetCurves()[0]->GetSample(NAN), std::invalid_argument);
  EXPECT_THROW(path->GetCurves()[0]->GetSampleAtDistance(NAN), std::invalid_argument);
  // The end of the range is still valid: time 1 on a spline of one piece is its last node, at x 4.
  EXPECT_NEAR(path->GetSample(1.0f).location.x, 4.0f, 1e-4f);
}

}  // namespace
}  // namespace zeppit
