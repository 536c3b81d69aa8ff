#pragma once

#include "platform/runtime.h"

namespace zeppit {

/// A settings asset. It is initialised when it is loaded, and again by the start-up object if it is in its list.
class SOSSingletonBase : public Asset {
 public:
  virtual void INIT() {}
  void WhenEnabled() override { INIT(); }
};

/// A settings asset of which there is one, reached as `T::instance()`.
template <class T>
class SOSingleton : public SOSSingletonBase {
 public:
  /// Empty until an asset of this class has been initialised.
  static Ref<T> instance() { return _instance; }

  /// Installs this asset. An override calls it first.
  void INIT() override { _instance = static_cast<T*>(this); }

  static inline Ref<T> _instance;
};

}  // namespace zeppit
