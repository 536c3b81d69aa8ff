#pragma once

#include "platform/runtime.h"

namespace zeppit {

/// The base of most of the game's components.
class LHBehaviour : public Component {
 public:
  static void Describe(Type<LHBehaviour>& type);

  /// Activates or deactivates the whole object. Subclasses add their own steps.
  virtual void SetActive(bool active);

  Vector3 position() const { return transform()->position(); }
  void setPosition(Vector3 position) { transform()->setPosition(position); }
  Vector3 localPosition() const { return transform()->localPosition(); }
  void setLocalPosition(Vector3 position) { transform()->setLocalPosition(position); }
};

/// The base of interface components.
class LHUIBehaviour : public LHBehaviour {};

/// The base of what is instantiated at run time: pooled objects, levels, sound sources.
class TemplateBehaviour : public LHBehaviour {};

}  // namespace zeppit
