/*
 * Systems that bring what is seen into line with the state of the entities: rope lines, bubbles,
 * walking effects, looks and footprints. Apart from the choice of a look, which a tag makes final,
 * and the footprints, which remember the last step, they work everything out anew on each tick.
 */
#include "game/presentation/visuals/systems.h"

#include <array>

#include "platform/core/random.h"
#include "platform/physics/physics.h"

namespace sandbar {

void RopeSystem::Tick(SystemGroup&) {
  for (auto [entity, rope, line] : _ropes)
    line.instance->positions = {rope.StartPosition->Position(), rope.EndPosition->Position()};
}

void BubbleRotationSystem::Tick(SystemGroup&) {
  const Entity camera = _cameras.Last();
  // With no camera there is nothing to face, and the bubbles keep their rotation.
  if (!camera) return;
  const Quat facing = ParallelToView(camera);
  for (auto [entity, bubble] : _bubbles) {
    if (bubble.rotationObject->IsActive()) bubble.rotationObject->SetRotation(facing);
  }
}

void BeachWalkVFXSystem::Tick(SystemGroup&) {
  for (auto [player, effects, velocity] : _players) {
    const bool walking = glm::length(velocity.value) > 0;
    for (const Handle<ParticleSystem> effect : {effects.sandFX, effects.footprintsFX}) {
      // Play and Stop are called only on a change, so an effect that is already running is not
      // started again on each tick.
      if (effect->IsPlaying() != walking) walking ? effect->Play() : effect->Stop();
    }
    if (walking) effects.footprintsFX->Object().SetPose(PositionOf(player), TransformOf(player).Rotation());
  }
}

void SelectGraphicVariantSystem::Tick(SystemGroup&) {
  for (auto [entity, looks] : _undecided) {
    SetAllActive(looks.graphicVariants, false);
    looks.graphicVariants.at(Random::Index(looks.graphicVariants.size()))->SetActive(true);
    // The tag takes the entity out of _undecided, so the look is not drawn again on the next tick.
    entity.Add<GraphicVariantSelected>();
  }
}

void FootprintsSystem::Tick(SystemGroup&) {
  for (auto [walker, prints] : _walkers) {
    const SceneObject& transform = TransformOf(walker);
    // prevPosition moves only when a print has been spawned, so a walker with no ground in reach
    // looks again on every tick.
    if (glm::distance(transform.Position(), prints.prevPosition) < prints.distance) continue;
    std::array<RaycastHit, 5> hits;
    const int count = Physics::RaycastAll(transform.Position(), -kUp, prints.height, hits);
    const ColliderRef* own = walker.Find<ColliderRef>();
    for (const RaycastHit& hit : std::span(hits).first(count)) {
      // The ray starts at the walker and can meet its own collider, which is not ground.
      if (own && hit.collider == own->instance) continue;
      const bool right = prints.prevStep == 1;
      if (!_spawner.TrySpawn(right ? prints.rightFootprint : prints.leftFootprint, {hit.point, transform.Rotation()}))
        continue;
      // Left and right take turns: 0 spawns the left and stores 1, then 1 spawns the right and
      // stores 0.
      prints.prevStep = !right;
      prints.prevPosition = transform.Position();
    }
  }
}

}  // namespace sandbar
