/*
 * Sets up the platform's class-wide state, leads the subsystems through each frame in a fixed
 * order, and clears that state at the end. Time advances first, so later turns share one delta,
 * except that physics sees its own fixed step. Graphs, continuations and tweens run between the
 * frame hooks and the after-frame hooks.
 */
#include "platform/engine.h"

#include "platform/animation/animator.h"
#include "platform/async/async.h"
#include "platform/audio/audio_source.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/touches.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/graph/graph_owner.h"
#include "platform/graphics/particle_system.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/collision_world.h"
#include "platform/preferences/preferences.h"
#include "platform/scene/hooks.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"
#include "platform/types.h"

namespace platform {

Engine::Engine(Application application) {
  detail::DestroyPerEngineState();  // whatever was used without an engine
  RegisterPlatformTypes();
  // The seed is read here because the next line moves the application away.
  Random::Stream() = RandomStream(application.seed);
  Application::Current() = std::move(application);
  Preferences::Open();
}

Engine::~Engine() {
  // Scenes go first, while the class-wide state still exists.
  Scenes::UnloadAll();
  detail::DestroyPerEngineState();
}

void Engine::Frame(float seconds) {
  Time::Advance(seconds);
  AudioSource::AdvanceAll(seconds);
  Touches::Dispatch();

  Scenes::FinishOperations();
  Hooks::RunBegin();
  StepPhysics();

  Hooks::RunFrame();
  GraphOwner::RunTurn();
  Continuations::RunTurn();
  Tweens::RunTurn();

  NavMeshAgent::RunTurn();

  Animator::UpdateAll();

  Hooks::RunAfterFrame();
  ParticleSystem::UpdateAll();

  Scenes::DestroyThoseAskedFor();
  Canvas::UpdateAll();

  RethrowStartError();
}

void Engine::StepPhysics() {
  _unsteppedTime += Time::Delta();
  // Code run by the steps finds the fixed step as its delta; the frame's own returns after the
  // loop.
  const float frameDelta = std::exchange(Time::Clock().delta, Time::kPhysicsStep);
  // With a step of 0.02 and 0.05 behind, two steps run and 0.01 carries over to the next frame.
  for (; _unsteppedTime >= Time::kPhysicsStep; _unsteppedTime -= Time::kPhysicsStep) {
    Hooks::RunPhysicsStep();
    CollisionWorld::Current().Step();
  }
  Time::Clock().delta = frameDelta;
}

void Engine::SetPaused(bool paused) {
  // A call that changes nothing must not tell the components again.
  if (std::exchange(_paused, paused) == paused) return;
  Scenes::ForEachObject([paused](SceneObject& object) {
    object.ForEachComponent([paused](Component& component) {
      if (component.IsActiveAndEnabled()) Guarded([&] { component.OnPauseChanged(paused); });
    });
  });
}

}  // namespace platform
