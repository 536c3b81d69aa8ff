#include "platform/physics/internal/contact_tracker.h"

namespace platform::physics {

namespace {

bool IsTrigger(b2Contact* contact) { return contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor(); }

uint64_t KeyOf(b2Contact* contact) {
  const auto [low, high] = std::minmax(ShapeOf(contact->GetFixtureA()).serial, ShapeOf(contact->GetFixtureB()).serial);
  return uint64_t{low} << 33 | uint64_t{high} << 1 | uint64_t{IsTrigger(contact)};
}

void AppendPoints(b2Contact* contact, const ShapeRecord* receiver, std::vector<ContactPoint2D>& points) {
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  const float towardsReceiver = &ShapeOf(contact->GetFixtureB()) == receiver ? 1.0f : -1.0f;
  for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
    points.push_back({FromBox2D(manifold.points[i]), FromBox2D(manifold.normal) * towardsReceiver});
  }
}

}  // namespace

void ContactTracker::BeginContact(b2Contact* contact) {
  const uint64_t key = KeyOf(contact);
  Touch*& touch = byKey_[key];
  if (!touch) {
    touches_.push_back(std::make_unique<Touch>(
        Touch{&ShapeOf(contact->GetFixtureA()), &ShapeOf(contact->GetFixtureB()), key, IsTrigger(contact)}));
    touch = touches_.back().get();
    ++touch->a->touches;
    ++touch->b->touches;
    points_.clear();
    AppendPoints(contact, touch->b, points_);
    if (!points_.empty()) touch->firstPoint = points_.front();
  }
  touch->contacts.push_back(contact);
}

void ContactTracker::EndContact(b2Contact* contact) {
  if (const auto found = byKey_.find(KeyOf(contact)); found != byKey_.end())
    std::erase(found->second->contacts, contact);
}

void ContactTracker::Report() {
  ++step_;
  for (const std::unique_ptr<Touch>& touch : touches_) {
    if (!touch->over) Advance(*touch);
  }
  if (std::exchange(anyOver_, false)) std::erase_if(touches_, [](const auto& touch) { return touch->over; });
}

void ContactTracker::EndAll(ShapeRecord& shape) {
  for (const std::unique_ptr<Touch>& touch : touches_) {
    if (!touch->over && (touch->a == &shape || touch->b == &shape)) End(*touch);
  }
}

void ContactTracker::Advance(Touch& touch) {
  for (ShapeRecord* shape : {touch.a, touch.b}) {
    if (std::exchange(shape->listenersStep, step_) != step_) shape->RefreshListeners();
  }
  if (touch.begun && touch.contacts.empty()) return End(touch);
  if (!touch.a->live() || !touch.b->live()) {
    // An earlier handler of this step has taken one of the two out of play.
    if (touch.contacts.empty()) End(touch);
    return;
  }

  const Moment moment = std::exchange(touch.begun, true) ? Moment::Stay : Moment::Begin;
  if (touch.a->listeners.empty() && touch.b->listeners.empty()) return;
  points_.clear();
  if (!touch.isTrigger) {
    for (b2Contact* contact : touch.contacts) AppendPoints(contact, touch.b, points_);
    if (points_.empty()) points_.push_back(touch.firstPoint);
  }
  Tell(moment, touch.isTrigger, *touch.b, *touch.a, points_);
  for (ContactPoint2D& point : points_) point.normal = -point.normal;
  Tell(moment, touch.isTrigger, *touch.a, *touch.b, points_);
}

void ContactTracker::End(Touch& touch) {
  touch.over = anyOver_ = true;
  byKey_.erase(touch.key);
  --touch.a->touches;
  --touch.b->touches;
  if (!touch.begun) return;
  Tell(Moment::End, touch.isTrigger, *touch.b, *touch.a, {});
  Tell(Moment::End, touch.isTrigger, *touch.a, *touch.b, {});
}

void ContactTracker::Tell(Moment moment, bool isTrigger, ShapeRecord& own, ShapeRecord& other,
                          std::span<const ContactPoint2D> points) {
  for (const ShapeRecord::Listener& entry : own.listeners) {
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
