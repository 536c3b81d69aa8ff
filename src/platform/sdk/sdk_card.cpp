/*
 * Opens modal cards from templates and runs the timed ad card. Open captures input with Close as
 * the handler, and Close ends that capture once, then tells the opener. AdCard::Show hands Open a
 * callback that asks the shared `current` how long the card ran; EachFrame counts the time and
 * calls the same Close, so a timed end and an early one take one path.
 */
#include "platform/sdk/sdk_card.h"

#include "platform/audio/audio.h"
#include "platform/canvas/image.h"
#include "platform/input/capture.h"
#include "platform/render/label.h"
#include "platform/routines/internal/scheduler.h"

namespace platform {

REGISTER_TYPE(SdkCard);
REGISTER_TYPE(AdCard);

void SdkCard::Describe(Type<SdkCard>& type) {
  type.Field("detailLabel", &SdkCard::detailLabel);
  type.Operation("Close", &SdkCard::Close);
}

Ref<SdkCard> SdkCard::Open(std::string_view page, std::string detail, Callback<> onClosed) {
  const Ref<SdkCard> card = Instantiate(LoadResource<SdkCard>(fmt::format("sdk/{}", page)));
  KeepAlive(card);
  if (card->detailLabel && !detail.empty()) card->detailLabel->setText(std::move(detail));
  card->onClosed = std::move(onClosed);
  Input::Capture({card.get(), &SdkCard::Close});
  return card;
}

void SdkCard::Close() {
  if (std::exchange(closed, true)) return;
  Input::EndCapture(this);
  object()->SetActive(false);
  Destroy(object());
  onClosed();
}

void AdCard::Describe(Type<AdCard>& type) { type.Base<SdkCard>().Field("progress", &AdCard::progress); }

void AdCard::Show(const std::string& placement, bool watchable, Callback<bool> onEnded) {
  if (current) return onEnded(false);
  const bool wasPaused = Audio::paused();
  Audio::setPaused(true);
  // Ran needs `current`, so it comes before the reset. Slot and sound are restored before onEnded,
  // which may thus show another ad.
  const auto end = [wasPaused, onEnded] {
    const bool watched = current->Ran(kSeconds);
    current = nullptr;
    Audio::setPaused(wasPaused);
    onEnded(watched);
  };
  current = Open("Ad", placement, {nullptr, end}).As<AdCard>();
  current->watchable = watchable;
}

void AdCard::EachFrame() {
  // A stalled frame must not use the whole ad up.
  elapsed += std::min(Time::unscaledDelta(), Time::largestStep());
  if (progress) progress->setFillAmount(static_cast<float>(elapsed / kSeconds));
  // An unwatchable card closes after 1 of its 2 seconds, so onEnded gets false.
  if (Ran(watchable ? kSeconds : kSeconds / 2)) Close();
}

bool AdCard::Ran(double seconds) const { return elapsed + Clock::kTolerance >= seconds; }

}  // namespace platform
