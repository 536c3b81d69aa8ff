/*
 * Reads keyed tracks from nodes and plays them onto a transform tree. A track's name splits into
 * an optional path, a property and an optional part, and its keys are kept in order of time. To
 * play, Bind finds the object under a root, then Show works out the value for a time and writes
 * it. Types in the Blendable table are mixed between keys as channels, while others step from key
 * to key. Sample does this for each track of a clip at one moment.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>
#include <array>

namespace platform {

using detail::Channels;

/// A type of field whose values can be mixed.
struct Blendable {
  const ValueOps* ops;
  int channels;
  Channels (*fromValue)(const void* value);
  Channels (*get)(const FieldInfo& field, const void* owner);
  void (*set)(const FieldInfo& field, void* owner, const Channels& value);
};

namespace {

template <class T>
Blendable BlendableOf(int channels) {
  return {&kValueOps<T>, channels, [](const void* value) { return detail::ToChannels(*static_cast<const T*>(value)); },
          [](const FieldInfo& field, const void* owner) {
            T value{};
            // A field with a setter alone cannot be read, so it counts as a default value.
            if (field.getter || !field.setter) field.Get(owner, &value);
            return detail::ToChannels(value);
          },
          [](const FieldInfo& field, void* owner, const Channels& channels) {
            const T value = detail::FromChannels<T>(channels);
            field.Set(owner, &value);
          }};
}

const Blendable* FindBlendable(const ValueOps* ops) {
  static const auto& kAll =
      *new std::array{BlendableOf<float>(1),   BlendableOf<double>(1),  BlendableOf<int>(1),  BlendableOf<Vector2>(2),
                      BlendableOf<Vector3>(3), BlendableOf<Vector4>(4), BlendableOf<Color>(4)};
  const auto found = std::ranges::find(kAll, ops, &Blendable::ops);
  return found == std::end(kAll) ? nullptr : found;
}

/// What a track may key without naming a component. Its owner is the transform.
const TypeInfo& Placement() {
  // Built once and never freed: tracks keep pointers to these fields, and IsPlacement compares
  // their addresses. The properties pos and size need a rect, so Bind turns away a transform
  // without one before they are used.
  static const TypeInfo& kPlacement = *new TypeInfo([] {
    const auto rect = [](const Transform& transform) { return transform.rectTransform(); };
    TypeInfo info;
    Type<Transform>(info)
        .Property("position", &Transform::localPosition, &Transform::setLocalPosition)
        .Property("rotation", &Transform::localEulerAngles, &Transform::setLocalEulerAngles)
        .Property("scale", &Transform::localScale, &Transform::setLocalScale)
        .Property(
            "pos", [rect](const Transform& owner) { return rect(owner)->anchoredPosition(); },
            [rect](Transform& owner, Vector2 value) { rect(owner)->setAnchoredPosition(value); })
        .Property(
            "size", [rect](const Transform& owner) { return rect(owner)->sizeDelta(); },
            [rect](Transform& owner, Vector2 value) { rect(owner)->setSizeDelta(value); })
        .Shorthand<bool>("active", [](Transform& owner, bool active) { owner.object()->SetActive(active); });
    return info;
  }());
  return kPlacement;
}

const FieldInfo& EnabledField() {
  static const TypeInfo& kSwitch = *new TypeInfo([] {
    TypeInfo info;
    // Declared on Component itself, so a track can key it even on a type that does not list it.
    Type<Component>(info).Property("enabled", &Component::enabled, &Component::setEnabled);
    return info;
  }());
  return kSwitch.fields.front();
}

bool IsPlacement(const FieldInfo* field, std::string_view name) { return field == Placement().FindField(name); }

const FieldInfo& FieldNamed(const TypeInfo& type, std::string_view name, const Node& node) {
  if (const FieldInfo* field = type.FindField(name)) return *field;
  std::vector<std::string> names;
  for (const FieldInfo& field : type.fields) names.emplace_back(field.name);
  node.FailUnknown("property", name, names);
}

/// Takes what stands before the first `separator` off `text`; all of it when there is none.
std::string_view TakeUntil(std::string_view& text, char separator) {
  const size_t end = std::min(text.find(separator), text.size());
  const std::string_view taken = text.substr(0, end);
  // Taking \"position.x\" up to '.' returns position and leaves x. Without a separator nothing is
  // left.
  text.remove_prefix(std::min(end + 1, text.size()));
  return taken;
}

template <class T>
T ReadPart(std::string_view part, const Node& at, Reader& reader) {
  T value{};
  // The part becomes a scalar node with the file and line of the whole, so that an error in it
  // points to where it was written.
  Codec<T>::Read(value, Node{Node::Kind::Scalar, {}, std::string(part), false, {}, at.file, at.line}, reader);
  return value;
}

}  // namespace

Track::Track(const Node& node, Reader& reader) : name_(node.key) {
  std::string_view property = name_;
  // Tested first, since without a colon TakeUntil would take the whole name as the path.
  // \"Body/Arm:position.x\" gives the path Body/Arm and leaves position.x.
  if (property.find(':') != std::string_view::npos) path_ = TakeUntil(property, ':');
  ReadProperty(node, property);
  ReadKeys(node, reader);
}

void Track::ReadProperty(const Node& node, std::string_view property) {
  const std::string_view first = TakeUntil(property, '.');
  // A capital letter marks a component type, as in \"Image.color.a\"; anything else is looked up
  // in Placement.
  if (first.empty() || first.front() < 'A' || first.front() > 'Z') {
    field_ = &FieldNamed(Placement(), first, node);
  } else {
    type_ = TypeInfo::Find(first);
    if (!type_) node.FailUnknown("type", first, TypeInfo::Names());
    const std::string_view field = TakeUntil(property, '.');
    field_ = field == "enabled" ? &EnabledField() : &FieldNamed(*type_, field, node);
  }
  blendable_ = FindBlendable(field_->ops);
  if (property.empty()) return;

  // Both spellings share their indexes: g is found at 5, and 5 % 4 = 1, the same as y. The size
  // test matters because find would also accept a run such as xy.
  const size_t letter = property.size() == 1 ? std::string_view("xyzwrgba").find(property) : std::string_view::npos;
  channel_ = static_cast<int>(letter % 4);
  if (letter == std::string_view::npos || !blendable_ || channel_ >= blendable_->channels) {
    node.Fail(fmt::format("'{}' has no part '{}'; write x, y or z of a vector, or r, g, b or a of a colour",
                          field_->name, property));
  }
}

void Track::ReadKeys(const Node& node, Reader& reader) {
  Ease usualEase = Ease::InOutSine;
  // Read before the keys, so wherever it stands in the map it applies to each key without an ease
  // of its own.
  if (const Node* ease = node.Find("ease")) Codec<Ease>::Read(usualEase, *ease, reader);
  for (const Node& written : node.AsMap()) {
    if (written.key == "ease") continue;
    std::string_view label = written.key;
    Key key{ReadPart<float>(TakeUntil(label, ' '), written, reader), usualEase, Channels(0)};
    if (!label.empty()) key.ease = ReadPart<Ease>(label, written, reader);
    // Show finds its keys by binary search, so the times must rise; equal times are refused too.
    if (!keys_.empty() && key.time <= keys_.back().time) written.Fail("write the keys in order of time");

    if (channel_ >= 0) {
      key.channels[channel_] = written.AsNumber();
    } else if (written.isScalar() && IsPlacement(field_, "rotation")) {
      // A lone number is the angle about z, and x and y stay zero.
      key.channels.z = written.AsNumber();
    } else {
      key.value = std::shared_ptr<void>(field_->ops->create(), field_->ops->destroy);
      field_->ops->read(key.value.get(), written, reader);
      if (blendable_) key.channels = blendable_->fromValue(key.value.get());
    }
    keys_.push_back(std::move(key));
  }
  if (keys_.empty()) node.Fail("give it at least one key, as in {0: 1, 0.2: 1.1}");
}

Ref<Object> Track::Bind(const Transform& root) const {
  const Ref<Transform> transform = path_.empty() ? Ref(root.transform()) : root.Find(path_);
  if (!transform) return nullptr;
  if (!type_) {
    const bool needsRect = IsPlacement(field_, "pos") || IsPlacement(field_, "size");
    return needsRect && !transform->asRect() ? nullptr : transform;
  }
  for (Component* component : transform->object()->componentList()) {
    if (component->typeInfo() == type_) return component;
  }
  return nullptr;
}

Channels Track::Current(const Object& target) const {
  return blendable_ ? blendable_->get(*field_, &target) : Channels(0);
}

void Track::Show(Object& target, float time, const Channels& leaving, float share) const {
  // Finds the first key later than the time. Before the first key, that key's value holds; after
  // the last key, the last value does.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  const Key& last = next == keys_.begin() ? *next : *std::prev(next);
  if (!blendable_) return field_->Set(&target, last.value.get());

  Channels value = last.channels;
  // The ease belongs to the key being approached. With {0: 1, 0.2: 1.1} and InOutSine, time 0.1 is
  // halfway and gives 1.05.
  if (next != keys_.end() && &last != &*next) {
    value += (next->channels - value) * double{Eased(next->ease, InverseLerp(last.time, next->time, time))};
  }
  if (share < 1) {
    Channels gap = leaving - value;
    // Takes whole turns off the gap. Leaving 350 for 10 gives 340 - 360 = -20, so a share of 0.5
    // shows 0 and not 180.
    if (IsPlacement(field_, "rotation")) gap -= glm::round(gap / 360.0) * 360.0;
    value += gap * (1.0 - share);
  }
  if (channel_ >= 0) {
    const double part = value[channel_];
    // Only one channel is laid over the present value, so tracks for x and y of the same field can
    // run side by side.
    value = Current(target);
    value[channel_] = part;
  }
  blendable_->set(*field_, &target, value);
}

void Codec<Tracks>::Read(Tracks& tracks, const Node& node, Reader& reader) {
  std::vector<Track> all;
  for (const Node& written : node.AsMap()) all.emplace_back(written, reader);
  tracks.all = std::make_shared<std::vector<Track>>(std::move(all));
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
  type.Field("keys", &AnimationClip::keys).Field("events", &AnimationClip::events);
  type.Field("length", &AnimationClip::length).Field("loop", &AnimationClip::loop);
  type.Field("blend", &AnimationClip::blend).Field("next", &AnimationClip::next);
}

float AnimationClip::duration() const {
  if (length > 0) return length;
  float last = 0;
  for (const Track& track : *keys.all) last = std::max(last, track.endTime());
  for (const auto& event : events) last = std::max(last, event.first);
  return last;
}

void AnimationClip::Sample(const Transform& root, float seconds) const {
  // A clip whose keys and events all stand at 0 has no length to wrap by. Otherwise 2.5 seconds
  // into a loop of 1 second shows 0.5.
  if (loop && duration() > 0) seconds = Repeat(seconds, duration());
  for (const Track& track : *keys.all) {
    // A track whose path or component is absent under this root is passed over, and the others
    // still play.
    if (const Ref<Object> target = track.Bind(root)) track.Show(*target, seconds);
  }
}

}  // namespace platform
