/*
 * Builds a panel with a row for each distinct A/B flag of the running and validated lists, where a
 * tap forces the flag on or off. The manager makes the rows once, at creation, and afterwards only
 * opens and closes their container. A row keeps the toggle, the flag's live value and the stored
 * choice in step. The flag sets the toggle at first; from then on the toggle sets the flag.
 */
#include "ui/creative/forced_flags.h"

#include <algorithm>
#include <cctype>

#include "framework/flags/lh_ab_tests.h"
#include "framework/values/preference_arrays.h"
#include "platform/canvas/button.h"
#include "platform/canvas/toggle.h"
#include "platform/render/label.h"
#include "platform/storage/preferences.h"

namespace zeppit {
namespace {

const Color kOnColor = ParseHtmlColor("#1BA56B").value_or(kWhite);   // mint, dark
const Color kOffColor = ParseHtmlColor("#2380DB").value_or(kWhite);  // sky, dark

// The parameter type unsigned char matters: tolower is undefined for a negative char, which a
// non-ASCII byte can be.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

REGISTER_TYPE(ButtonSOCreativeTestApp);
REGISTER_TYPE(ButtonSOCreativeTestAppManager);

void ButtonSOCreativeTestApp::Describe(Type<ButtonSOCreativeTestApp>& type) {
  type.Base<LHBehaviour>();
  type.Field("globalBool", &ButtonSOCreativeTestApp::globalBool)
      .Field("toggle", &ButtonSOCreativeTestApp::toggle)
      .Field("text", &ButtonSOCreativeTestApp::text);
  type.Operation("OnClicked", &ButtonSOCreativeTestApp::OnClicked);
}

void ButtonSOCreativeTestApp::Init(const Ref<GlobalBool>& flag) {
  globalBool = flag;
  // The toggle must take the flag's value before DOUpdate runs below, because that copies the
  // toggle into the flag; otherwise the template's own state would overwrite it.
  if (toggle && flag) toggle->SetIsOnWithoutNotify(flag->value);
  if (text && flag) text->setText(flag->name());
  for (const auto& button : transform()->GetAllInChildren<Button>(Inactive::Include)) {
    button->onClick.Subscribe(this, &ButtonSOCreativeTestApp::OnClicked);
  }
  DOUpdate();
}

void ButtonSOCreativeTestApp::DOUpdate() {
  if (!globalBool) return;
  if (toggle) globalBool->Set(toggle->isOn());
  if (text) text->setColor(globalBool->value ? kOnColor : kOffColor);
}

void ButtonSOCreativeTestApp::OnClicked() {
  if (!globalBool || !toggle) return;
  toggle->SetIsOnWithoutNotify(!toggle->isOn());
  globalBool->Set(toggle->isOn());
  PreferenceArrays::SetBool(KeyOf(*globalBool), toggle->isOn());
  Preferences::Save();
  // The manager gave this object the flag's name. Case is ignored only in the search: "Red_Skin"
  // matches, and its key becomes "FORCERed_Skin".
  if (Lower(object()->name()).find("_skin") != std::string::npos) {
    PreferenceArrays::SetBool("FORCE_ZONING", true);
    PreferenceArrays::SetBool("FORCE" + object()->name(), true);
    Preferences::Save();
  }
  DOUpdate();
}

void ButtonSOCreativeTestAppManager::Describe(Type<ButtonSOCreativeTestAppManager>& type) {
  type.Base<LHBehaviour>();
  type.Field("buttonSoPrefab", &ButtonSOCreativeTestAppManager::buttonSoPrefab)
      .Field("container", &ButtonSOCreativeTestAppManager::container)
      .Field("emptyHint", &ButtonSOCreativeTestAppManager::emptyHint);
  type.Operation("OnClicked", &ButtonSOCreativeTestAppManager::OnClicked);
}

void ButtonSOCreativeTestAppManager::WhenCreated() {
  if (const Ref<LHABTests> tests = LHABTests::instance()) {
    for (const LHABTests::FlagList* list : {&tests->RunningABTests, &tests->ValidatedABTests}) {
      for (const Ref<GlobalBool>& flag : *list) {
        // A flag that stands in both lists gets one row, and empty entries are skipped.
        if (!flag || std::find(flags.begin(), flags.end(), flag) != flags.end()) continue;
        flags.push_back(flag);
        // The flag is already recorded here, so the hint below depends on the flags found, not on
        // the rows made.
        if (!buttonSoPrefab || !container) continue;
        const Ref<ButtonSOCreativeTestApp> row = Instantiate(buttonSoPrefab.get(), container.get());
        row->object()->setName(flag->name());
        row->Init(flag);
      }
    }
  }
  if (emptyHint) emptyHint->SetActive(flags.empty());
  isOpen_ = false;
  if (container) container->object()->SetActive(false);
}

void ButtonSOCreativeTestAppManager::OnClicked() {
  isOpen_ = !isOpen_;
  if (container) container->object()->SetActive(isOpen_);
}

}  // namespace zeppit
