// Meshes as content writes them. docs/drawing.md lists the shapes and their fields.

#include <array>

#include "platform/content/library.h"
#include "platform/math/text.h"
#include "platform/render/mesh_shapes.h"

namespace platform {
namespace {

// BuildShape, CollectRounds and the ball radius in Become all fall back to this, so that they
// speak of the same shape.
constexpr float kUsualRadius = 0.5f;

// The names, in lower case, are the keys that content writes, so renaming one changes what content
// has to say.
enum class Shape { Quad, Box, Sphere, Capsule, Cylinder, Cone, Torus, Lathe, Slab, Disc, Star, Gear, Heart, Group };

/// One shape, placed and coloured. Each shape reads the fields that mean something to it.
struct Recipe {
  static void Describe(Type<Recipe>& type);

  // The "parts" shorthand relies on this default: it fills in only the parts and gets a group.
  Shape shape = Shape::Group;
  Vector3 size = kOne;
  std::optional<float> radius;
  // Left unset, it follows the radius: half of it for a star, three quarters for a gear.
  std::optional<float> innerRadius;
  float height = 1;
  float depth = 0.2f;
  float bevel = 0;
  float round = 0;
  float tube = 0.1f;
  float stretch = 0;
  float arc = 360;
  float skew = 0;
  int count = 5;
  // Unset means the shape's own usual number. Become also asks whether it is set before calling a
  // sphere a plain ball.
  std::optional<int> segments;
  std::vector<Vector2> points;
  std::vector<Recipe> parts;

