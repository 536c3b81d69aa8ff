#pragma once

#include <memory>
#include <string>

#include "platform/content/type.h"

namespace platform {

/// Named data that is loaded once, may change, and is shared by identity. What content names lasts for the run, so a
/// `Ref` holds it; a mesh or material made at run time lasts as long as a `std::shared_ptr` to it.
class Asset : public Object, public std::enable_shared_from_this<Asset> {
 public:
  /// The last step of its path: "Update" for "events/Update".
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  /// Runs once, after its fields are read.
  virtual void WhenEnabled() {}

 private:
  std::string name_;
};

/// An asset that no file describes, with its default fields, enabled.
template <std::derived_from<Asset> T>
std::shared_ptr<T> CreateAsset(std::string name = {}) {
  std::shared_ptr<T> asset(static_cast<T*>(TypeOf<T>().Create().release()));
  asset->setName(std::move(name));
  static_cast<Asset&>(*asset).WhenEnabled();
  return asset;
}

}  // namespace platform
