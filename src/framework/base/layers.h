// The layers and tags that code tests for. The numbers must match content/layers.yaml.
#pragma once

#include <string_view>

namespace zeppit {

namespace LayersInt {
// These are indexes, not bit masks. A mask for BALLOON is 1 << 13, which is 8192; using 13 itself
// as a mask would select layers 0, 2 and 3.
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
// Number 3 has no constant, so the sequence jumps from 2 to 4. Closing the gap would shift every
// later layer away from its number in the content.
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int COLLECTIBLE = 6;
inline constexpr int PLAYER = 7;
inline constexpr int PostProcessing = 8;
inline constexpr int ENEMY = 9;
inline constexpr int UI_BACKGROUND = 10;
inline constexpr int CUBE_ARRIVAL = 11;
inline constexpr int GROUND = 12;
inline constexpr int BALLOON = 13;
inline constexpr int WALL = 14;
inline constexpr int ROPE = 15;
inline constexpr int BUTTON = 16;
inline constexpr int BOX = 17;
inline constexpr int ROPE_BAR = 18;
// The highest number in this list. SingleLayer::Set accepts up to 31, so a number it takes need
// not have a constant here.
inline constexpr int BALL = 19;
}  // namespace LayersInt

namespace LayersName {
// The constants mirror LayersInt one for one, in the same order. Nothing checks this at compile
// time, so a new or renamed layer has to be changed in both lists.
inline constexpr std::string_view Default = "Default";
inline constexpr std::string_view TransparentFX = "TransparentFX";
// The one layer whose text differs from its identifier: the name has a space. Text built from the
// identifier would not match it.
inline constexpr std::string_view IgnoreRaycast = "Ignore Raycast";
inline constexpr std::string_view Water = "Water";
inline constexpr std::string_view UI = "UI";
inline constexpr std::string_view COLLECTIBLE = "COLLECTIBLE";
inline constexpr std::string_view PLAYER = "PLAYER";
inline constexpr std::string_view PostProcessing = "PostProcessing";
inline constexpr std::string_view ENEMY = "ENEMY";
inline constexpr std::string_view UI_BACKGROUND = "UI_BACKGROUND";
inline constexpr std::string_view CUBE_ARRIVAL = "CUBE_ARRIVAL";
inline constexpr std::string_view GROUND = "GROUND";
inline constexpr std::string_view BALLOON = "BALLOON";
inline constexpr std::string_view WALL = "WALL";
inline constexpr std::string_view ROPE = "ROPE";
inline constexpr std::string_view BUTTON = "BUTTON";
inline constexpr std::string_view BOX = "BOX";
inline constexpr std::string_view ROPE_BAR = "ROPE_BAR";
inline constexpr std::string_view BALL = "BALL";
}  // namespace LayersName

namespace SortingLayers {
// A separate set of names from the layers above, although both have a "Default".
inline constexpr std::string_view Default = "Default";
inline constexpr std::string_view Line = "Line";
}  // namespace SortingLayers

namespace Tags {
inline constexpr std::string_view Untagged = "Untagged";
inline constexpr std::string_view Respawn = "Respawn";
inline constexpr std::string_view Finish = "Finish";
inline constexpr std::string_view EditorOnly = "EditorOnly";
inline constexpr std::string_view MainCamera = "MainCamera";
// Differs from the layer name "PLAYER" by case alone. Comparing string views is case sensitive, so
// the tag and the layer name cannot stand in for each other.
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view GameController = "GameController";
inline constexpr std::string_view FxTemporaire = "FxTemporaire";
inline constexpr std::string_view Key = "Key";
inline constexpr std::string_view COIN = "COIN";
inline constexpr std::string_view CIRCLE = "CIRCLE";
// Written in lower case, unlike the other tags, and has to be matched that way.
inline constexpr std::string_view soldier = "soldier";
}  // namespace Tags

}  // namespace zeppit
