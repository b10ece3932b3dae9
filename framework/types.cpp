/*
 * Enters the framework's types in the tables through which content finds them by kind: databases,
 * prototype data, screen animations, components and graph tasks. It has to run before content that
 * names one of these types is read.
 */
#include "framework/types.h"

#include "framework/ecs/components.h"
#include "framework/ecs/kn_component.h"
#include "framework/ecs/kn_entity.h"
#include "framework/events/kn_events_database.h"
#include "framework/graph_tasks/event_tasks.h"
#include "framework/graph_tasks/fsm_owner_ref.h"
#include "framework/graph_tasks/kn_graph_runner_view.h"
#include "framework/graph_tasks/scene_tasks.h"
#include "framework/graph_tasks/ui_tasks.h"
#include "framework/physics/cast_events_providers.h"
#include "framework/physics/rigidbody_ref.h"
#include "framework/pools/kn_pools_database.h"
#include "framework/scenes/kn_scenes_database.h"
#include "framework/tags/kn_tags_database.h"
#include "framework/ui/button_view.h"
#include "framework/ui/screen_animation_view.h"
#include "framework/ui/toggle_view.h"

namespace keelson {

void RegisterFrameworkTypes() {
  // The table is chosen by base class, so a new type belongs in the call for the base through
  // which content holds it.
  TypeTable<KNDatabase>::Add<KNEventsDatabase, KNPoolsDatabase, KNScenesDatabase, KNTagsDatabase, KNUIDatabase>();
  // KNPrototypeData is listed in its own table because it is both the base and a usable kind.
  TypeTable<KNPrototypeData>::Add<KNPrototypeData, KNSplitPrototypeData>();

  TypeTable<IKNScreenAnimation>::Add<FadeCurveScreenAnimation, MoveCurveScreenAnimation, ScaleCurveScreenAnimation,
                                     FadeTweenScreenAnimation, MoveTweenScreenAnimation, ScaleTweenScreenAnimation>();

  // KNScreenView is left out: its show and close hooks are pure, so no object of that class can be
  // made. ScreenView and PopUpView stand in the table instead.
  TypeTable<Component>::Add<ButtonView, ToggleView, ScreenView, PopUpView, ScreenAnimationView>();
  TypeTable<Component>::Add<KNEntity, KNGraphRunnerView>();
  TypeTable<Component>::Add<KNTriggerEventsProvider, KNCollisionEventsProvider, KNBoxTriggerCastEventsProvider,
                            KNCapsuleTriggerCastEventsProvider, KNSphereTriggerCastEventsProvider>();
  MakeAuthorable<FSMOwnerRef, RigidbodyRef, TagRef>();

  // Actions and conditions have separate tables, so one subject may need a type in both, as
  // LoadSceneActionTask and LoadSceneConditionTask do.
  ActionTypes::Add<BroadcastEventActionTask, LoadSceneActionTask, UnloadSceneActionTask, UnloadActiveSceneActionTask,
                   ReloadSceneActionTask, ButtonClickActionTask, ToggleClickActionTask, ShowScreenActionTask,
                   CloseScreenActionTask>();
  ConditionTypes::Add<EventReceivedConditionTask, LoadSceneConditionTask, LoadedSceneConditionTask,
                      ButtonClickedScreenConditionTask, ToggleClickedScreenConditionTask, ShowScreenConditionTask,
                      CloseScreenConditionTask, ScreenShownConditionTask, ScreenClosedConditionTask>();
}

}  // namespace keelson
