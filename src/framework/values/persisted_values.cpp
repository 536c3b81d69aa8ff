/*
 * Passes every read and write straight to the preferences under the asset's key, so two assets of
 * one class and name share a stored value. Numbers are stored directly, while bools and lists go
 * through PreferenceArrays, which encodes them.
 */
#include "framework/values/persisted_values.h"

#include "framework/values/preference_arrays.h"
#include "platform/storage/preferences.h"

namespace zeppit {

REGISTER_TYPE(GlobalPlayerPrefsBool);
REGISTER_TYPE(GlobalPlayerPrefsInt);
REGISTER_TYPE(GlobalPlayerPrefsFloat);
REGISTER_TYPE(GlobalPlayerPrefsListInt);
REGISTER_TYPE(GlobalPlayerPrefsListString);

void GlobalPlayerPrefsBool::Describe(Type<GlobalPlayerPrefsBool>& type) {
  type.Field("defaultValue", &GlobalPlayerPrefsBool::defaultValue);
}

// The default travels as 1 or 0, and only 1 reads as true, so a stored 2 gives false even when the
// default is true.
bool GlobalPlayerPrefsBool::value() const { return PreferenceArrays::GetBool(key(), defaultValue); }
void GlobalPlayerPrefsBool::setValue(bool value) { PreferenceArrays::SetBool(key(), value); }

void GlobalPlayerPrefsInt::Describe(Type<GlobalPlayerPrefsInt>& type) {
  type.Field("defaultValue", &GlobalPlayerPrefsInt::defaultValue);
}

int GlobalPlayerPrefsInt::value() const { return Preferences::GetInt(key(), defaultValue); }
void GlobalPlayerPrefsInt::setValue(int value) { Preferences::SetInt(key(), value); }

float GlobalPlayerPrefsFloat::value() const { return Preferences::GetFloat(key()); }
void GlobalPlayerPrefsFloat::setValue(float value) { Preferences::SetFloat(key(), value); }

std::vector<int> GlobalPlayerPrefsListInt::Value() const { return PreferenceArrays::GetIntArray(key()); }

// The whole list is encoded again and replaces the stored one.
void GlobalPlayerPrefsListInt::setValue(const std::vector<int>& values) {
  PreferenceArrays::SetIntArray(key(), values);
}

std::vector<std::string> GlobalPlayerPrefsListString::Value() const { return PreferenceArrays::GetStringArray(key()); }

// A list with an entry over 255 UTF-16 units is refused whole, which leaves the previously stored
// list in place.
void GlobalPlayerPrefsListString::setValue(const std::vector<std::string>& values) {
  PreferenceArrays::SetStringArray(key(), values);
}

}  // namespace zeppit
