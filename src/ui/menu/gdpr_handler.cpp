/*
 * Asks whether the privacy rules apply to this player and shows or hides the settings button by
 * the answer. A press on the button hides the cross promotion first and then opens the settings.
 */
#include "ui/menu/gdpr_handler.h"

#include "framework/facades/ravelo_frumo.h"

namespace zeppit {

REGISTER_TYPE(ButtonGDPR);
REGISTER_TYPE(GDPRHandler);

void ButtonGDPR::Describe(Type<ButtonGDPR>& type) {
  type.Base<GridTopLeftElement>();
  type.Operation("OnClicked", &ButtonGDPR::OnClicked);
}

void ButtonGDPR::OnClicked() {
  RaveloFrumo::HideCrossPromo();
  RaveloFrumo::ShowGDPRSettings({});
}

void GDPRHandler::Describe(Type<GDPRHandler>& type) {
  type.Field("buttonGDPR", &GDPRHandler::buttonGDPR);
  type.Operation("OnGameManagerHasStarted", &GDPRHandler::OnGameManagerHasStarted);
}

void GDPRHandler::WhenCreated() {
  // A button set in the scene wins over the search, which also looks at inactive children because
  // the button may start switched off.
  if (buttonGDPR) return;
  if (const Ref<ButtonGDPR> found = GetInChildren<ButtonGDPR>(Inactive::Include)) buttonGDPR = found->object();
}

Routine GDPRHandler::BeforeFirstFrame() {
  OnGameManagerHasStarted();
  co_return;
}

void GDPRHandler::OnGameManagerHasStarted() {
  // The request is made at the first frame and again whenever this operation is called; each
  // answer sets the button anew.
  RaveloFrumo::RequestGdprApplicability({this, [this](bool applies) {
                                           Log::Info(applies ? "GDPR APPLICABLE" : "GDPR NOT APPLICABLE");
                                           if (buttonGDPR) buttonGDPR->SetActive(applies);
                                         }});
}

}  // namespace zeppit
