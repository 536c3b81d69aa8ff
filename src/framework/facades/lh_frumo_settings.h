#pragma once

#include <string>

#include "framework/base/so_singleton.h"

namespace zeppit {

/// A frame-rate preset.
struct FpsSettings {
  static void Describe(Type<FpsSettings>& type);
  void Apply() const;

  int targetFrameRate = 60;
  float fixedDeltaTime = 1.0f / 60.0f;   // seconds
  float maximumDeltaTime = 1.0f / 3.0f;  // seconds
};

/// The studio's settings for this game.
class LHFrumoSettings : public SOSingleton<LHFrumoSettings> {
 public:
  static void Describe(Type<LHFrumoSettings>& type);

  /// Applies the preset for that class of device, if `overrideFpsSettings` is on.
  void SetFpsSettigns(bool isOldDevce);
  void Force60FPS() { _60fps.Apply(); }

  const std::string& NameDefault() const { return _nameDefault; }
  const std::string& bundleId() const { return bundleIdentifierDefault; }
  const std::string& appId() const { return bundleIdentifierDefault; }
  const std::string& iOSAppId() const { return iOS_appId; }
  static constexpr bool isChina() { return false; }

  std::string _nameDefault;
  std::string bundleIdentifierDefault;
  std::string iOS_appId;
  bool overrideFpsSettings = true;
  FpsSettings _60fps;
  FpsSettings _30fps;
  /// The main camera renders a depth texture.
  bool enableDepthBuffer_Android = false;
};

}  // namespace zeppit
