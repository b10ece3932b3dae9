/*
 * Carries buyers through changing rooms, jet skis, water skis and surfing. A step finds its
 * facility through the Selected or SurfPointSelected component on the buyer, walks there, starts
 * the use, waits for a component that reports the end, and then settles up. Settling pays tips,
 * shows an emoji and frees the facility. The link to the facility is removed last or nearly so,
 * because the steps before it need that link to find the facility.
 */
#include "game/features/activities/facility_actions.h"

#include "game/data/generated/animator_hash_strings.h"
#include "game/features/activities/components.h"
#include "game/features/buyer/walking.h"
#include "game/features/changing_room/components.h"
#include "game/features/common/components.h"
#include "game/features/jet_ski/components.h"
#include "game/features/player/components.h"
#include "game/features/spawn_objects/spawner.h"
#include "game/features/stack/components.h"
#include "game/features/surfboard/components.h"
#include "game/features/water_ski/components.h"
#include "game/features/wave/components.h"
#include "game/features/wishes/components.h"
#include "game/services/audio_service.h"

namespace sandbar {
namespace {

// Each is false when the buyer has been given nothing.
Entity SelectedBy(Entity buyer, std::string_view error) {
  // Changing rooms, jet skis and boats share this one component, so a buyer can have only one of
  // them at a time. The callers differ just in their error text, and it is up to the activity's
  // steps to ask for the right kind.
  const Selected* selected = buyer.Find<Selected>();
  return selected ? Linked(buyer, selected->selectedPacketEntity, error) : Entity();
}
Entity RoomOf(Entity buyer) { return SelectedBy(buyer, "Could not unpack changing room"); }
Entity JetSkiOf(Entity buyer) { return SelectedBy(buyer, "Could not unpack jet ski"); }
Entity BoatOf(Entity buyer) { return SelectedBy(buyer, "Could not unpack water ski boat"); }
Entity SurfPointOf(Entity buyer) {
  const SurfPointSelected* selected = buyer.Find<SurfPointSelected>();
  return selected ? Linked(buyer, selected->surfPointPackedEntity, "Could not unpack surf point") : Entity();
}

// A buyer without an animator is passed over, so poses are optional for buyers. StartRide, by
// contrast, needs an animator on the ride.
void SetPose(Entity buyer, int parameter, bool held) {
  if (const AnimatorRef* animator = buyer.Find<AnimatorRef>()) animator->instance->SetBool(parameter, held);
}

void ShowSurfboard(Entity buyer, bool shown) {
  if (const SurfboardGraphicRef* board = buyer.Find<SurfboardGraphicRef>()) board->instance->SetActive(shown);
}

// The buyer tips, is perhaps seen to be happy, and frees the facility.
template <class Facility>
void FinishWith(Entity facility, Entity buyer) {
  constexpr float kEmojiDelay = 0.5f, kEmojiSeconds = 1.5f;
  // Any Facility type used here must have tipsCount and cashStack; ChangingRoom, JetSki,
  // WaterSkiBoat and SurfPoint are the ones in use.
  const Facility& settings = facility.Get<Facility>();
  RequestSeries(KNPrototypes::Items__Cash, settings.tipsCount, TransformOf(facility),
                Linked(facility, settings.cashStack));
  buyer.Set<SetEmoji>(kEmojiDelay, kEmojiSeconds, true);
  // Both marks go together, whichever way the use was started.
  facility.Remove<Busy, InProgress>();
}

// Kind is the component on the ride and Interaction the one put on the buyer. Kind must offer
// ridingPosition, and Interaction must have a ridingPoint to receive it.
template <class Kind, class Interaction>
void StartRide(Entity ride, Entity buyer, int pose, AudioService& audio) {
  buyer.SafeAdd<Interaction>().ridingPoint = ride.Get<Kind>().ridingPosition;
  ride.Get<AnimatorRef>().instance->SetTrigger(AnimatorHashStrings::StartRiding_t);
  // Stays on the ride until FinishWith removes it. Unlike the changing room, a ride is given no
  // duration here: its end is reported through ActivityEnds.
  ride.Add<InProgress>();
  SetPose(buyer, pose, true);
  audio.PlaySound(KNTags::SFX__Engine_Sound, false, &TransformOf(ride));
}

// Undoes StartRide with the same pose parameter. A different one would leave the buyer in the
// riding pose.
template <class Kind, class Interaction>
void EndRide(Entity ride, Entity buyer, int pose) {
  FinishWith<Kind>(ride, buyer);
  // The caller has already looked up the ride, so dropping Selected here does not lose it. A later
  // lookup through the buyer would find nothing.
  buyer.Remove<Interaction, Selected>();
  if (const GraphicTransformRef* graphic = buyer.Find<GraphicTransformRef>()) graphic->ReturnToBot();
  SetPose(buyer, pose, false);
}

}  // namespace

void GoToChangingRoomAction::Start(PackedEntity character) {
  const Entity buyer = GetBuyer(character);
  if (const Entity room = RoomOf(buyer)) WalkToStandAt(buyer, *room.Get<ChangingRoom>().changingClothesPosition);
}

void GoToChangingRoomAction::End(PackedEntity character) {
  // The changing time starts on arrival, not when the room was assigned, and its length comes from
  // the room's own settings.
  if (const Entity room = RoomOf(GetBuyer(character)))
    room.Add<InProgress>().duration = room.Get<ChangingRoom>().changingClothesDuration;
}

bool WaitForClothesChangedAction::CheckCompletion(PackedEntity character) {
  return GetBuyer(character).Has<ClothesChanged>();
}

void WaitForClothesChangedAction::End(PackedEntity character) {
  const Entity buyer = GetBuyer(character);
  // Looked up before Selected is removed below, since that component is the only way from the
  // buyer to the room.
  const Entity room = RoomOf(buyer);
  if (!room) return;
  FinishWith<ChangingRoom>(room, buyer);
  // The room is no longer busy at this point but is marked dirty, as a jet ski is after its ride.
  // A water ski boat is not marked.
  room.SafeAdd<Dirty>();
  buyer.Remove<Selected>();
}

void GoToJetSkiAction::Start(PackedEntity character) {
  const Entity buyer = GetBuyer(character);
  if (const Entity jetSki = JetSkiOf(buyer)) WalkToStandAt(buyer, *jetSki.Get<JetSki>().startRidingPosition);
}

void GoToJetSkiAction::End(PackedEntity character) {
  const Entity buyer = GetBuyer(character);
  const Entity jetSki = JetSkiOf(buyer);
  if (!jetSki) return;
  // Checked before StartRide, which changes the buyer first and reads the animator afterwards.
  if (!jetSki.Has<AnimatorRef>()) throw std::runtime_error("Can't get animator from jet ski");
  StartRide<JetSki, InteractWithJetSki>(jetSki, buyer, AnimatorHashStrings::JetSkiing_b, Resolve<AudioService>());
}

bool WaitForJetSkiRidingEnds::CheckCompletion(PackedEntity character) {
  return GetBuyer(character).Has<ActivityEnds>();
}

void WaitForJetSkiRidingEnds::End(PackedEntity character) {
  const Entity buyer = GetBuyer(character);
  const Entity jetSki = JetSkiOf(buyer);
  if (!jetSki) return;
  EndRide<JetSki, InteractWithJetSki>(jetSki, buyer, AnimatorHashStrings::JetSkiing_b);
  jetSki.SafeAdd<Dirty>();
}

void GoToWaterSkiPointAction::Start(PackedEntity character) {
  const Entity buyer = GetBuyer(character);
  if (const Entity boat = BoatOf(buyer)) WalkToStandAt(buyer, *boat.Get<WaterSkiBoat>().startRidingPosition);
}

void GoToWaterSkiPointAction::End(PackedEntity character) {
  const Entity buyer = GetBuyer(character);
  const Entity boat = BoatOf(buyer);
  if (!boat) return;
  StartRide<WaterSkiBoat, InteractWithWaterSki>(boat, buyer, AnimatorHashStrings::WaterSkiing_b,
                                                Resolve<AudioService>());
  // The buyer's stack is cleared only if there is a boat, because the step returns early without
  // one.
  buyer.SafeAdd<ClearStack>();
}

bool WaitForWaterSkiEndsAction::CheckCompletion(PackedEntity character) {
  return GetBuyer(character).Has<ActivityEnds>();
}

void WaitForWaterSkiEndsAction::End(PackedEntity character) {
  const Entity buyer = GetBuyer(character);
  if (const Entity boat = BoatOf(buyer)) {
    EndRide<WaterSkiBoat, InteractWithWaterSki>(boat, buyer, AnimatorHashStrings::WaterSkiing_b);
  }
}

void GoToSurfboardAreaAction::Start(PackedEntity character) {
  const Entity buyer = GetBuyer(character);
  if (const Entity point = SurfPointOf(buyer)) WalkToStandAt(buyer, TransformOf(point));
}

bool GoToSurfboardAreaAction::CheckCompletion(PackedEntity character) {
  const Entity buyer = GetBuyer(character);
  // Both conditions are needed: other buyers are never held, and the first one is released when
  // the task service no longer reports the lock. While held, even a buyer that has arrived stays
  // in this step.
  const bool held = buyer.Has<FirstBuyerCameraTarget>() &&
                    Resolve<TaskService>().IsEarlyLocked(allowTutorialBuyerToSurfAfterTaskIndex);
  return !held && WalkAction::CheckCompletion(buyer);
}

void GoToSurfboardAreaAction::End(PackedEntity character) {
  const Entity buyer = GetBuyer(character);
  // Pose, board and wave interaction are set without looking up the surf point.
  // GoToExitOfSurfboardAreaAction takes off the pose and the interaction in the same unconditional
  // way.
  SetPose(buyer, AnimatorHashStrings::Rowing_b, true);
  ShowSurfboard(buyer, true);
  buyer.SafeAdd<ClearStack>();
  buyer.SafeAdd<InteractWithWave>();
}

void GoToSelectedWaveAction::Start(PackedEntity character) {
  const Entity buyer = GetBuyer(character);
  const SurfPointSelected* selected = buyer.Find<SurfPointSelected>();
  if (!selected) return;
  // The wave's start is reached over two links: from the buyer to the surfboard area, and from the
  // area to the object that holds the wave settings.
  const Entity area = Linked(buyer, selected->surfboardAreaPackedEntity);
  const Entity emitter = Linked(area, area.Get<SurfboardArea>().waveSettingsObject);
  WalkTo(buyer, emitter.Get<WaveSettings>().waveStartPoint->Position());
}

bool GoToSelectedWaveAction::CheckCompletion(PackedEntity character) {
  const Entity buyer = GetBuyer(character);
  constexpr float kLiftedAbove = 1;
  // The height of the buyer's graphic, not of the buyer, shows that a wave has lifted it. At 1.0
  // it paddles on; at 1.2 the target is dropped and the step is done in the same call. The step
  // also ends if the target has been removed elsewhere.
  if (buyer.Get<GraphicTransformRef>().instance->Position().y > kLiftedAbove) buyer.Remove<MoveTarget>();
  return !buyer.Has<MoveTarget>();
}

void GoToSelectedWaveAction::End(PackedEntity character) {
  // The rowing pose stays on under the surfing pose, which is why the exit step switches off both.
  SetPose(GetBuyer(character), AnimatorHashStrings::Surfing_b, true);
}

void GoToExitOfSurfboardAreaAction::Start(PackedEntity character) {
  const Entity buyer = GetBuyer(character);
  if (const Entity point = SurfPointOf(buyer)) WalkToStandAt(buyer, TransformOf(point));
}

void GoToExitOfSurfboardAreaAction::End(PackedEntity character) {
  const Entity buyer = GetBuyer(character, "Could not unpack {0}");
  // Resetting the poses and the graphic comes before the point is checked, so a buyer without a
  // surf point is put right too.
  SetPose(buyer, AnimatorHashStrings::Surfing_b, false);
  SetPose(buyer, AnimatorHashStrings::Rowing_b, false);
  buyer.Remove<InteractWithWave>();
  buyer.Get<GraphicTransformRef>().ReturnToBot();  // upright too: the last wave may have left it tilted
  const Entity point = SurfPointOf(buyer);
  if (!point) return;
  FinishWith<SurfPoint>(point, buyer);
  // The board is hidden only once a surf point has been found and settled with.
  ShowSurfboard(buyer, false);
  buyer.Remove<SurfPointSelected>();
}

}  // namespace sandbar
