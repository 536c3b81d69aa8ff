#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/runtime.h"

namespace platform {

/// The keys of one property of one object. It does not change once it is read.
class Track {
 public:
  /// Reads `path:Type.field: {time: value, …}`; docs/motion.md has the notation.
  Track(const Node& node, Reader& reader);

  /// What it drives in the tree under `root`; empty when that is missing.
  Ref<Object> Bind(const Transform& root) const;
  /// Shows the value at `time` on a bound target, mixed with `leaving` while `share` is under 1.
  void Show(Object& target, float time, const detail::Channels& leaving = {}, float share = 1) const;
  /// What a bound target has now; zero for a property that only steps.
  detail::Channels Current(const Object& target) const;

  /// As it was written.
  const std::string& name() const { return name_; }
  float endTime() const { return keys_.back().time; }

 private:
  struct Key {
    float time;
    Ease ease;  // of the way to this key
    detail::Channels channels;
    std::shared_ptr<void> value;
  };

  void ReadProperty(const Node& node, std::string_view property);
  void ReadKeys(const Node& node, Reader& reader);

  std::string name_;
  std::string path_;
  const TypeInfo* type_ = nullptr;
  const FieldInfo* field_ = nullptr;
  const struct Blendable* blendable_ = nullptr;
  int channel_ = -1;
  std::vector<Key> keys_;
};

/// The tracks of a clip, which all its copies share.
struct Tracks {
  std::shared_ptr<const std::vector<Track>> all = std::make_shared<std::vector<Track>>();
};

template <>
struct Codec<Tracks> {
  static void Read(Tracks& tracks, const Node& node, Reader& reader);
};

/// Keyed motion of an object and its descendants, with calls at given times.
struct AnimationClip {
  static void Describe(Type<AnimationClip>& type);

  /// Seconds: `length`, or else up to the last key or event.
  float duration() const;
  /// Poses the tree under `root` as it is at that time, without events.
  void Sample(const Transform& root, float seconds) const;

  Tracks keys;
  OrderedMap<float, Response<>> events;
  float length = 0;
  bool loop = false;
  /// Seconds over which an animator eases into it from the pose before.
  float blend = 0;
  /// The state that an animator goes on to at its end.
  std::string next;
};

}  // namespace platform
