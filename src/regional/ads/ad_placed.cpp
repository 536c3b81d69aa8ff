// The ads that stand at a rectangle of the screen: the native ad and the cross-promotion box.
#include "framework/game/hooks.h"
#include "platform/math/text.h"
#include "platform/render/screen.h"
#include "regional/ads/ad.h"
#include "regional/ads/ad_hutui.h"
#include "regional/startup/game_test.h"

namespace zeppit {
namespace {

/// The tallest shapes, height over width, for which the native ad's full size follows the screen's height.
constexpr float screenRate3011 = 30.0f / 11.0f;
constexpr float screenRate169 = 16.0f / 9.0f;
constexpr int kMargin = 20;  // pixels round the native ad

bool loadMsgOpened = false;
bool hutuiIsShowing = false;
int hutuiDeepWillRestore = 0;

/// The side of the native ad's square, margins included; none when it is not to be shown.
std::optional<int> LoadMsgSide(float rate, bool autoScaleUp, float screenRate) {
  if (GameTest::skipLoadmsg) return std::nullopt;
  Log::Info(FormatIndexed("=========> AD OpenLoadMsg, rate={0}, autoScaleUp:{1}", rate, autoScaleUp));
  const Vector2 screen = Screen::size();
  const float ratio = screen.y / screen.x;
  const float fullSide = ratio < screenRate ? Round(screen.y / screenRate) : screen.x;
  if (rate < 1.0f && autoScaleUp && ratio > screenRate) rate += ratio - screenRate;
  rate = Clamp01(rate);
  if (rate < 0.2f) {
    Log::Info(FormatIndexed("=========> AD OpenLoadMsg heightRate:{0}, will not show", rate));
    return std::nullopt;
  }
  return FloorToInt(rate * fullSide);
}

/// Opens it at the bottom centre, with `cut` pixels taken off its top.
void PlaceLoadMsg(ADManager& sdk, int side, int cut) {
  const int inner = side - 2 * kMargin;
  // NOLINTNEXTLINE(bugprone-integer-division): the ad is placed in whole pixels.
  sdk.OpenYsAd(AD::AdNames::LoadMsg, inner, inner - cut, (Screen::width() - side) / 2 + kMargin,
               Screen::height() + cut - side + kMargin, Screen::width(), Screen::height());
  loadMsgOpened = true;
}

}  // namespace

void AD::OpenLoadMsg(float rate, bool autoScaleUp) {
  if (const auto side = LoadMsgSide(rate, autoScaleUp, screenRate3011)) PlaceLoadMsg(sdk(), *side, 0);
}

void AD::OpenLoadMsg_4_3(float rate, bool autoScaleUp) {
  const auto side = LoadMsgSide(rate, autoScaleUp, screenRate169);
  if (side) PlaceLoadMsg(sdk(), *side, (*side - 2 * kMargin) / 4);
}

void AD::CloseLoadMsg() {
  if (GameTest::skipLoadmsg) return;
  Log::Info("=========> AD CloseLoadMsg");
  sdk().CloseAd(AdNames::LoadMsg);
  loadMsgOpened = false;
}

bool AD::isLoadMsgOpened() { return loadMsgOpened; }

void AD::ShowHutui() {
  if (!hooks().pageIdx3() || !GameTest::OpenHutui) return;
  Log::Info("=========> ShowHutui        deepWillRestore:{}", hutuiDeepWillRestore);
  hutuiIsShowing = true;
  if (hutuiDeepWillRestore == 0) ShowHutuiRect(FindComponent<AdHutui>());
}

void AD::ShowHutui(AdHutui* box) { box ? box->OpenHutui() : HideHutui(false); }
void AD::ShowHutuiRect(AdHutui* box) { box ? box->OpenHutuiRect() : HideHutui(false); }

void AD::HideHutui(bool willRestore) {
  if (!GameTest::OpenHutui) return;
  Log::Info(FormatIndexed("=========> HideHutui        willRestore:{0} deepWillRestore:{1}", willRestore,
                          hutuiDeepWillRestore));
  hutuiDeepWillRestore = willRestore ? hutuiDeepWillRestore + 1 : 0;
  if (!willRestore) hutuiIsShowing = false;
  CloseHutui();
  if (const Ref<AdHutui> box = FindComponent<AdHutui>()) box->HideHutui();
}

void AD::RestoreHutui() {
  Log::Info("=========> RestoreHutui     deepWillRestore:{}", hutuiDeepWillRestore);
  if (hutuiDeepWillRestore > 0) --hutuiDeepWillRestore;
  if (hutuiIsShowing && hutuiDeepWillRestore == 0) ShowHutui();
}

void AD::CloseHutui() {
  if (!GameTest::OpenHutui) return;
  Log::Info("=========> AD CloseHutui");
  sdk().CloseAd(AdNames::Hutui);
}

void AD::OpenHutui(float x, float y, float width, float height, float windowWidth, float windowHeight) {
  sdk().OpenYsAdWhenReady(AdNames::Hutui, width, height, x, y, windowWidth, windowHeight);
}

void AD::OpenHutuiRect(const RectTransform* area) { sdk().OpenYsAdWhenReady(area, AdNames::Hutui); }

}  // namespace zeppit
