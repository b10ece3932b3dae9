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
#include "platform/content/type_table.h"

namespace sandbar {
namespace {

void RegisterData() {
  TypeTable<KNDatabase>::Add<ActivitiesDatabase, AudioDatabase, BubblesDatabase, BuildingsDatabase,
                             GameSettingsDatabase, ItemsDatabase, PlayerParametersDatabase, ProductsDatabase,
                             WorkerParametersDatabase, WorkersDatabase>();
  TypeTable<IItem>::Add<ValueItem>();
}

}  // namespace

void RegisterGameTypes() {
  RegisterFrameworkTypes();
  RegisterData();
}

}  // namespace sandbar
