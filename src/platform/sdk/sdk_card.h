#pragma once

#include <string>
#include <string_view>

#include "platform/runtime.h"

namespace platform {

class Image;
class Label;

/// A modal page of an SDK stand-in, made from a template of content/templates/sdk/. It takes every touch and
/// the back key, and outlives scene changes.
class SdkCard : public Component {
 public:
  static void Describe(Type<SdkCard>& type);

  /// Shows the template "sdk/<page>". `detail` fills its detail label, where it has one.
  static Ref<SdkCard> Open(std::string_view page, std::string detail = {}, Callback<> onClosed = {});
  /// Takes the card away and tells its opener. A second call does nothing.
  void Close();

 private:
  Ref<Label> detailLabel;
  Callback<> onClosed;
  bool closed = false;
};

/// The card that stands for a video or an interstitial. Sound pauses while it is up.
class AdCard : public SdkCard {
 public:
  static constexpr float kSeconds = 2.0f;

  static void Describe(Type<AdCard>& type);
  /// Calls `onEnded` exactly once: with true when the card ran its time, with false when it was closed early or
  /// another ad is up. One that is not `watchable` closes itself half-way, as a player who loses patience would.
  static void Show(const std::string& placement, bool watchable, Callback<bool> onEnded);
  static bool isShowing() { return static_cast<bool>(current); }

 private:
  void EachFrame() override;
  /// Whether the frames that it has been up reach that long, as a wait reaches its end.
  bool Ran(double seconds) const;

  static inline Ref<AdCard> current;
  Ref<Image> progress;
  /// Unscaled seconds, the frame that opened it included. In single precision 120 frames of 1/60 would fall short of 2.
  double elapsed = 0.0;
  bool watchable = true;
};

}  // namespace platform
