/*
 * Settles which of five languages is in use and puts translated text into labels. The check sets
 * one flag to true and the other four to false, and Translate reads the English one, so the check
 * has to run before labels are translated.
 */
#include "framework/utilities/lh_localization_manager.h"

#include "platform/device/application.h"
#include "platform/render/label.h"

namespace zeppit {

REGISTER_TYPE(LHLocalize);
REGISTER_TYPE(LHText);

void LHLocalizationManager::CheckIfEnglishOrChineseOrJapanese() {
  Language chosen = Language::English;
  for (const Language language :
       {Language::English, Language::Japanese, Language::Chinese, Language::French, Language::Korean}) {
    // Either language may match, and the list's order decides between them: Korean set on a
    // Japanese system gives Japanese. With no match, English stays.
    if (Localization::language() != language && Application::systemLanguage() != language) continue;
    chosen = language;
    break;
  }
  isEnglishLangage = chosen == Language::English;
  isJapanese = chosen == Language::Japanese;
  isChinese = chosen == Language::Chinese;
  isFrench = chosen == Language::French;
  isKorean = chosen == Language::Korean;
}

std::string LHLocalizationManager::Translate(std::string_view term) {
  return isEnglishLangage ? Localization::InEnglish(term) : Localization::Translate(term);
}

void LHLocalize::Describe(Type<LHLocalize>& type) {
  type.Field("text", &LHLocalize::text).Field("termModification", &LHLocalize::termModification);
}

Routine LHLocalize::BeforeFirstFrame() {
  // The label's authored text serves as the term and is overwritten by its translation.
  if (text) text->setText(Localization::ChangeCase(LHLocalizationManager::Translate(text->text()), termModification));
  co_return;
}

void LHText::Describe(Type<LHText>& type) { type.Field("tUi", &LHText::tUi).Operation("SetText", &LHText::SetText); }

const std::string& LHText::text() const { return tUi->text(); }

void LHText::SetText(const std::string& text) { tUi->setText(text); }

}  // namespace zeppit
