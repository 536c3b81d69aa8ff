#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace zeppit {

/// The switches of one distribution channel.
struct ChannelConfig {
  static void Describe(Type<ChannelConfig>& type);

  std::string channel;
  int initCoin = 0;
  int initGems = 0;
  bool notify = true;
  /// The cross-promotion box.
  bool oppoHutui = true;
  bool moregame = false;
  bool allUnlock = false;
  bool wxLogin = false;
  bool skipBanner = false;
  /// Skips the native ad.
  bool skipLoadmsg = false;
  /// Grants rewarded videos without showing them.
  bool skipAd = false;
  /// Skips interstitials.
  bool skipPlaqueAd = false;
  /// Allows the test tools.
  bool tool = false;
  std::string contact_us;
};

/// The contents of mygameconfig.json.
struct GameConfigs {
  static void Describe(Type<GameConfigs>& type);

  /// The record of the SDK's channel, else the one named "def", else the defaults. It is chosen once a run.
  const ChannelConfig& GetConfigOfChannel() const;
  /// The same, or the defaults while the file has not been read.
  static const ChannelConfig& channelConfig();

  std::vector<ChannelConfig> configs;

 private:
  static inline std::optional<ChannelConfig> channelCfg;
};

}  // namespace zeppit
