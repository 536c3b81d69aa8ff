#pragma once

#include <string>
#include <string_view>

#include "platform/device/localization.h"
#include "platform/runtime.h"

namespace platform {
class Label;
}

namespace zeppit {

/// Which language is in force, and the texts in it.
class LHLocalizationManager {
 public:
  /// Sets the flags from the device's language and the localisation service's. English on either side wins.
  static void CheckIfEnglishOrChineseOrJapanese();
  /// In English the term itself, unless it is written in another language; elsewhere the term where there is no
  /// translation.
  static std::string Translate(std::string_view term);

  static inline bool isEnglishLangage = false;
  static inline bool isChinese = false;
  static inline bool isJapanese = false;
  static inline bool isFrench = false;
  static inline bool isKorean = false;
};

/// Translates a label's text before its first frame.
class LHLocalize : public Component {
 public:
  static void Describe(Type<LHLocalize>& type);

 private:
  Routine BeforeFirstFrame() override;

  Ref<Label> text;
  Localization::Case termModification = Localization::Case::Unchanged;
};

/// A handle on a label's text.
class LHText : public Component {
 public:
  static void Describe(Type<LHText>& type);
  const std::string& text() const;
  void SetText(const std::string& text);

 private:
  Ref<Label> tUi;
};

}  // namespace zeppit
