/*
 * Picks the record of switches that fits the SDK's channel. The choice is kept in the static
 * `channelCfg`, so both getters return the same record from then on, even if another configuration
 * is read later.
 */
#include "regional/startup/game_configs.h"

#include "platform/math/text.h"
#include "platform/sdk/regional_sdk.h"
#include "regional/startup/game_ctrl.h"

namespace zeppit {

void ChannelConfig::Describe(Type<ChannelConfig>& type) {
  type.Field("channel", &ChannelConfig::channel)
      .Field("initCoin", &ChannelConfig::initCoin)
      .Field("initGems", &ChannelConfig::initGems)
      .Field("notify", &ChannelConfig::notify)
      .Field("oppoHutui", &ChannelConfig::oppoHutui)
      .Field("moregame", &ChannelConfig::moregame)
      .Field("allUnlock", &ChannelConfig::allUnlock)
      .Field("wxLogin", &ChannelConfig::wxLogin)
      .Field("skipBanner", &ChannelConfig::skipBanner)
      .Field("skipLoadmsg", &ChannelConfig::skipLoadmsg)
      .Field("skipAd", &ChannelConfig::skipAd)
      .Field("skipPlaqueAd", &ChannelConfig::skipPlaqueAd)
      .Field("tool", &ChannelConfig::tool)
      .Field("contact_us", &ChannelConfig::contact_us);
}

void GameConfigs::Describe(Type<GameConfigs>& type) { type.Field("configs", &GameConfigs::configs); }

const ChannelConfig& GameConfigs::GetConfigOfChannel() const {
  if (channelCfg) return *channelCfg;
  std::map<std::string, ChannelConfig> dictConfigs;
  for (const ChannelConfig& config : configs) {
    // Records without a channel name are passed over, and of two with the same name the later one
    // wins.
    if (!IsBlank(config.channel)) dictConfigs[config.channel] = config;
  }
  const std::string channel = Platform::GetChannel();
  // With records "def" and "oppo", channel "xiaomi" gets "def". If "def" is absent too, `[]`
  // inserts a record with the default switches.
  channelCfg = dictConfigs[dictConfigs.contains(channel) ? channel : "def"];
  Log::Info("channel {} : {}", channel, ToJson(*channelCfg));
  return *channelCfg;
}

const ChannelConfig& GameConfigs::channelConfig() {
  static const ChannelConfig defaults;
  if (channelCfg) return *channelCfg;
  if (const auto& read = GameCtrl::inst()->gameConfig) return read->GetConfigOfChannel();
  // The defaults are not kept in `channelCfg`, so a call after the file is read can still choose
  // the real record.
  Log::Info("default channel config : {}", ToJson(defaults));
  return defaults;
}

}  // namespace zeppit
