// Shared values that live in the preferences, under a prefix and the asset's name: renaming an asset loses its value.
// They keep nothing in memory and ask for no save.
#pragma once

#include <string>
#include <vector>

#include "framework/values/global_values.h"

namespace zeppit {

class GlobalPlayerPrefsBool : public IGlobalValueSO {
 public:
  static void Describe(Type<GlobalPlayerPrefsBool>& type);

  bool value() const;
  void setValue(bool value);
  void ChangeDefaultValue(bool value) { defaultValue = value; }
  std::string key() const { return "GlobalPlayerPrefsBool_" + name(); }

  bool defaultValue = true;
};

class GlobalPlayerPrefsInt : public IGlobalValueSO {
 public:
  static void Describe(Type<GlobalPlayerPrefsInt>& type);

  int value() const;
  void setValue(int value);
  void SetDefaultValue(int value) { defaultValue = value; }
  std::string key() const { return "GlobalPlayerPrefsInt_" + name(); }

  int defaultValue = 0;
};

class GlobalPlayerPrefsFloat : public IGlobalValueSO {
 public:
  float value() const;
  void setValue(float value);
  std::string key() const { return "GlobalPlayerPrefsFloat_" + name(); }
};

class GlobalPlayerPrefsListInt : public IGlobalValueSO {
 public:
  /// A copy: a change counts once it is written back.
  std::vector<int> Value() const;
  void setValue(const std::vector<int>& values);
  std::string key() const { return "GlobalPlayerPrefsLIST<INT>_" + name(); }
};

class GlobalPlayerPrefsListString : public IGlobalValueSO {
 public:
  /// A copy: a change counts once it is written back.
  std::vector<std::string> Value() const;
  void setValue(const std::vector<std::string>& values);
  std::string key() const { return "GlobalPlayerPrefsLIST<STRING>_" + name(); }
};

}  // namespace zeppit
