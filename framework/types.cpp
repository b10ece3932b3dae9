#include "framework/types.h"

#include "framework/ecs/components.h"
#include "framework/ecs/kn_component.h"
#include "framework/ecs/kn_entity.h"
#include "framework/events/kn_events_database.h"
#include "framework/pools/kn_pools_database.h"
#include "framework/scenes/kn_scenes_database.h"
#include "framework/tags/kn_tags_database.h"
#include "framework/ui/button_view.h"
#include "framework/ui/screen_animation_view.h"
#include "framework/ui/toggle_view.h"

namespace keelson {

void RegisterFrameworkTypes() {
  TypeTable<KNDatabase>::Add<KNEventsDatabase, KNPoolsDatabase, KNScenesDatabase, KNTagsDatabase, KNUIDatabase>();
  TypeTable<KNPrototypeData>::Add<KNPrototypeData, KNSplitPrototypeData>();

  TypeTable<IKNScreenAnimation>::Add<FadeCurveScreenAnimation, MoveCurveScreenAnimation, ScaleCurveScreenAnimation, FadeTweenScreenAnimation, MoveTweenScreenAnimation, ScaleTweenScreenAnimation>();

  TypeTable<Component>::Add<ButtonView, ToggleView, ScreenView, PopUpView, ScreenAnimationView>();
  TypeTable<Component>::Add<KNEntity>();
  MakeAuthorable<TagRef>();
}

}  // namespace keelson
