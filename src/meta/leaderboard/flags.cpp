/*
 * Gives opponents a flag and a nickname, and draws the tag that floats over them. FlagsSO turns a
 * country code into a sprite name through two lists that share their indices; INIT puts that name
 * into the tag's text, next to a random nickname. DOStart fills the energy bar, ONUpdate moves the
 * tag with its target, and OnImpact shows a hit as a rising number. Flag is separate: it starts at
 * zero scale and is revealed once by SHOW.
 */
#include "meta/leaderboard/flags.h"

#include "framework/game/main_camera_parent.h"
#include "framework/utilities/lh_random.h"
#include "meta/leaderboard/nicknames.h"
#include "platform/animation/animate.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/canvas_tweens.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"

namespace zeppit {
namespace {

/// The countries of most players, each as often as it is likely.
const std::vector<std::string> kLikelyCountries = {"us", "us", "us", "us", "us", "cn", "cn", "cn", "jp",
                                                   "jp", "jp", "uk", "uk", "uk", "eu", "de", "fr", "in",
                                                   "it", "br", "ca", "ru", "kr", "es", "au", "mx", "ch"};

// The object stays active, only transparent and deaf to touches, so a later change of alpha is
// enough to bring it back.
void Hide(CanvasGroup* group) {
  group->setAlpha(0);
  group->setInteractable(false);
  group->setBlocksTouches(false);
}

}  // namespace

REGISTER_TYPE(FlagsSO);
REGISTER_TYPE(FlagAndNicknameInGame);
REGISTER_TYPE(Flag);

void FlagsSO::Describe(Type<FlagsSO>& type) {
  type.Field("textFile", &FlagsSO::textFile)
      .Field("spriteList", &FlagsSO::spriteList)
      .Field("stringList", &FlagsSO::stringList)
      .Field("countries", &FlagsSO::countries);
  type.Operation("ParseFlagList", &FlagsSO::ParseFlagList);
}

void FlagsSO::ParseFlagList() {
  constexpr std::string_view kMark = "flag-";
  countries.clear();
  for (size_t at = textFile.find(kMark, 1); at != std::string::npos; at = textFile.find(kMark, at + 1)) {
    const std::string code = textFile.substr(at + kMark.size(), 2);
    // A code is the two characters after the mark, and repeats are dropped: marks for us, fr and
    // us again give us, fr. Codes thus keep the order of their first appearance, which must be the
    // order of spriteList.
    if (std::ranges::find(countries, code) == countries.end()) countries.push_back(code);
  }
  stringList.clear();
  // A missing sprite still takes a place, with an empty name, so that the names after it keep
  // their indices.
  for (const std::shared_ptr<Sprite>& sprite : spriteList) stringList.push_back(sprite ? sprite->name() : "");
}

std::string FlagsSO::GetFlagFromCountry(const std::string& country) const {
  const auto found = std::ranges::find(countries, country);
  // The index found in one list is used in the other, so stringList must be at least as long as
  // countries; at() throws if it is not.
  if (found != countries.end()) return stringList.at(found - countries.begin());
  if (stringList.empty()) return {};
  return stringList[LHRandom::RandomRange(0, static_cast<int>(stringList.size()))];
}

// The name tag

void FlagAndNicknameInGame::Describe(Type<FlagAndNicknameInGame>& type) {
  type.Field("_flags", &FlagAndNicknameInGame::_flags)
      .Field("nickname", &FlagAndNicknameInGame::nickname)
      .Field("country", &FlagAndNicknameInGame::country)
      .Field("imageFlag", &FlagAndNicknameInGame::imageFlag)
      .Field("nicknameText", &FlagAndNicknameInGame::nicknameText)
      .Field("nicknameText_MASK", &FlagAndNicknameInGame::nicknameText_MASK)
      .Field("target", &FlagAndNicknameInGame::target)
      .Field("container", &FlagAndNicknameInGame::container)
      .Field("fillImage", &FlagAndNicknameInGame::fillImage)
      .Field("flagNicknameGO", &FlagAndNicknameInGame::flagNicknameGO)
      .Field("cg", &FlagAndNicknameInGame::cg)
      .Field("textMyEnergy", &FlagAndNicknameInGame::textMyEnergy)
      .Field("textImpact", &FlagAndNicknameInGame::textImpact)
      .Field("totalEnergy", &FlagAndNicknameInGame::totalEnergy)
      .Field("isPlayer", &FlagAndNicknameInGame::isPlayer);
  type.Operation("DOStart", &FlagAndNicknameInGame::DOStart)
      .Operation("UpdateTotalEnergy", &FlagAndNicknameInGame::UpdateTotalEnergy)
      .Operation("SetFillImageColor", &FlagAndNicknameInGame::SetFillImageColor)
      .Operation("GameHasStarted", &FlagAndNicknameInGame::GameHasStarted)
      .Operation("OnImpact", &FlagAndNicknameInGame::OnImpact)
      .Operation("ONUpdate", &FlagAndNicknameInGame::ONUpdate);
}

void FlagAndNicknameInGame::WhenCreated() {
  if (textImpact) textImpact->object()->SetActive(false);
  if (textMyEnergy) textMyEnergy->object()->SetActive(true);
  if (cg) cg->setAlpha(0);
}

FlagAndNicknameInGame* FlagAndNicknameInGame::INIT(Transform* followed) {
  country = "us";
  nickname = Nickname::GetRandomName();
  // A roll of up to 89 draws from the weighted list of 27 entries, where us has 5 chances, cn, jp
  // and uk have 3 each and the others 1. A higher roll draws evenly from the countries of the
  // sheet, and keeps us if there are none.
  if (LHRandom::GetRandom100("FLAG") <= 89) {
    country = kLikelyCountries[LHRandom::RandomRange(0, static_cast<int>(kLikelyCountries.size()))];
  } else if (_flags && !_flags->countries.empty()) {
    country = _flags->countries[LHRandom::RandomRange(0, static_cast<int>(_flags->countries.size()))];
  }
  // The flag is drawn as a sprite inside the text, not as an image of its own. Without a flag
  // asset the country code itself serves as the sprite's name.
  const std::string tag = fmt::format(R"(<sprite name="{}">)", _flags ? _flags->GetFlagFromCountry(country) : country);
  if (nicknameText) nicknameText->setText(tag + nickname);
  // The masked text gets the flag alone, without the nickname.
  if (nicknameText_MASK) nicknameText_MASK->setText(tag);
  target = followed;
  object()->SetActive(true);
  return this;
}

void FlagAndNicknameInGame::DOStart(float energyToAdd) {
  // The fraction is cut off before the base of 100 is added: 50.7 gives 150. The total must be set
  // before setEnergy, which divides by it.
  totalEnergy = static_cast<int>(energyToAdd) + 100;
  setEnergy(totalEnergy);
  if (fillImage) fillImage->setFillAmount(1);
  // Keeps the target but draws a new nickname and country on each start.
  INIT(target);
  isPlayer = false;
  if (container) container->object()->SetActive(true);
  if (cg) {
    // Hide is wanted here for switching touches off; the alpha it clears is put back to 1 straight
    // after.
    Hide(cg);
    cg->setAlpha(1);
  }
}

void FlagAndNicknameInGame::setEnergy(int value) {
  // Without this, an earlier change still running would pull the bar towards its old value.
  _fill.Kill();
  if (fillImage && totalEnergy != 0) {
    // Both numbers become floats first, since whole-number division would give 0 for anything
    // below full. With 75 left of 150 the bar moves to 0.5, while the number changes at once.
    _fill = AnimateFill(fillImage, static_cast<float>(value) / static_cast<float>(totalEnergy), 0.3f);
  }
  if (textMyEnergy) textMyEnergy->setText(std::to_string(value));
  _energy = value;
}

void FlagAndNicknameInGame::UpdateTotalEnergy(float energyToAdd) {
  totalEnergy = static_cast<int>(energyToAdd) + 100;
  // Changing the total also refills the tag: the energy becomes the whole new total.
  setEnergy(totalEnergy);
}

void FlagAndNicknameInGame::SetFillImageColor(Color color) {
  if (fillImage) fillImage->setColor(color);
}

void FlagAndNicknameInGame::GameHasStarted(bool isStarted) {
  if (!isStarted) return;
  // A second after the start the container is active but transparent. The player's tag then comes
  // back into view through OnImpact, which only raises the alpha.
  CallAfter(this, 1, [this] {
    if (container) container->object()->SetActive(true);
    if (cg) Hide(cg);
  }).Unscaled();
}

// Displays the hit only; the energy itself changes through setEnergy.
void FlagAndNicknameInGame::OnImpact(int impactEnergy) {
  if (isPlayer && cg) {
    // A new hit stops the fade of the last one, so the player's tag gets its full second of view
    // again before fading.
    KillAnimations(cg.get());
    cg->setAlpha(1);
    AnimateAlpha(cg, 0, 0.5f).Delay(1).OnComplete(this, [this] {
      if (textImpact) textImpact->object()->SetActive(false);
    });
  }
  if (!textImpact) return;
  Transform* label = textImpact->transform();
  // The rise runs on the transform and the fade on the text, so each has to be stopped separately.
  KillAnimations(label);
  KillAnimations(textImpact.get());
  textImpact->object()->SetActive(true);
  textImpact->setText(std::to_string(impactEnergy));
  // Must come before the rise, whose end is reckoned from the label's position at that moment.
  if (textMyEnergy) label->setPosition(textMyEnergy->transform()->position());
  AnimateLocalPositionY(label, label->localPosition().y + 100, 0.45f);
  textImpact->setAlpha(1);
  // The wait of 0.1 and the fade of 0.35 end together with the rise of 0.45 seconds.
  AnimateAlpha(textImpact, 0, 0.35f).Delay(0.1f).OnComplete(this, [this] { textImpact->object()->SetActive(false); });
}

void FlagAndNicknameInGame::ONUpdate(bool started) {
  if (!target || !container || !MainCameraParent::instance || !MainCameraParent::instance->mainCamera) return;
  const Vector3 screen = MainCameraParent::instance->mainCamera->WorldToScreenPoint(target->position());
  // The offset is a share of the screen's height, so it looks alike at different resolutions. At a
  // height of 2000 the player's tag sits 200 below its target and others sit 400 above.
  const float lift = (isPlayer ? -0.1f : 0.2f) * static_cast<float>(Screen::height());
  container->setPosition({screen.x, screen.y + lift, container->position().z});
}

// The flag

void Flag::Describe(Type<Flag>& type) {
  type.Field("rotationHidded", &Flag::rotationHidded)
      .Field("rotationShowned", &Flag::rotationShowned)
      .Field("transformToAnimate", &Flag::transformToAnimate)
      .Field("isShowned", &Flag::isShowned);
  type.Operation("SHOW", &Flag::SHOW);
}

void Flag::WhenCreated() {
  transform()->setLocalRotation(kIdentity);
  if (!transformToAnimate) return;
  transformToAnimate->setLocalEulerAngles({0, 0, rotationHidded});
  transformToAnimate->setLocalScale(kZero);
}

void Flag::SHOW() {
  if (isShowned || !transformToAnimate) return;
  isShowned = true;
  // The scale jumps to full at once and only the turn is animated. The flag set above makes later
  // calls do nothing.
  transformToAnimate->setLocalScale(kOne);
  AnimateLocalRotation(transformToAnimate, Vector3(0, 0, rotationShowned), 0.5f);
}

}  // namespace zeppit
