// Written by tools/generate-vocabulary from content/lib/vocabulary.libsonnet. Do not edit.
#pragma once

#include "framework/events/kn_events_database.h"
#include "framework/pools/kn_pools_service.h"
#include "framework/scenes/kn_scenes_database.h"
#include "framework/tags/kn_tag.h"
#include "framework/ui/kn_ui_database.h"
#include "game/sandbar.h"

namespace sandbar {

struct KNTags {
  static const KNTag Player__Player;
  static const KNTag Characters__Buyer;
  static const KNTag Workers__Porter;
  static const KNTag Workers__Main_Cashier;
  static const KNTag Workers__Jet_Ski_Cashier;
  static const KNTag Workers__Bar_Cashier;
  static const KNTag Workers__Assistant;
  static const KNTag Workers__Changing_Room_Cleaner;
  static const KNTag Workers__Jet_Ski_Cleaner;
  static const KNTag Buildings__Bar;
  static const KNTag Buildings__Upgrade_Workers;
  static const KNTag Buildings__Upgrade_Player;
  static const KNTag Buildings__Boat;
  static const KNTag Buildings__Main_Issue_Zone;
  static const KNTag Buildings__Jet_Ski_Rent_Zone;
  static const KNTag Buildings__Changing_Room_1;
  static const KNTag Buildings__Changing_Room_2;
  static const KNTag Buildings__Changing_Room_3;
  static const KNTag Buildings__Changing_Room_4;
  static const KNTag Buildings__Changing_Room_5;
  static const KNTag Buildings__Changing_Room_6;
  static const KNTag Buildings__Changing_Rooms_Group;
  static const KNTag Buildings__Jet_Ski_1;
  static const KNTag Buildings__Jet_Ski_2;
  static const KNTag Buildings__Jet_Ski_3;
  static const KNTag Buildings__Surf_Point_1;
  static const KNTag Buildings__Surf_Point_2;
  static const KNTag Buildings__Surf_Point_3;
  static const KNTag Buildings__Water_Ski_Point_1;
  static const KNTag Buildings__Water_Ski_Point_2;
  static const KNTag Buildings__Water_Ski_Point_3;
  static const KNTag Buildings__Surfboard_Generator;
  static const KNTag Buildings__Water_Ski_Generator;
  static const KNTag Buildings__Bar_Food_Generator;
  static const KNTag Buildings__Changing_Room;
  static const KNTag Buildings__Jet_Ski;
  static const KNTag Queue__Main;
  static const KNTag Queue__Jet_Ski;
  static const KNTag Queue__Changing_Rooms;
  static const KNTag Queue__Ride_Jet_Ski;
  static const KNTag Queue__Surf_Area;
  static const KNTag Queue__Skiing_Area;
  static const KNTag Queue__Bar;
  static const KNTag Items__Cash;
  static const KNTag Items__Bar_Food;
  static const KNTag Items__Lounger;
  static const KNTag Items__Trash;
  static const KNTag Items__Sea_Item;
  static const KNTag Items__Surfboard;
  static const KNTag Items__Water_Skis;
  static const KNTag Items__Bar_Barrel;
  static const KNTag Upgrade_Parameters__Move_Speed;
  static const KNTag Upgrade_Parameters__Stack_Capacity;
  static const KNTag Upgrade_Parameters__Employee;
  static const KNTag TutorialSteps__Smooth_Beach;
  static const KNTag TutorialSteps__Pickup_Trash;
  static const KNTag TutorialSteps__Dump_Trash;
  static const KNTag TutorialSteps__Pickup_Money_Recycler;
  static const KNTag TutorialSteps__Earn_Money;
  static const KNTag TutorialSteps__Unlock_Character_Upgrade;
  static const KNTag TutorialSteps__Upgrade_Stack_Capacity;
  static const KNTag TutorialSteps__Describe_Game_Goal;
  static const KNTag TutorialSteps__Unlock_Lounger_Zone;
  static const KNTag TutorialSteps__Give_Sunbed;
  static const KNTag TutorialSteps__Pick_Up_Sunbed;
  static const KNTag TutorialSteps__Return_Sunbed;
  static const KNTag TutorialSteps__Unlock_HR_Zone;
  static const KNTag TutorialSteps__Hire_Loungers_Cashier;
  static const KNTag TutorialSteps__Unlock_Bar_Zone;
  static const KNTag TutorialSteps__Give_Customer_Drink;
  static const KNTag SFX__Bubble_Money;
  static const KNTag SFX__Button_Click;
  static const KNTag SFX__Collect_Resource;
  static const KNTag SFX__Drop_Money;
  static const KNTag SFX__Upgrade;
  static const KNTag SFX__Water_Splash;
  static const KNTag SFX__Engine_Sound;
  static const KNTag SFX__Cash_Register;
  static const KNTag SFX__Beach_Waves_1;
  static const KNTag SFX__Beach_Waves_2;
  static const KNTag SFX__Beach_Waves_3;
  static const KNTag Music__Music_1;
  static const KNTag Activities__Surfing;
  static const KNTag Activities__Water_Skiing;
  static const KNTag Activities__Jet_Skiing;
  static const KNTag Activities__Bar;
  static const KNTag Stack__Main_Issue_Zone_Cash;
  static const KNTag Stack__Jet_Ski_Rent_Zone_Cash;
  static const KNTag Stack__Bar_Issue_Zone_Cash;
  static const KNTag Stack__Start_Cash_Stack;
  static const KNTag Stack__Surf_Point_Tips_1;
  static const KNTag Stack__Surf_Point_Tips_2;
  static const KNTag Stack__Surf_Point_Tips_3;
  static const KNTag Stack__Water_Ski_Point_Tips_1;
  static const KNTag Stack__Water_Ski_Point_Tips_2;
  static const KNTag Stack__Water_Ski_Point_Tips_3;
  static const KNTag Stack__Changing_Room_Tips;
  static const KNTag Stack__Jet_Ski_Tips_1;
  static const KNTag Stack__Jet_Ski_Tips_2;
  static const KNTag Stack__Jet_Ski_Tips_3;
  static const KNTag Stack__Changing_Room_Trash;
  static const KNTag Stack__Jet_Ski_Trash;
  static const KNTag Stack__Surfboards_Issue_Zone;
  static const KNTag Stack__Water_Ski_Issue_Zone;
  static const KNTag Stack__Bar_Issue_Zone;
  static const KNTag Spawn_Point__Main;
  static const KNTag Spawn_Point__Jet_Ski;

