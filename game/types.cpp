/*
 * Registers the concrete types that content may refer to, grouped by the table they belong to:
 * databases, items, tasks, tutorial conditions, graph actions and components. RegisterGameTypes is
 * the single way in; it runs the framework's registration, then the three local groups, then that
 * of the features. It has to run before any content that uses these types is read.
 */
#include "game/types.h"

#include "framework/types.h"
#include "game/data/activities_database.h"
#include "game/data/audio_database.h"
#include "game/data/bubbles_database.h"
#include "game/data/game_settings_database.h"
#include "game/data/items_database.h"
#include "game/data/parameters_database.h"
#include "game/data/products_database.h"
#include "game/data/unlockables_database.h"
#include "game/features/activities/activity_action.h"
#include "game/features/authoring.h"
#include "game/features/player/joystick_views.h"
#include "game/presentation/graph_tasks/clean_data_action_task.h"
#include "game/presentation/graph_tasks/is_pool_service_initialized_condition_task.h"
#include "game/presentation/graph_tasks/play_music_action_task.h"
#include "game/presentation/guidance/notification_arrow_view.h"
#include "game/presentation/guidance/tutorial_conditions.h"
#include "game/presentation/guidance/tutorial_database.h"
#include "game/presentation/guidance/tutorial_hint_screen_view.h"
#include "game/presentation/guidance/tutorial_vignette_view.h"
#include "game/presentation/views/pay_zone_element_view.h"
#include "game/presentation/views/settings_views.h"
#include "game/presentation/views/task_views.h"
#include "game/presentation/views/upgrade_views.h"
#include "game/presentation/views/wallet_views.h"
#include "game/presentation/visuals/safe_area_view.h"
#include "game/root/app_loader_view.h"
#include "game/root/context_root.h"
#include "game/root/debug_ui.h"
#include "game/root/frame_rate_limiter.h"
#include "game/root/loading_screen_view.h"
#include "game/services/tasks/task_database.h"
#include "game/services/tasks/task_kinds.h"
#include "platform/content/type_table.h"

namespace sandbar {
namespace {

// Types that hold data or rules. Each table is keyed by a base type, so a new class goes into the
// list of the base through which content refers to it.
void RegisterData() {
  TypeTable<KNDatabase>::Add<ActivitiesDatabase, AudioDatabase, BubblesDatabase, BuildingsDatabase,
                             GameSettingsDatabase, ItemsDatabase, PlayerParametersDatabase, ProductsDatabase,
                             TaskDatabase, TutorialDatabase, WorkerParametersDatabase, WorkersDatabase>();
  TypeTable<IItem>::Add<ValueItem>();
  // Concrete kinds only. ItemDropTask, UnlockTask and UpgradeTask are left out because they are
  // bases for these; the last two have pure virtual methods and could not be created at all. A new
  // kind in task_kinds.h needs an entry here too.
  TypeTable<ITask>::Add<CleanChangingRoomTask, CleanJetSkiTask, CollectItemsFromStackTask, CollectItemTask,
                        DropResourcesToStackTask, IssueItemTask, RentTask, TakeObjectsFromGeneratorTask,
                        UnlockBuildingTask, UnlockEmployeeTask, UnlockWorkerTask, UpgradePlayerParameterTask>();
  TypeTable<ITutorialStepCondition>::Add<AddToItemCondition, BuildingUnlockedCondition, EarnItemsCondition,
                                         EnoughMoneyForUnlockCondition, GettingZoneQueueNotEmptyCondition,
                                         GiveItemCondition, ItemsDroppedCondition, UpgradeCharacterParameterCondition,
                                         WaitEventCondition, WaitForItemsCondition, WaitForItemsInStackCondition,
                                         WaitScreenStateCondition, WorkerHiredCondition>();
}

// What the start of the app needs: the root components, and the graph nodes, whose actions and
// conditions go into tables of their own.
void RegisterStartUp() {
  TypeTable<Component>::Add<AppLoaderView, ContextRoot, DebugUI, FrameRateLimiter, LoadingScreenView>();
  ActionTypes::Add<CleanDataActionTask, PlayMusicActionTask>();
  ConditionTypes::Add<IsPoolServiceInitializedConditionTask>();
}

// Adds to the same Component table several times, as RegisterStartUp does. The calls add up, and
// the split merely groups the views by screen or purpose, so a new view can join whichever group
// fits.
void RegisterViews() {
  TypeTable<Component>::Add<DynamicJoystickView, FixedJoystickView, FloatingJoystickView>();
  TypeTable<Component>::Add<FlowEffectItemElementView, ItemElementView, PayZoneElementView, SafeAreaView,
                            SettingsButtonView, SettingsPopUpView>();
  TypeTable<Component>::Add<PlayerParameterView, UpgradePlayerButtonView, UpgradePlayersPopUpView,
                            UpgradeWorkerButtonView, UpgradeWorkersPopUpView, WorkerParameterView>();
  TypeTable<Component>::Add<TaskCameraFocusButtonView, TaskDescriptionElementView, TaskIconElemetView, TaskPopupView,
                            TaskProgressElementView, TaskRewardButtonView, TaskRewardElementView, TaskTitleElementView,
                            TaskValueElementView>();
  TypeTable<Component>::Add<NotificationArrowView, TutorialHintScreenView, TutorialMaskElementView,
                            TutorialVignetteView, UnmaskraycastFilter>();
}

}  // namespace

void RegisterGameTypes() {
  RegisterFrameworkTypes();
  RegisterData();
  RegisterStartUp();
  RegisterViews();
  RegisterFeatureTypes();
}

}  // namespace sandbar
