/*
 * Gives the game's events fixed names and passes them to `GameTJ`, either with an empty label,
 * which sends the bare identifier, or as key and value attributes.
 */
#include "regional/statistics/du_dori_va.h"

#include "regional/ads/ad.h"

namespace zeppit {

void DuDoriVa::LoadingShow() { CustomEvent("app_loading_show", ""); }

void DuDoriVa::HomeShow() {
  AD::OpenBanner();
  CustomEvent("app_home_show", "");
}

void DuDoriVa::VideoShow(const std::string& adName) { CustomEvent("ad_video_ready", "ad_pos", adName); }

// `info` becomes the attribute's key and `value` its text, so "bomb" with 2 is sent as bomb:2.
void DuDoriVa::SelfItem(const std::string& info, int value, const std::vector<std::string>& pairs) {
  CustomEvent("self_item", info, std::to_string(value), pairs);
}

void DuDoriVa::SelfUpgrade(const std::string& info, int value) {
  CustomEvent("self_upgrade", info, std::to_string(value));
}

}  // namespace zeppit
