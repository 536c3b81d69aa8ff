/*
 * Two separate confetti effects: particle cannons switched on by activating their parent objects,
 * and images thrown across the canvas by animations. The cannons' particle systems are collected
 * once into a list that Show recolours and rebalances while everything is still switched off, and
 * only then are the parents activated. The image effect holds no state of its own: a throw resets
 * colour and scale, starts animations, and leaves them running until they end or a scene change
 * kills them.
 */
#include "ui/rewards/ui_confettis.h"

#include "framework/utilities/lh_random.h"
#include "platform/animation/animate.h"
#include "platform/canvas/image.h"
#include "platform/physics/physics_3d.h"
#include "platform/render/effects/particle_system.h"
#include "platform/scene/scenes.h"

namespace zeppit {

REGISTER_TYPE(UIConfettis);
REGISTER_TYPE(ConfettiGameOver);
REGISTER_TYPE(Confettis);

void UIConfettis::Describe(Type<UIConfettis>& type) {
  // The list allParticles is not described here because it is filled at run time from these
  // parents.
  type.Field("materials", &UIConfettis::materials)
      .Field("spawnLeftRight", &UIConfettis::spawnLeftRight)
      .Field("leftParticleParent", &UIConfettis::leftParticleParent)
      .Field("rightParticleParent", &UIConfettis::rightParticleParent)
      .Field("bottomLeftParticleParent", &UIConfettis::bottomLeftParticleParent)
      .Field("bottomRightParticleParent", &UIConfettis::bottomRightParticleParent);
  type.Operation("Show", &UIConfettis::Show).Operation("Hide", &UIConfettis::Hide);
}

void UIConfettis::WhenCreated() {
  InitListParticleRenderers();
  Hide();
}

void UIConfettis::InitListParticleRenderers() {
  // Both WhenCreated and Show come through here; a filled list is kept, so no system is entered
  // twice. An empty one is searched for again at the next Show.
  if (!allParticles.empty()) return;
  std::vector<Ref<ParticleSystem>> parents{bottomLeftParticleParent, bottomRightParticleParent};
  if (spawnLeftRight) parents.insert(parents.end(), {leftParticleParent, rightParticleParent});
  for (const Ref<ParticleSystem>& parent : parents) {
    if (!parent) continue;
    // Inactive children count too, since the parents are switched off whenever the effect is
    // hidden.
    for (const Ref<ParticleSystem>& system : parent->GetAllInChildren<ParticleSystem>(Inactive::Include)) {
      allParticles.push_back(system);
    }
  }
}

void UIConfettis::SetSidesActive(bool active) {
  for (const Ref<ParticleSystem>& side : {leftParticleParent, rightParticleParent}) {
    if (side) side->object()->SetActive(active);
  }
}

void UIConfettis::SetBottomActive(bool active) {
  for (const Ref<ParticleSystem>& bottom : {bottomLeftParticleParent, bottomRightParticleParent}) {
    if (bottom) bottom->object()->SetActive(active);
  }
}

void UIConfettis::Hide() {
  object()->SetActive(false);
  SetSidesActive(false);
  SetBottomActive(false);
}

void UIConfettis::DealMaterials() {
  // Shuffling both lists varies which system gets which material, and also which materials are
  // used once more than the others when the counts do not divide evenly. The order of allParticles
  // therefore means nothing to other code.
  LHRandom::Shuffle(materials);
  LHRandom::Shuffle(allParticles);
  // The confetti fall as they would under the usual gravity, whatever the world's.
  const float gravity = Physics3D::gravity().y;
  for (size_t i = 0; i < allParticles.size(); ++i) {
    ParticleSystem* system = allParticles[i];
    if (!system) continue;
    // The modifier times the world's gravity comes to -7.3575 whatever that gravity is: at -9.81
    // the modifier is 0.75, at -19.62 it is 0.375. With zero gravity there is nothing to divide
    // by, and the system keeps its modifier.
    if (gravity != 0) system->gravityModifier = -7.3575f / gravity;
    // Without materials the cannons keep the colours they were given.
    if (materials.empty()) continue;
    // The index wraps round, so with 3 materials and 8 systems the first two materials serve three
    // systems each and the last serves two.
    const std::shared_ptr<Material>& material = materials[i % materials.size()];
    system->setSharedMaterial(material);
    system->trailMaterial = material;
  }
}

void UIConfettis::Show() {
  InitListParticleRenderers();
  DealMaterials();
  object()->SetActive(true);
  // Everything goes off before it goes on, so a Show that follows another without a Hide still
  // activates the bottom cannons afresh and holds the sides back for their delay.
  SetSidesActive(false);
  SetBottomActive(false);
  if (spawnLeftRight) CallAfter(this, 0.5f, [this] { SetSidesActive(true); }).Unscaled();
  SetBottomActive(true);
}

void ConfettiGameOver::Describe(Type<ConfettiGameOver>& type) {
  type.Field("imagesLeft", &ConfettiGameOver::imagesLeft)
      .Field("imagesRight", &ConfettiGameOver::imagesRight)
      .Field("leftTarget", &ConfettiGameOver::leftTarget)
      .Field("rightTarget", &ConfettiGameOver::rightTarget)
      .Field("jumpMax", &ConfettiGameOver::jumpMax);
  type.Operation("DOAnim", &ConfettiGameOver::DOAnim).Operation("OnSceneLoaded", &ConfettiGameOver::OnSceneLoaded);
}

Routine ConfettiGameOver::BeforeFirstFrame() {
  Scenes::loaded().Subscribe(this, [this](int) { OnSceneLoaded(); });
  Scenes::unloaded().Subscribe(this, [this](int) { OnSceneLoaded(); });
  co_return;
}

void ConfettiGameOver::OnSceneLoaded() {
  for (const auto* images : {&imagesLeft, &imagesRight}) {
    for (const Ref<Image>& image : *images) {
      if (!image) continue;
      // The fade runs on the image while the jump and the shrinking run on its transform, so both
      // have to be stopped.
      KillAnimations(image);
      KillAnimations(image->transform());
    }
  }
}

void ConfettiGameOver::Throw(Image* image, const Transform* target) const {
  if (!image || !target) return;
  // Full alpha here and the new scale below undo the fade and shrinking of an earlier throw; the
  // position is not reset.
  image->setColor({LHRandom::RandomValue(), LHRandom::RandomValue(), LHRandom::RandomValue(), 1});
  const float seconds = LHRandom::RandomRange(1.0f, 3.0f);
  image->transform()->setLocalScale(kOne * LHRandom::RandomRange(0.5f, 1.0f));
  // The factor scales the position from the world origin, not from the image: a target at (500,
  // 1000) with 0.6 gives a landing at (300, 600).
  const Vector3 landing = target->position() * LHRandom::RandomRange(0.6f, 1.2f);
  const float height = jumpMax * LHRandom::RandomRange(0.8f, 1.2f);
  Jump(image->transform(), landing, height, 1, seconds);
  // Fading and shrinking fill the second half of the flight: in a 2 second jump they start after 1
  // second and end as it lands.
  AnimateAlpha(image, 0.0f, seconds / 2).Delay(seconds / 2);
  AnimateScale(image->transform(), 0.0f, seconds / 2).Delay(seconds / 2);
}

void ConfettiGameOver::DOAnim() {
  for (const Ref<Image>& image : imagesLeft) Throw(image, leftTarget);
  for (const Ref<Image>& image : imagesRight) Throw(image, rightTarget);
}

}  // namespace zeppit
