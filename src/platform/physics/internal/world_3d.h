#pragma once

#include <set>
#include <unordered_set>
#include <vector>

#include "platform/physics/physics_3d.h"

namespace platform::physics {

struct OrientedBox {
  Vector3 center;
  /// Columns of length 1.
  glm::mat3 axes;
  Vector3 extents;
};

OrientedBox BoxOf(const Collider3D& collider);
bool ReachesInto(const Collider3D& collider, Vector3 center, float radius);

/// The enabled components of one kind, oldest first.
template <class T>
class Roster {
 public:
  void Add(T* component) {
    if (listed_.insert(component->id()).second) members_.push_back(component);
  }

  const std::vector<Ref<T>>& Enabled() {
    std::erase_if(members_, [this](const Ref<T>& member) {
      const bool gone = !member || !member->activeAndEnabled();
      if (gone) listed_.erase(member.id());
      return gone;
    });
    return members_;
  }

 private:
  std::vector<Ref<T>> members_;
  std::unordered_set<ObjectId> listed_;
};

class World3D {
 public:
  /// Every body turns as a cube of side 1 does.
  static constexpr float kInertiaPerMass = 1.0f / 6.0f;

  static World3D& Get();
  void Step(float seconds);

  Vector3 gravity{0.0f, -9.81f, 0.0f};
  Roster<Body3D> bodies;
  Roster<Joint3D> joints;
  Roster<Collider3D> colliders;

 private:
  void MoveBodies(float seconds);
  void Tighten(Joint3D& joint, float seconds);
  void ReportEntries();

  /// A collider that is listened to, and one that overlaps it.
  std::set<std::pair<ObjectId, ObjectId>> overlaps_;
};

}  // namespace platform::physics
