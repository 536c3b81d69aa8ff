/*
 * Shared support for the 2D physics tests: a listener that records contact events and a fixture
 * that spawns balloons and walls from scene text. The fixture turns gravity upward in its
 * constructor, before a test body spawns anything. Tests attach the listener to an object, run
 * frames and then read its counts, or set its callbacks to act during an event.
 */
#pragma once

#include "platform/physics/physics_2d.h"
#include "support/runtime_test.h"

namespace platform {

/// Counts the contacts that it hears.
class ContactCounter : public Component, public ContactListener2D {
 public:
  void OnContactBegin(const Contact2D& contact) override {
    ++begins;
    // The count is raised first, so the callback already sees this contact in it. An empty
    // std::function would throw if called, hence the check.
    if (onBegin) onBegin(contact);
  }
  void OnContactStay(const Contact2D& contact) override {
    ++stays;
    // Overwritten on each stay, so these hold the latest contact only and are not filled by a
    // begin. front() needs at least one point.
    own = contact.own;
    other = contact.other;
    point = contact.points.front();
  }
  void OnContactEnd(const Contact2D& contact) override {
    endedWith.push_back(contact.other->name());
    if (onEnd) onEnd(contact);
  }
  void OnTriggerBegin(Collider2D*) override { ++triggerBegins; }
  void OnTriggerStay(Collider2D*) override { ++triggerStays; }
  void OnTriggerEnd(Collider2D*) override { ++triggerEnds; }

  int begins = 0, stays = 0, triggerBegins = 0, triggerStays = 0, triggerEnds = 0;
  std::vector<std::string> endedWith;
  Ref<Collider2D> own, other;
  ContactPoint2D point;
  std::function<void(const Contact2D&)> onBegin, onEnd;
};

/// The game's layers, under the game's upward gravity.
class PhysicsTest : public RuntimeTest {
 protected:
  PhysicsTest() { Physics2D::setGravity({0.0f, 9.81f}); }

  Ref<Body2D> Balloon(Vector2 position, float diameter = 1.0f, Transform* parent = nullptr) {
    // Doubled braces come out of fmt as single ones. Mass is twice the diameter, so a balloon 3
    // wide gets 6.
    const Ref<SceneObject> balloon = Spawn(fmt::format(R"(
name: Balloon
layer: Balloon
position: [{}, {}]
scale: {}
components: [{{Body2D: {{mass: {}}}}}, {{CircleCollider2D: {{material: physics/Balloon}}}}])",
                                                       position.x, position.y, diameter, 2.0f * diameter),
                                           parent);
    return balloon->GetComponent<Body2D>();
  }

  Ref<SceneObject> Wall(Vector2 position, Vector2 size, Transform* parent = nullptr) {
    return Spawn(fmt::format("{{name: Wall, layer: Wall, position: [{}, {}], scale: [{}, {}, 1], components: "
                             "[BoxCollider2D]}}",
                             position.x, position.y, size.x, size.y),
                 parent);
  }

  /// Its underside is at y = 2.
  Ref<SceneObject> Ceiling() { return Wall({0.0f, 2.5f}, {20.0f, 1.0f}); }
};

}  // namespace platform