  static std::vector<KNType> All();
};

struct KNTagsGroups {
  static const KNTagsGroup Player;
  static const KNTagsGroup Characters;
  static const KNTagsGroup Workers;
  static const KNTagsGroup Buildings;
  static const KNTagsGroup Queue;
  static const KNTagsGroup Items;
  static const KNTagsGroup Upgrade_Parameters;
  static const KNTagsGroup TutorialSteps;
  static const KNTagsGroup SFX;
  static const KNTagsGroup Music;
  static const KNTagsGroup Activities;
  static const KNTagsGroup Stack;
  static const KNTagsGroup Spawn_Point;

  static std::vector<KNType> All();
};

struct KNEvents {
  static const KNEvent UI__Show_Upgrade_Player_Pop_Up;
  static const KNEvent UI__Upgrade_Player;
  static const KNEvent UI__Show_Upgrade_Workers_Pop_Up;
  static const KNEvent UI__Upgrade_Worker;
  static const KNEvent UI__Close_Upgrade_Player_Pop_Up;
  static const KNEvent UI__Close_Upgrade_Workers_Pop_Up;
  static const KNEvent Tutorial__ShowHint;
  static const KNEvent Tutorial__HideHint;
  static const KNEvent Tutorial__AddToItems;
  static const KNEvent Tutorial__ShowVignette;
  static const KNEvent Tutorial__HideVignette;
  static const KNEvent Tutorial__HintBackHidden;
  static const KNEvent Game__ReloadLevel;
  static const KNEvent Game__Item_Dropped;
  static const KNEvent Game__Changing_Room_Cleaned;
  static const KNEvent Game__Jet_Ski_Cleaned;
  static const KNEvent Game__Item_Issued;
  static const KNEvent Game__Rent_Completed;
  static const KNEvent Game__Pick_Stack_Item;
  static const KNEvent Game__Focus_Camera_Target;

  static std::vector<KNType> All();
};

struct KNScreens {
  static const KNScreen Screens__Loading;
  static const KNScreen Screens__Game;
  static const KNScreen Screens__Tutorial_Hint;
  static const KNScreen PopUps__Upgrade_Player;
  static const KNScreen PopUps__Upgrade_Workers;
  static const KNScreen PopUps__Settings;
  static const KNScreen PopUps__Task;

  static std::vector<KNType> All();
};

struct KNButtons {
  static const KNButton Screens__Game__Settings;
  static const KNButton PopUps__Upgrade_Player__Upgrade;
  static const KNButton PopUps__Upgrade_Player__Close;
  static const KNButton PopUps__Upgrade_Workers__Upgrade;
  static const KNButton PopUps__Upgrade_Workers__Close;
  static const KNButton PopUps__Settings__Music;
  static const KNButton PopUps__Settings__Sound;
  static const KNButton PopUps__Settings__Vibrations;
  static const KNButton PopUps__Settings__Close;
  static const KNButton PopUps__Task__Get_Reward;
  static const KNButton PopUps__Task__Focus_Camera;

  static std::vector<KNType> All();
};

struct KNToggles {
  static std::vector<KNType> All();
};

struct KNPrototypes {
  static const KNPrototype Items__Cash;
  static const KNPrototype Items__Bar_Food;
  static const KNPrototype Items__Surfboard;
  static const KNPrototype Items__Water_Skis;
  static const KNPrototype Items__Bar_Barrel;
  static const KNPrototype Characters__Buyer;
  static const KNPrototype Others__Left_Footprint;
  static const KNPrototype Others__Right_Footprint;
  static const KNPrototype Others__Max_Indicator;
  static const KNPrototype Others__Text_Notification;
  static const KNPrototype Others__Counter_Notification;
  static const KNPrototype Others__Emoji_Notification;
  static const KNPrototype Others__Wave;
  static const KNPrototype Trash__Trash_1;
  static const KNPrototype Trash__Trash_2;
  static const KNPrototype Trash__Trash_3;
  static const KNPrototype Trash__Trash_4;
  static const KNPrototype Trash__Trash_5;
  static const KNPrototype Trash__Trash_6;
  static const KNPrototype Trash__Trash_7;
  static const KNPrototype Trash__Trash_8;
  static const KNPrototype Trash__Trash_9;
  static const KNPrototype Workers__Assistant;
  static const KNPrototype Tutorial__Mini_Point_Arrow;

  static std::vector<KNType> All();
};

struct KNScenes {
  static const KNScene Levels__Level_1;
  static const KNScene Global__Context;
  static const KNScene Global__Loader;

  static std::vector<KNType> All();
};

struct KNScenesGroups {
  static const KNScenesGroup Levels;
  static const KNScenesGroup Global;

  static std::vector<KNType> All();
};

}  // namespace sandbar
