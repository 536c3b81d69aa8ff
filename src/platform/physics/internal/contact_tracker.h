#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/physics/internal/records_2d.h"

namespace platform::physics {

/// Knows which colliders touch, and tells their listeners after the solve. It compares one step with the next, so
/// it does not matter how often Box2D's own contacts end and begin in between.
///
/// A touch shares the ownership of its two shape records, so a record lives for as long as any touch names it,
/// whatever the world has done with it meanwhile.
class ContactTracker : public b2ContactListener {
 public:
  void Report();
  /// Ends the contacts of a collider that is being destroyed, while its listeners can still look at it.
  void EndAll(const ShapeRecord& shape);

 private:
  enum class Moment { Begin, Stay, End };
  struct Touch {
    std::shared_ptr<ShapeRecord> a;
    std::shared_ptr<ShapeRecord> b;
    uint64_t key;
    bool isTrigger;
    bool begun = false;
    bool over = false;
    /// One for each pair of pieces.
    std::vector<b2Contact*> contacts;
    /// As `b` sees it; for a touch that is already past when the step ends.
    ContactPoint2D firstPoint;
  };

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  Touch* Find(uint64_t key);
  void Advance(Touch& touch);
  void End(Touch& touch);
  void Tell(Moment moment, bool isTrigger, ShapeRecord& own, ShapeRecord& other,
            std::span<const ContactPoint2D> points);
  void ForgetEnded();

  /// Oldest first, which makes the order of the reports repeatable. Kept side by side, since every step reads all
  /// of them; a handler may end touches while they are read, but only the step adds any.
  std::vector<Touch> touches_;
  /// Where each touch that has not ended stands in `touches_`.
  std::unordered_map<uint64_t, uint32_t> byKey_;
  std::vector<ContactPoint2D> points_;
  uint32_t step_ = 0;
  bool anyOver_ = false;
};

}  // namespace platform::physics
