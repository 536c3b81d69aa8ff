/*
 * Registers the 2D joints, names their fields for loading and hands each joint to World2D when it
 * is enabled; the joints only hold settings, and the world does the solving.
 */
#include "platform/physics/joint_2d.h"

#include "platform/physics/internal/world_2d.h"

namespace platform {

REGISTER_TYPE(HingeJoint2D);
REGISTER_TYPE(SpringJoint2D);
REGISTER_TYPE(SliderJoint2D);

void Joint2D::Describe(Type<Joint2D>& type) {
  // The field writes connectedBody_ without the setter. That is enough for a new joint, whose
  // changed_ starts out true.
  type.WakesFirst()
      .Field("connectedBody", &Joint2D::connectedBody_)
      .Field("anchor", &Joint2D::anchor)
      .Field("connectedAnchor", &Joint2D::connectedAnchor)
      .Field("breakForce", &Joint2D::breakForce)
      .Field("breakTorque", &Joint2D::breakTorque)
      .Field("collideConnected", &Joint2D::collideConnected);
}

void Joint2D::setConnectedBody(Body2D* body) {
  connectedBody_ = body;
  // Marks the joint for the world, which is a friend and can read the flag; nothing is rebuilt at
  // the time of the call.
  changed_ = true;
}

void Joint2D::WhenEnabled() { physics::World2D::Get().Add(*this); }

void HingeJoint2D::Describe(Type<HingeJoint2D>& type) {
  type.Base<Joint2D>()
      .Field("limits", &HingeJoint2D::limits)
      .Field("motorSpeed", &HingeJoint2D::motorSpeed)
      .Field("motorTorque", &HingeJoint2D::motorTorque);
}

void SpringJoint2D::Describe(Type<SpringJoint2D>& type) {
  type.Base<Joint2D>()
      .Field("distance", &SpringJoint2D::distance)
      .Field("frequency", &SpringJoint2D::frequency)
      .Field("dampingRatio", &SpringJoint2D::dampingRatio);
}

void SliderJoint2D::Describe(Type<SliderJoint2D>& type) {
  type.Base<Joint2D>().Field("axis", &SliderJoint2D::axis).Field("limits", &SliderJoint2D::limits);
}

}  // namespace platform
