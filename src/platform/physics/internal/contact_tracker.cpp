/*
 * Turns Box2D's contact callbacks into one begin, stay or end report for each pair of colliders.
 * BeginContact and EndContact only keep the list of live contacts in a Touch; Report then advances
 * each touch, calls the handlers through Tell and drops what has ended. touches_ holds the touches
 * in order and byKey_ their places in it, so the two must change together. EndAll can end touches
 * outside Report, and they stay in the list, marked over, until the next Report.
 */
#include "platform/physics/internal/contact_tracker.h"

namespace platform::physics {

namespace {

bool IsTrigger(b2Contact* contact) { return contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor(); }

// The smaller serial goes first, so the pair has one key whichever fixture Box2D calls A. Serials
// 3 and 5 without a trigger give 3 << 33 | 10. The lowest bit keeps trigger and solid touches
// apart.
uint64_t KeyOf(b2Contact* contact) {
  const auto [low, high] = std::minmax(ShapeOf(contact->GetFixtureA()).serial, ShapeOf(contact->GetFixtureB()).serial);
  return uint64_t{low} << 33 | uint64_t{high} << 1 | uint64_t{IsTrigger(contact)};
}

void AppendPoints(b2Contact* contact, const ShapeRecord* receiver, std::vector<ContactPoint2D>& points) {
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  // Box2D's normal points from fixture A to B, so it is turned round when the receiver is A. That
  // is tested for each contact, since two contacts of one touch may name the pair in opposite
  // order.
  const float towardsReceiver = &ShapeOf(contact->GetFixtureB()) == receiver ? 1.0f : -1.0f;
  for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
    points.push_back({FromBox2D(manifold.points[i]), FromBox2D(manifold.normal) * towardsReceiver});
  }
}

}  // namespace

void ContactTracker::BeginContact(b2Contact* contact) {
  const uint64_t key = KeyOf(contact);
  Touch* touch = Find(key);
  if (!touch) {
    ShapeRecord& a = ShapeOf(contact->GetFixtureA());
    ShapeRecord& b = ShapeOf(contact->GetFixtureB());
    byKey_.emplace(key, static_cast<uint32_t>(touches_.size()));
    touch = &touches_.emplace_back(Touch{a.shared_from_this(), b.shared_from_this(), key, IsTrigger(contact)});
    points_.clear();
    AppendPoints(contact, &b, points_);
    if (!points_.empty()) touch->firstPoint = points_.front();
  }
  // Colliders made of several pieces add more contacts to the same touch: a box lying across two
  // pieces of a polygon is one touch with two contacts.
  touch->contacts.push_back(contact);
}

void ContactTracker::EndContact(b2Contact* contact) {
  // The touch stays even with no contacts left, so a pair that parts and meets again within one
  // step goes on as a stay. Nothing is found if End has already removed the key.
  if (Touch* touch = Find(KeyOf(contact))) std::erase(touch->contacts, contact);
}

ContactTracker::Touch* ContactTracker::Find(uint64_t key) {
  const auto found = byKey_.find(key);
  return found == byKey_.end() ? nullptr : &touches_[found->second];
}

void ContactTracker::Report() {
  ++step_;
  // By index: a handler may end touches, and the references stay good because nothing is added until the next step.
  for (size_t i = 0; i < touches_.size(); ++i) {
    if (!touches_[i].over) Advance(touches_[i]);
  }
  if (std::exchange(anyOver_, false)) ForgetEnded();
}

void ContactTracker::ForgetEnded() {
  std::erase_if(touches_, [](const Touch& touch) { return touch.over; });
  // Erasing moves the later touches forward, so their places are written anew. The keys of ended
  // touches were already removed by End.
  for (size_t i = 0; i < touches_.size(); ++i) byKey_[touches_[i].key] = static_cast<uint32_t>(i);
}

void ContactTracker::EndAll(const ShapeRecord& shape) {
  for (size_t i = 0; i < touches_.size(); ++i) {
    Touch& touch = touches_[i];
    if (!touch.over && (touch.a.get() == &shape || touch.b.get() == &shape)) End(touch);
  }
}

void ContactTracker::Advance(Touch& touch) {
  for (ShapeRecord* shape : {touch.a.get(), touch.b.get()}) {
    // Refreshes a shape's listeners once a step, however many touches it has part in.
    if (std::exchange(shape->listenersStep, step_) != step_) shape->RefreshListeners();
  }
  // A touch that came and went within one step has not begun yet, so it passes this line, is
  // reported as a begin now and ends in the next step.
  if (touch.begun && touch.contacts.empty()) return End(touch);
  if (!touch.a->live() || !touch.b->live()) {
    // An earlier handler of this step has taken one of the two out of play.
    if (touch.contacts.empty()) End(touch);
    return;
  }

  // Marked as begun even if nobody listens, so a listener that joins later hears a stay first.
  const Moment moment = std::exchange(touch.begun, true) ? Moment::Stay : Moment::Begin;
  if (touch.a->listeners.empty() && touch.b->listeners.empty()) return;
  points_.clear();
  if (!touch.isTrigger) {
    for (b2Contact* contact : touch.contacts) AppendPoints(contact, touch.b.get(), points_);
    // The contacts may be gone by now; the point kept by BeginContact still gives the handlers
    // one.
    if (points_.empty()) points_.push_back(touch.firstPoint);
  }
  Tell(moment, touch.isTrigger, *touch.b, *touch.a, points_);
  // The points were gathered as b sees them. If b rests on a and hears (0, 1), a must hear (0,
  // -1).
  for (ContactPoint2D& point : points_) point.normal = -point.normal;
  Tell(moment, touch.isTrigger, *touch.a, *touch.b, points_);
}

void ContactTracker::End(Touch& touch) {
  // Set before the handlers run: one that destroys a collider may come back through EndAll, which
  // skips touches that are over.
  touch.over = anyOver_ = true;
  byKey_.erase(touch.key);
  // Nobody heard a begin, so nobody is told of an end.
  if (!touch.begun) return;
  Tell(Moment::End, touch.isTrigger, *touch.b, *touch.a, {});
  Tell(Moment::End, touch.isTrigger, *touch.a, *touch.b, {});
}

void ContactTracker::Tell(Moment moment, bool isTrigger, ShapeRecord& own, ShapeRecord& other,
                          std::span<const ContactPoint2D> points) {
  for (const ShapeRecord::Listener& entry : own.listeners) {
    // Checked again for each listener, because the handler before it may have destroyed either
    // collider.
    if (!own.collider || !other.collider) return;
    const Component* component = entry.component;
    if (!component || (moment != Moment::End && !component->activeAndEnabled())) continue;
    const Contact2D contact{own.collider, other.collider, points};
    ContactListener2D& listener = *entry.listener;
    Guarded("a contact handler", [&] {
      switch (moment) {
        case Moment::Begin:
          return isTrigger ? listener.OnTriggerBegin(contact.other) : listener.OnContactBegin(contact);
        case Moment::Stay:
          return isTrigger ? listener.OnTriggerStay(contact.other) : listener.OnContactStay(contact);
        case Moment::End:
          return isTrigger ? listener.OnTriggerEnd(contact.other) : listener.OnContactEnd(contact);
      }
    });
  }
}

}  // namespace platform::physics