  Vector3 position = kZero;
  Quaternion rotation = kIdentity;
  Vector3 scale = kOne;
  std::optional<Color> color;
  int submesh = 0;
  int around = 1;
  bool mirror = false;
};

Mesh Build(const Recipe& recipe, float detail);

void ReadFields(Recipe& recipe, const Node& fields, Reader& reader) {
  // A shape may come without fields and keeps its defaults, but the checks below still run, so a
  // bare lathe is turned down for its lack of points.
  if (!fields.isNull()) TypeOf<Recipe>().Read(&recipe, fields, reader);
  if (recipe.submesh < 0 || recipe.around < 1 || recipe.count < 2)
    fields.Fail("submesh starts at 0, around at 1 and count at 2");
  if (recipe.shape == Shape::Lathe && recipe.points.size() < 2)
    fields.Fail("give the lathe a profile of two or more points");
  if (recipe.shape == Shape::Slab && recipe.points.size() < 3)
    fields.Fail("give the slab an outline of three or more points");
}

/// The fields under a key that names their shape.
template <Shape kShape>
struct FieldsOf {
  // The shape is fixed by the type, so each shorthand key has a type of its own to read into and
  // content never names the shape twice.
  Recipe recipe{.shape = kShape};
};

}  // namespace

/// A part is written like a component: `box: {size: 2}`.
template <>
struct Codec<Recipe> {
  static void Read(Recipe& recipe, const Node& node, Reader& reader) {
    if (node.AsMap().size() != 1) node.Fail("write a part as one shape with its fields, such as `box: {size: 2}`");
    // The shape's name is the key of the entry, while the enum's reader expects a scalar. This
    // copy carries the key as its text; the entry itself still holds the fields for ReadFields.
    Node name = node.items[0];
    name.kind = Node::Kind::Scalar;
    name.text = name.key;
    Codec<Shape>::Read(recipe.shape, name, reader);
    ReadFields(recipe, node.items[0], reader);
  }
};

template <Shape kShape>
struct Codec<FieldsOf<kShape>> {
  static void Read(FieldsOf<kShape>& value, const Node& node, Reader& reader) {
    ReadFields(value.recipe, node, reader);
  }
};

namespace {

void Recipe::Describe(Type<Recipe>& type) {
  type.Field("size", &Recipe::size).Field("radius", &Recipe::radius).Field("innerRadius", &Recipe::innerRadius);
  type.Field("height", &Recipe::height).Field("depth", &Recipe::depth).Field("bevel", &Recipe::bevel);
  type.Field("round", &Recipe::round).Field("tube", &Recipe::tube).Field("stretch", &Recipe::stretch);
  type.Field("arc", &Recipe::arc).Field("skew", &Recipe::skew).Field("count", &Recipe::count);
  type.Field("segments", &Recipe::segments).Field("points", &Recipe::points).Field("parts", &Recipe::parts);
  type.Field("position", &Recipe::position).Field("rotation", &Recipe::rotation).Field("scale", &Recipe::scale);
  type.Field("color", &Recipe::color).Field("submesh", &Recipe::submesh);
  type.Field("around", &Recipe::around).Field("mirror", &Recipe::mirror);
}

/// Rounds the corners of a lathe's profile, but not its two ends.
std::vector<Vector2> RoundedProfile(const std::vector<Vector2>& profile, float reach, int steps) {
  std::vector<Vector2> rounded{profile.front()};
  // The ends have only one neighbour and so no corner to round; a profile of two points comes back
  // unchanged.
  for (size_t i = 1; i + 1 < profile.size(); ++i) {
    std::ranges::copy(MeshShapes::RoundCorner(profile[i - 1], profile[i], profile[i + 1], reach, steps),
                      std::back_inserter(rounded));
  }
  rounded.push_back(profile.back());
  return rounded;
}

int FullSteps(const Recipe& recipe, int usual) { return std::max(3, recipe.segments.value_or(usual)); }

/// The round outlines of a shape and its parts, which tell how coarse a form may be drawn at a size.
void CollectRounds(const Recipe& recipe, float scale, std::vector<Mesh::Round>& rounds) {
  // Scales multiply on the way down: a sphere of radius 0.5 and scale 2 in a group of scale 3
  // counts as radius 3. The largest axis is taken, so an uneven scale errs towards more sides.
  scale *= std::max({std::abs(recipe.scale.x), std::abs(recipe.scale.y), std::abs(recipe.scale.z)});
  const float radius = recipe.radius.value_or(kUsualRadius) * scale;
  // The usual counts here have to match those in BuildShape, or FormFor would judge the outline by
  // sides that the mesh does not have.
  const auto add = [&](float reach, int usual) { rounds.push_back({reach, FullSteps(recipe, usual)}); };
  switch (recipe.shape) {
    case Shape::Box:
      if (recipe.bevel > 0 || recipe.round > 0) add(std::max(recipe.bevel, recipe.round) * scale, 24);
      break;
    case Shape::Sphere:
      add(radius, 48);
      break;
    case Shape::Capsule:
      add(radius, 20);
      break;
    case Shape::Cylinder:
      add(radius, 28);
      break;
    case Shape::Cone:
      add(radius, 16);
      break;
    case Shape::Torus:
      add(radius + recipe.tube * scale, 28);
      // The tube's own round has a fifth of the ring's steps, twice over.
      rounds.push_back({recipe.tube * scale, std::max(3, FullSteps(recipe, 28) / 5) * 2});
      break;
    case Shape::Lathe:
      // The widest point of the profile stands in for a radius. Taking the maximum needs at least
      // one point, which ReadFields has made sure of.
      add(std::abs(std::ranges::max(recipe.points, {}, [](Vector2 point) { return std::abs(point.x); }).x) * scale, 32);
      break;
    case Shape::Disc:
      add(radius, 40);
      break;
    case Shape::Heart:
      add(radius, 28);
      break;
    case Shape::Group:
      for (const Recipe& part : recipe.parts) CollectRounds(part, scale, rounds);
      break;
    // These add no round. A mesh made only of them is drawn in the finest form that its size
    // allows.
    case Shape::Quad:
    case Shape::Slab:
    case Shape::Star:
    case Shape::Gear:
      break;
  }
}

Mesh BuildShape(const Recipe& recipe, float detail) {
  using namespace MeshShapes;
  // FormFor works out its sides through the same StepsAt, so its estimate fits what is built here.
  const auto segments = [&](int usual) { return StepsAt(FullSteps(recipe, usual), detail); };
  // 5 steps at full detail, 4 at 0.8, and 3 from 0.6 downwards.
  const int cornerSteps = std::max(3, RoundToInt(5 * detail));
  const auto slab = [&](const std::vector<Vector2>& outline) {
    return Slab(RoundCorners(outline, recipe.round, cornerSteps), recipe.depth, recipe.bevel, detail < 1 ? 2 : 3);
  };
  const float radius = recipe.radius.value_or(kUsualRadius);
  switch (recipe.shape) {
    case Shape::Quad:
      return Quad(Vector2(recipe.size));
    case Shape::Box:
      return Box(recipe.size, recipe.bevel, recipe.round, segments(24));
    case Shape::Sphere:
      return Sphere(radius, segments(48));
    case Shape::Capsule:
      return Capsule(radius, recipe.height, segments(20));
    case Shape::Cylinder:
      return Cylinder(radius, recipe.height, recipe.bevel, segments(28));
    case Shape::Cone:
      return Cone(radius, recipe.height, segments(16));
    case Shape::Torus:
      return Torus(radius, recipe.tube, recipe.stretch, recipe.arc, segments(28));
    case Shape::Lathe:
      return Lathe(RoundedProfile(recipe.points, recipe.round, cornerSteps), segments(32));
    case Shape::Slab:
      return slab(recipe.points);
    case Shape::Disc:
      return slab(CircleOutline(radius, segments(40)));
    case Shape::Star:
      return slab(StarOutline(recipe.count, radius, recipe.innerRadius.value_or(radius / 2), recipe.skew));
    case Shape::Gear:
      return slab(GearOutline(recipe.count, radius, recipe.innerRadius.value_or(radius * 0.75f)));
    case Shape::Heart:
      return slab(HeartOutline(radius, segments(28)));
    case Shape::Group:
      break;
  }
  // Parts keep their own submesh numbers here, and Build then adds the group's: a part in submesh
  // 1 of a group in submesh 2 ends up in 3.
  Mesh group;
  for (const Recipe& part : recipe.parts) group.Append(Build(part, detail));
  return group;
}

Mesh Build(const Recipe& recipe, float detail) {
  Mesh shape = BuildShape(recipe, detail);
  // Comes after the parts are joined, so a group's colour replaces the colours of its parts.
  if (recipe.color) shape.setColors(std::vector(shape.vertices().size(), *recipe.color));
  Mesh placed;
  for (int copy = 0; copy < recipe.around; ++copy) {
    // The turn applies after the recipe's own placement, so it swings the shape round the z axis
    // of the parent. With `around` 4 and a position of (2, 0, 0), the copies stand 90 degrees
    // apart on a circle of radius 2.
    const Matrix4 placement = glm::mat4_cast(Euler(0, 0, 360.0f * copy / recipe.around)) *
                              Compose(recipe.position, recipe.rotation, recipe.scale);
    placed.Append(shape, placement, recipe.submesh);
    // Mirrors the copy after its placement, across the plane x = 0 of the parent, which doubles
    // the number of copies. Append turns the triangles back to face outwards.
    if (recipe.mirror) placed.Append(shape, Compose(kZero, kIdentity, {-1, 1, 1}) * placement, recipe.submesh);
  }
  return placed;
}

void Become(Mesh& mesh, const Recipe& recipe) {
  mesh.Clear();
  // Append forgets the ball radius and the coarser forms, so both are set after it.
  mesh.Append(Build(recipe, 1));
  // A turn leaves a centred ball as it is, so the rotation does not matter. Given segments do,
  // since content may want the facets to show.
  if (recipe.shape == Shape::Sphere && recipe.position == kZero && recipe.scale == kOne && !recipe.segments) {
    mesh.setBallRadius(recipe.radius.value_or(kUsualRadius));
  }
  std::vector<Mesh::Round> rounds;
  CollectRounds(recipe, 1, rounds);
  // The recipe is captured by value because FormFor calls this much later, when the one that was
  // read may be gone.
  mesh.setCoarserForms([recipe](float detail) { return Build(recipe, detail); }, std::move(rounds));
}

template <Shape... kShapes>
void DescribeShapes(Type<Mesh>& type) {
  // Made once and never destroyed, so the pointers into its strings hold for the rest of the
  // program.
  static const auto& kKeys = *new std::array{ToLower(NameOf(kShapes))...};
  // Steps along with the shapes in the expansion below; names and types pair up only because both
  // follow the order of kShapes.
  const std::string* key = kKeys.data();
  (type.Shorthand<FieldsOf<kShapes>>(key++->c_str(),
                                     [](Mesh& mesh, const auto& fields) { Become(mesh, fields.recipe); }),
   ...);
}

std::shared_ptr<Mesh> FindPrimitive(const std::string& name) {
  using enum MeshShapes::Primitive;
  for (MeshShapes::Primitive primitive : {Cube, Sphere, Capsule, Cylinder, Quad}) {
    // Hands out the shared mesh itself, so whoever asks for "cube" gets the same object.
    if (name == ToLower(NameOf(primitive))) return MeshShapes::Shared(primitive);
  }
  return nullptr;
}

}  // namespace

REGISTER_TYPE(Mesh);
REGISTER_ASSET_LOADER(Mesh, &FindPrimitive);

void Mesh::Describe(Type<Mesh>& type) {
  using enum Shape;
  // A new shape has to be added here as well as in the enum, BuildShape and CollectRounds.
  DescribeShapes<Quad, Box, Sphere, Capsule, Cylinder, Cone, Torus, Lathe, Slab, Disc, Star, Gear, Heart, Group>(type);
  type.Shorthand<std::vector<Recipe>>(
      "parts", [](Mesh& mesh, const std::vector<Recipe>& parts) { Become(mesh, {.parts = parts}); });
}

}  // namespace platform
