/*
 * Produces random input by holding one whim at a time until its time runs out and then drawing the
 * next. `ChooseWhim` first calls `Stop`, which releases whatever the old whim was touching, and
 * then puts the finger down or picks a zone. In between, `Act` moves the finger or steers the
 * avatar. The draws come from one seeded stream, so adding or reordering a draw changes what a
 * seed plays.
 */
#include "tests/playthrough/careless_player.h"

#include "game/features/interaction_zone/components.h"
#include "platform/canvas/button.h"
#include "platform/canvas/graphic.h"
#include "platform/core/screen.h"
#include "platform/scene/scenes.h"
#include "tests/playthrough/resort.h"

namespace sandbar {
namespace {

std::vector<Vec2> ButtonsInReach() {
  std::vector<Vec2> centers;
  Scenes::ForEachObject([&](SceneObject& object) {
    if (!object.IsActiveInHierarchy() || !object.GetComponent<Button>()) return;
    const Vec2 center = object.GetComponent<RectTransform>()->ScreenCenter();
    // A button counts only if the graphic hit at its centre sits on the button's own object, which
    // leaves out buttons covered by something else.
    const Graphic* touched = Touches::GraphicAt(center);
    if (touched && &touched->Object() == &object) centers.push_back(center);
  });
  return centers;
}

resort::Entities ZonesInSight() {
  resort::Entities zones;
  for (auto [zone] : Filter<With<InteractionZone>>(resort::TheWorld())) {
    if (ObjectOf(zone).IsActiveInHierarchy()) zones.push_back(zone);
  }
  return zones;
}

}  // namespace

void CarelessPlayer::Act() {
  if (Time::Now() >= _until) return ChooseWhim();
  // The drift spans the way between two random points and is covered in one second, so a longer
  // scribble runs on past the second point.
  if (_whim == Whim::Scribble) Touches::Move(_finger += _drift * Time::Delta());
  if (_whim != Whim::Visit || !_zone || !_zone.Has<TransformRef>() || !resort::Avatar()) return;
  const std::optional<Vec3> heading = _wayfinder.Heading(PositionOf(resort::Avatar()), _zone);
  heading ? _thumb.Steer(*heading) : _thumb.Lift();
}

void CarelessPlayer::Stop() {
  _thumb.Lift();
  if (_whim == Whim::Scribble || _whim == Whim::PressButton) Touches::Up(_finger);
  _whim = Whim::Rest;
}

void CarelessPlayer::ChooseWhim() {
  Stop();
  // Repeated entries act as weights: of eight, one is rest, two scribble, three visit and two
  // press a button.
  _whim = AnyOf<Whim>({Whim::Rest, Whim::Scribble, Whim::Scribble, Whim::Visit, Whim::Visit, Whim::Visit,
                       Whim::PressButton, Whim::PressButton});
  _until = Time::Now() + _random.Range(0.0f, _whim == Whim::Visit ? 8.0f : _whim == Whim::Scribble ? 2.0f : 0.5f);
  if (_whim == Whim::Visit && resort::Avatar()) {
    // The outer pick chooses a list and the inner one a zone from it. An empty list gives an empty
    // entity, and the visit is then spent standing still.
    _zone =
        AnyOf(AnyOf<resort::Entities>({ZonesInSight(), ZonesInSight(), resort::OpenPayZones(), resort::CashPiles()}));
  }
  if (_whim == Whim::PressButton) Touches::Down(_finger = AnyOf(ButtonsInReach()));
  if (_whim == Whim::Scribble) {
    Touches::Down(_finger = AnyPoint());
    _drift = AnyPoint() - _finger;
  }
}

// Braces fix the order of evaluation, so x is drawn before y whatever the compiler.
Vec2 CarelessPlayer::AnyPoint() { return Screen::Current().Size() * Vec2{_random.Value(), _random.Value()}; }

}  // namespace sandbar
