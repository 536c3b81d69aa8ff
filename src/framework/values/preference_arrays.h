#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime.h"

/// Bools, vectors and arrays in the preferences. An array is one text value: Base64 of a kind byte and little-endian
/// components. Saves depend on that encoding. An absent array reads as empty, and so does a corrupt one, with a log
/// line. The setters answer whether they stored anything.
namespace zeppit::PreferenceArrays {

enum class ArrayType : unsigned char { Float, Int32, Bool, String, Vector2, Vector3, Quaternion, Color };

bool SetBool(std::string_view key, bool value);
/// True only for a stored 1.
bool GetBool(std::string_view key, bool defaultValue = false);

bool SetVector3(std::string_view key, Vector3 vector);
/// Zero when fewer than three floats are stored.
Vector3 GetVector3(std::string_view key, Vector3 defaultValue = kZero);

bool SetIntArray(std::string_view key, const std::vector<int>& values);
std::vector<int> GetIntArray(std::string_view key);
bool SetFloatArray(std::string_view key, const std::vector<float>& values);
std::vector<float> GetFloatArray(std::string_view key);
bool SetVector2Array(std::string_view key, const std::vector<Vector2>& values);
std::vector<Vector2> GetVector2Array(std::string_view key);
bool SetVector3Array(std::string_view key, const std::vector<Vector3>& values);
std::vector<Vector3> GetVector3Array(std::string_view key);
bool SetQuaternionArray(std::string_view key, const std::vector<Quaternion>& values);
std::vector<Quaternion> GetQuaternionArray(std::string_view key);
bool SetColorArray(std::string_view key, const std::vector<Color>& values);
std::vector<Color> GetColorArray(std::string_view key);
bool SetBoolArray(std::string_view key, const std::vector<bool>& values);
std::vector<bool> GetBoolArray(std::string_view key);
/// Refuses the array if an entry is longer than 255 UTF-16 units.
bool SetStringArray(std::string_view key, const std::vector<std::string>& values);
std::vector<std::string> GetStringArray(std::string_view key);

}  // namespace zeppit::PreferenceArrays
