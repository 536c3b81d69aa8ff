#pragma once

#include <string>

#include "platform/runtime.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

namespace zeppit {

class GenericBoosterConfig;

/// One of the store's six rows: a bundle of boosters for a number of videos, counted per row and kept across days
/// until it is claimed. After each video every row hides its button until the next video is ready.
class StoreVideoBtn : public Component {
 public:
  static constexpr int kRows = 6;
  static constexpr int kClaimed = 99;

  static void Describe(Type<StoreVideoBtn>& type);
  /// Videos that row `index` (1 to 6) needs; 0 outside.
  static int VideosNeeded(int index);
  /// "2/3领取" and the like, in the player's language.
  static std::string ProgressLabel(int index, int watched);
  static std::string Key(int index) { return "store_reward" + std::to_string(index); }

  void OnClickBtn();
  /// Shows the row's progress; without `init` a finished row also pays.
  void RewardStatus(bool init);

 private:
  void WhenEnabled() override;
  void WhenDisabled() override;
  Routine BeforeFirstFrame() override;
  void EachFrame() override;
  void OnWatched();
  void GiveBundle();
  Routine EndOfVideo();
  static bool AllMarked();
  static void ClearMarks();

  int index = 1;
  Ref<SceneObject> imgVideo;
  Ref<Button> getBtn;
  Ref<Label> Text;
  Ref<GenericBoosterConfig> FreezeConfig;
  Ref<GenericBoosterConfig> ShrinkConfig;
  Ref<GenericBoosterConfig> SteelConfig;
  float mytime = 0;
  std::string get = "已领取";
  RoutineHandle _endOfVideo;
};

}  // namespace zeppit
