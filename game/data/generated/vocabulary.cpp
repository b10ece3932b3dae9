// Written by tools/generate-vocabulary from content/lib/vocabulary.libsonnet. Do not edit.
#include "game/data/generated/vocabulary.h"

namespace sandbar {

const KNTag KNTags::Player__Player("86c87e85-fcdf-234d-8144-1091243ddf4e", "Player/Player");
const KNTag KNTags::Characters__Buyer("7a02696a-f9a7-f233-c17a-7536c3e47506", "Characters/Buyer");
const KNTag KNTags::Workers__Porter("2bff11ba-1f82-229b-514d-3c4a0779cfee", "Workers/Porter");
const KNTag KNTags::Workers__Main_Cashier("4b40be19-ac5e-0012-a8bf-e9fb72592269", "Workers/Main Cashier");
const KNTag KNTags::Workers__Jet_Ski_Cashier("3d55db92-f407-6f4c-ea93-90016cadcfbb", "Workers/Jet Ski Cashier");
const KNTag KNTags::Workers__Bar_Cashier("589de305-7794-5336-da0e-503a8b06446c", "Workers/Bar Cashier");
const KNTag KNTags::Workers__Assistant("1c7a5b76-8062-a446-73fd-b1db190b65a0", "Workers/Assistant");
const KNTag KNTags::Workers__Changing_Room_Cleaner("a38c25af-fb30-ef2b-69bc-67d21125d73a",
                                                   "Workers/Changing Room Cleaner");
const KNTag KNTags::Workers__Jet_Ski_Cleaner("499952f7-4881-d263-4f23-2d8d72601abf", "Workers/Jet Ski Cleaner");
const KNTag KNTags::Buildings__Bar("aa761ff4-8b21-e541-f1ba-5fd1122d5d20", "Buildings/Bar");
const KNTag KNTags::Buildings__Upgrade_Workers("50ccfdbc-b530-b5bc-fc4e-3d2c5f247ee8", "Buildings/Upgrade Workers");
const KNTag KNTags::Buildings__Upgrade_Player("7c31814e-7977-bf8e-ee96-49f90ec9a89e", "Buildings/Upgrade Player");
const KNTag KNTags::Buildings__Boat("a123a2b0-2fbf-f76c-3ecc-78fdc4f273cc", "Buildings/Boat");
const KNTag KNTags::Buildings__Main_Issue_Zone("f994e10a-278c-ee4c-aa3f-58dc99b7a465", "Buildings/Main Issue Zone");
const KNTag KNTags::Buildings__Jet_Ski_Rent_Zone("a69d07f2-25fa-bb9f-cdca-ce81fdcaab2e", "Buildings/Jet Ski Rent Zone");
const KNTag KNTags::Buildings__Changing_Room_1("d70c1018-7874-ce51-996d-713b25522ae1", "Buildings/Changing Room 1");
const KNTag KNTags::Buildings__Changing_Room_2("83aa11af-5702-561b-8b64-8e45eb34b1a5", "Buildings/Changing Room 2");
const KNTag KNTags::Buildings__Changing_Room_3("c6240a90-a945-4a07-5f36-cc38fa0d6fac", "Buildings/Changing Room 3");
const KNTag KNTags::Buildings__Changing_Room_4("9787e493-fbf8-605b-9b2d-9cba905ff869", "Buildings/Changing Room 4");
const KNTag KNTags::Buildings__Changing_Room_5("37415dc6-90d2-da35-e6bb-07fcae001560", "Buildings/Changing Room 5");
const KNTag KNTags::Buildings__Changing_Room_6("69b7ecc1-eb9e-e63a-6ea3-e0c8c2419b1a", "Buildings/Changing Room 6");
const KNTag KNTags::Buildings__Changing_Rooms_Group("9be06f41-6a9c-28e9-5441-6832d8ae6149",
                                                    "Buildings/Changing Rooms Group");
const KNTag KNTags::Buildings__Jet_Ski_1("c9130656-bcfe-c636-3f68-a044ded9b734", "Buildings/Jet Ski 1");
const KNTag KNTags::Buildings__Jet_Ski_2("c4f784a6-cde0-5c14-ef25-a6555e00b495", "Buildings/Jet Ski 2");
const KNTag KNTags::Buildings__Jet_Ski_3("914802b3-cfec-a332-eed6-36a024c24ccd", "Buildings/Jet Ski 3");
const KNTag KNTags::Buildings__Surf_Point_1("d9a97b8a-cbd2-1b93-dac3-27c17c42a586", "Buildings/Surf Point 1");
const KNTag KNTags::Buildings__Surf_Point_2("c9848655-7de4-2747-92c4-8fdb9725851e", "Buildings/Surf Point 2");
const KNTag KNTags::Buildings__Surf_Point_3("d6983ffe-3375-3cd9-aeb9-b715553cc621", "Buildings/Surf Point 3");
const KNTag KNTags::Buildings__Water_Ski_Point_1("49fe1bbb-ad30-ebd9-2de6-92cf327a8bea", "Buildings/Water Ski Point 1");
const KNTag KNTags::Buildings__Water_Ski_Point_2("76570e38-78c0-085b-b6a3-057e2889b1ad", "Buildings/Water Ski Point 2");
const KNTag KNTags::Buildings__Water_Ski_Point_3("5cca0a56-6417-8281-330e-4fd4e5b7d83a", "Buildings/Water Ski Point 3");
const KNTag KNTags::Buildings__Surfboard_Generator("911f19fd-6611-f140-641f-cfab4be1d1d1",
                                                   "Buildings/Surfboard Generator");
const KNTag KNTags::Buildings__Water_Ski_Generator("25c3a45b-f6a7-e3a3-4d0a-3a4b6654c711",
                                                   "Buildings/Water Ski Generator");
const KNTag KNTags::Buildings__Bar_Food_Generator("61566d4d-bfb3-2ac1-709b-6cfb92c829ca",
                                                  "Buildings/Bar Food Generator");
const KNTag KNTags::Buildings__Changing_Room("a677b809-f56f-e85f-b222-0bdd5e143165", "Buildings/Changing Room");
const KNTag KNTags::Buildings__Jet_Ski("acde467a-f2d8-64de-0f77-7b4b4a8c1e82", "Buildings/Jet Ski");
const KNTag KNTags::Queue__Main("832c5de8-8d59-9557-8308-a370cc06a655", "Queue/Main");
const KNTag KNTags::Queue__Jet_Ski("9ff852f1-2dc7-57c7-6162-77d94753344e", "Queue/Jet Ski");
const KNTag KNTags::Queue__Changing_Rooms("de6702ef-d755-e9b7-585c-ce704d9f5e83", "Queue/Changing Rooms");
const KNTag KNTags::Queue__Ride_Jet_Ski("aae307b6-caa4-2224-bc66-53f30003e97f", "Queue/Ride Jet Ski");
const KNTag KNTags::Queue__Surf_Area("78ac8038-53d0-bfa8-8a7d-033891f23f4c", "Queue/Surf Area");
const KNTag KNTags::Queue__Skiing_Area("d85f74fb-0134-59e3-57ce-408425d9e869", "Queue/Skiing Area");
const KNTag KNTags::Queue__Bar("ca4c1246-4bc8-6f34-2bd2-4600fe2a5366", "Queue/Bar");
const KNTag KNTags::Items__Cash("41b91fe9-35ce-0618-53ad-4a68e4a91a81", "Items/Cash");
const KNTag KNTags::Items__Bar_Food("744b92b8-90f2-f4ec-c30b-969126de4e6d", "Items/Bar Food");
const KNTag KNTags::Items__Lounger("c5945658-fccb-b623-2e5a-6bba4c5057e1", "Items/Lounger");
const KNTag KNTags::Items__Trash("d6525a9b-9298-a44f-4962-eac5e8150184", "Items/Trash");
const KNTag KNTags::Items__Sea_Item("810784e1-d145-7cce-65df-74cc6687a6b3", "Items/Sea Item");
const KNTag KNTags::Items__Surfboard("257c763c-6b7a-8143-2f17-658a447acbf9", "Items/Surfboard");
const KNTag KNTags::Items__Water_Skis("b384cd30-c14c-6e14-5d30-5d8c4a279df7", "Items/Water Skis");
const KNTag KNTags::Items__Bar_Barrel("8ace29d7-27b0-643f-eedf-7a80b40bfcfd", "Items/Bar Barrel");
const KNTag KNTags::Upgrade_Parameters__Move_Speed("36a3e74b-5693-f8fc-90b0-262e83296bf6",
                                                   "Upgrade Parameters/Move Speed");
const KNTag KNTags::Upgrade_Parameters__Stack_Capacity("14a1a040-d229-62e8-238a-482e96de6ac0",
                                                       "Upgrade Parameters/Stack Capacity");
const KNTag KNTags::Upgrade_Parameters__Employee("f52f2a41-f0e2-5343-c6c8-15018fc965fb", "Upgrade Parameters/Employee");
const KNTag KNTags::TutorialSteps__Smooth_Beach("904a59b5-5330-5bd0-3596-79d0effb8130", "TutorialSteps/Smooth Beach");
const KNTag KNTags::TutorialSteps__Pickup_Trash("869b0a62-c0b2-1021-c779-313fb47e21f3", "TutorialSteps/Pickup Trash");
const KNTag KNTags::TutorialSteps__Dump_Trash("d5c6f324-a974-db98-6a72-01dcdfb95535", "TutorialSteps/Dump Trash");
const KNTag KNTags::TutorialSteps__Pickup_Money_Recycler("b5fe2798-bfe3-ee91-6819-fe124c7d0a3b",
                                                         "TutorialSteps/Pickup Money Recycler");
const KNTag KNTags::TutorialSteps__Earn_Money("ba7f7321-b461-ee20-fb21-03f1057e31e4", "TutorialSteps/Earn Money");
const KNTag KNTags::TutorialSteps__Unlock_Character_Upgrade("95158bad-5c59-9bd0-0a5a-991c6fd829ab",
                                                            "TutorialSteps/Unlock Character Upgrade");
const KNTag KNTags::TutorialSteps__Upgrade_Stack_Capacity("97ed066f-4924-ec82-49f5-a5645c416b3d",
                                                          "TutorialSteps/Upgrade Stack Capacity");
const KNTag KNTags::TutorialSteps__Describe_Game_Goal("1066a875-dc9f-330e-6dfa-a32d236771fe",
                                                      "TutorialSteps/Describe Game Goal");
const KNTag KNTags::TutorialSteps__Unlock_Lounger_Zone("81eae4a9-7331-3f9a-ebbc-74f6c49254f6",
                                                       "TutorialSteps/Unlock Lounger Zone");
const KNTag KNTags::TutorialSteps__Give_Sunbed("ba752ede-464f-23e5-e09a-7bc260ea0780", "TutorialSteps/Give Sunbed");
const KNTag KNTags::TutorialSteps__Pick_Up_Sunbed("fc460de4-36d9-d0a1-42ce-a4028fb7e51f",
                                                  "TutorialSteps/Pick Up Sunbed");
const KNTag KNTags::TutorialSteps__Return_Sunbed("e820426a-e07d-16de-7bc9-f629535f4bb9", "TutorialSteps/Return Sunbed");
const KNTag KNTags::TutorialSteps__Unlock_HR_Zone("ff927bb0-2d85-7785-6b75-94a265447b00",
                                                  "TutorialSteps/Unlock HR Zone");
const KNTag KNTags::TutorialSteps__Hire_Loungers_Cashier("8287d18b-7b97-1d58-3c8d-8f27630d25f2",
                                                         "TutorialSteps/Hire Loungers Cashier");
const KNTag KNTags::TutorialSteps__Unlock_Bar_Zone("abdc5547-85f3-1c5c-c4d2-5df2cfc076cf",
                                                   "TutorialSteps/Unlock Bar Zone");
const KNTag KNTags::TutorialSteps__Give_Customer_Drink("75301876-ba7e-7597-96e9-dfb1871deae4",
                                                       "TutorialSteps/Give Customer Drink");
const KNTag KNTags::SFX__Bubble_Money("9ef9a8f0-9ece-c3c5-2d50-b91161e8f2f2", "SFX/Bubble Money");
const KNTag KNTags::SFX__Button_Click("51b94e6c-39eb-3603-2453-2853a233893f", "SFX/Button Click");
const KNTag KNTags::SFX__Collect_Resource("852703f1-79fe-e1bd-8d86-37117d4a98ad", "SFX/Collect Resource");
const KNTag KNTags::SFX__Drop_Money("34079d4f-1111-eb42-9ded-dd8cdfdc5b38", "SFX/Drop Money");
const KNTag KNTags::SFX__Upgrade("1329e4c8-5475-e4aa-652d-49f2b2533633", "SFX/Upgrade");
const KNTag KNTags::SFX__Water_Splash("5999c9d5-4690-63e5-770a-e4da1c9138ae", "SFX/Water Splash");
const KNTag KNTags::SFX__Engine_Sound("5d536486-64dc-1991-8805-162d8ef465a7", "SFX/Engine Sound");
const KNTag KNTags::SFX__Cash_Register("7e8122a9-0eda-47b5-0011-768120283a05", "SFX/Cash Register");
const KNTag KNTags::SFX__Beach_Waves_1("217b0315-7f16-9ed0-ce66-29a23b99a4db", "SFX/Beach Waves 1");
const KNTag KNTags::SFX__Beach_Waves_2("79c8bf5b-35a9-b360-ff5d-f7ebd60ec717", "SFX/Beach Waves 2");
const KNTag KNTags::SFX__Beach_Waves_3("cf48b1b5-78bf-7fc0-de6a-4afcc4df1c4a", "SFX/Beach Waves 3");
const KNTag KNTags::Music__Music_1("4bd738d8-e660-6841-df60-4752560f36ea", "Music/Music 1");
const KNTag KNTags::Activities__Surfing("ebc7fbc6-4808-bf12-46c8-4a5aa62e3f92", "Activities/Surfing");
const KNTag KNTags::Activities__Water_Skiing("e956ad91-25fc-d207-aa86-e07613eb811b", "Activities/Water Skiing");
const KNTag KNTags::Activities__Jet_Skiing("8a0cd99d-1920-5187-731c-3693871b1509", "Activities/Jet Skiing");
const KNTag KNTags::Activities__Bar("759d0769-2b30-a458-0fc9-e5b908cbbf36", "Activities/Bar");
const KNTag KNTags::Stack__Main_Issue_Zone_Cash("1cef6862-9ac4-eeb2-a670-b1ad1ea5b437", "Stack/Main Issue Zone Cash");
const KNTag KNTags::Stack__Jet_Ski_Rent_Zone_Cash("d7f10253-7c2a-a794-5d14-d625f6e96d84",
                                                  "Stack/Jet Ski Rent Zone Cash");
const KNTag KNTags::Stack__Bar_Issue_Zone_Cash("626ca635-bd85-f660-385a-14e897a33085", "Stack/Bar Issue Zone Cash");
const KNTag KNTags::Stack__Start_Cash_Stack("595dadbe-deb6-8dc5-9777-00d60d24461c", "Stack/Start Cash Stack");
const KNTag KNTags::Stack__Surf_Point_Tips_1("d583c9bc-f75b-3504-380c-275eb05fdb5b", "Stack/Surf Point Tips 1");
const KNTag KNTags::Stack__Surf_Point_Tips_2("a9399a4e-ce46-b2c1-2671-0b04d8941986", "Stack/Surf Point Tips 2");
const KNTag KNTags::Stack__Surf_Point_Tips_3("ad088a36-3cc8-585a-bd72-4b3e19c176ba", "Stack/Surf Point Tips 3");
const KNTag KNTags::Stack__Water_Ski_Point_Tips_1("77f667ff-7f9c-5555-7e82-b038579b750d",
                                                  "Stack/Water Ski Point Tips 1");
const KNTag KNTags::Stack__Water_Ski_Point_Tips_2("304e7f38-b6e5-d6ab-a496-dc2ff1fce2e6",
                                                  "Stack/Water Ski Point Tips 2");
const KNTag KNTags::Stack__Water_Ski_Point_Tips_3("88aec8c4-4660-e0f9-ead6-a3a171e3b026",
                                                  "Stack/Water Ski Point Tips 3");
const KNTag KNTags::Stack__Changing_Room_Tips("72f8307e-b3c1-5bf2-973b-a04e0370a4ec", "Stack/Changing Room Tips");
const KNTag KNTags::Stack__Jet_Ski_Tips_1("e72f2a9e-917a-c406-c762-96e18e0f45ed", "Stack/Jet Ski Tips 1");
const KNTag KNTags::Stack__Jet_Ski_Tips_2("a498489c-c7ad-5124-6f60-4bc226eff13c", "Stack/Jet Ski Tips 2");
const KNTag KNTags::Stack__Jet_Ski_Tips_3("e5ba38d4-9631-a2e0-75b6-387a03c42769", "Stack/Jet Ski Tips 3");
const KNTag KNTags::Stack__Changing_Room_Trash("d74094b1-fe7a-07f3-6039-1a6cd6bff939", "Stack/Changing Room Trash");
const KNTag KNTags::Stack__Jet_Ski_Trash("a872de8a-8c2c-d66d-1f42-f14a589cd887", "Stack/Jet Ski Trash");
const KNTag KNTags::Stack__Surfboards_Issue_Zone("9bb14b42-8ac7-8a63-10bd-cf9e89af0f98", "Stack/Surfboards Issue Zone");
const KNTag KNTags::Stack__Water_Ski_Issue_Zone("457b53f4-6de8-96e9-3809-128f7780cb69", "Stack/Water Ski Issue Zone");
const KNTag KNTags::Stack__Bar_Issue_Zone("4763658d-0bbc-5784-1f1a-62d62e3c175e", "Stack/Bar Issue Zone");
const KNTag KNTags::Spawn_Point__Main("53dc1831-1be8-187b-2a31-2725e2ea09da", "Spawn Point/Main");
const KNTag KNTags::Spawn_Point__Jet_Ski("4e00c0d0-27b1-03d3-d3c9-c976f3472e61", "Spawn Point/Jet Ski");

std::vector<KNType> KNTags::All() {
  return {Player__Player,
          Characters__Buyer,
          Workers__Porter,
          Workers__Main_Cashier,
          Workers__Jet_Ski_Cashier,
          Workers__Bar_Cashier,
          Workers__Assistant,
          Workers__Changing_Room_Cleaner,
          Workers__Jet_Ski_Cleaner,
          Buildings__Bar,
          Buildings__Upgrade_Workers,
          Buildings__Upgrade_Player,
          Buildings__Boat,
          Buildings__Main_Issue_Zone,
          Buildings__Jet_Ski_Rent_Zone,
          Buildings__Changing_Room_1,
          Buildings__Changing_Room_2,
          Buildings__Changing_Room_3,
          Buildings__Changing_Room_4,
          Buildings__Changing_Room_5,
          Buildings__Changing_Room_6,
          Buildings__Changing_Rooms_Group,
          Buildings__Jet_Ski_1,
          Buildings__Jet_Ski_2,
          Buildings__Jet_Ski_3,
          Buildings__Surf_Point_1,
          Buildings__Surf_Point_2,
          Buildings__Surf_Point_3,
          Buildings__Water_Ski_Point_1,
          Buildings__Water_Ski_Point_2,
          Buildings__Water_Ski_Point_3,
          Buildings__Surfboard_Generator,
          Buildings__Water_Ski_Generator,
          Buildings__Bar_Food_Generator,
          Buildings__Changing_Room,
          Buildings__Jet_Ski,
          Queue__Main,
          Queue__Jet_Ski,
          Queue__Changing_Rooms,
          Queue__Ride_Jet_Ski,
          Queue__Surf_Area,
          Queue__Skiing_Area,
          Queue__Bar,
          Items__Cash,
          Items__Bar_Food,
          Items__Lounger,
          Items__Trash,
          Items__Sea_Item,
          Items__Surfboard,
          Items__Water_Skis,
          Items__Bar_Barrel,
          Upgrade_Parameters__Move_Speed,
          Upgrade_Parameters__Stack_Capacity,
          Upgrade_Parameters__Employee,
          TutorialSteps__Smooth_Beach,
          TutorialSteps__Pickup_Trash,
          TutorialSteps__Dump_Trash,
          TutorialSteps__Pickup_Money_Recycler,
          TutorialSteps__Earn_Money,
          TutorialSteps__Unlock_Character_Upgrade,
          TutorialSteps__Upgrade_Stack_Capacity,
          TutorialSteps__Describe_Game_Goal,
          TutorialSteps__Unlock_Lounger_Zone,
          TutorialSteps__Give_Sunbed,
          TutorialSteps__Pick_Up_Sunbed,
          TutorialSteps__Return_Sunbed,
          TutorialSteps__Unlock_HR_Zone,
          TutorialSteps__Hire_Loungers_Cashier,
          TutorialSteps__Unlock_Bar_Zone,
          TutorialSteps__Give_Customer_Drink,
          SFX__Bubble_Money,
          SFX__Button_Click,
          SFX__Collect_Resource,
          SFX__Drop_Money,
          SFX__Upgrade,
          SFX__Water_Splash,
          SFX__Engine_Sound,
          SFX__Cash_Register,
          SFX__Beach_Waves_1,
          SFX__Beach_Waves_2,
          SFX__Beach_Waves_3,
          Music__Music_1,
          Activities__Surfing,
          Activities__Water_Skiing,
          Activities__Jet_Skiing,
          Activities__Bar,
          Stack__Main_Issue_Zone_Cash,
          Stack__Jet_Ski_Rent_Zone_Cash,
          Stack__Bar_Issue_Zone_Cash,
          Stack__Start_Cash_Stack,
          Stack__Surf_Point_Tips_1,
          Stack__Surf_Point_Tips_2,
          Stack__Surf_Point_Tips_3,
          Stack__Water_Ski_Point_Tips_1,
          Stack__Water_Ski_Point_Tips_2,
          Stack__Water_Ski_Point_Tips_3,
          Stack__Changing_Room_Tips,
          Stack__Jet_Ski_Tips_1,
          Stack__Jet_Ski_Tips_2,
          Stack__Jet_Ski_Tips_3,
          Stack__Changing_Room_Trash,
          Stack__Jet_Ski_Trash,
          Stack__Surfboards_Issue_Zone,
          Stack__Water_Ski_Issue_Zone,
          Stack__Bar_Issue_Zone,
          Spawn_Point__Main,
          Spawn_Point__Jet_Ski};
}

const KNTagsGroup KNTagsGroups::Player("e682d427-9a13-4eeb-d358-720224336395", "Player");
const KNTagsGroup KNTagsGroups::Characters("a871090f-2f81-ff24-153e-608543068d72", "Characters");
const KNTagsGroup KNTagsGroups::Workers("bf6b46cb-e7a6-9eab-1769-922661ee6a99", "Workers");
const KNTagsGroup KNTagsGroups::Buildings("80e0f837-91dd-72c4-1133-fc10582ea9b0", "Buildings");
const KNTagsGroup KNTagsGroups::Queue("239bd0a6-35ea-1fc2-85af-9b6de6d0b7d3", "Queue");
const KNTagsGroup KNTagsGroups::Items("54e1dd7d-70de-8df8-21f9-31164d59017e", "Items");
const KNTagsGroup KNTagsGroups::Upgrade_Parameters("8dc94ad1-5b7c-7176-464d-d95c854e8dc0", "Upgrade Parameters");
const KNTagsGroup KNTagsGroups::TutorialSteps("2fff5e19-4a24-0469-81b9-a99e12984a4e", "TutorialSteps");
const KNTagsGroup KNTagsGroups::SFX("d3ea066c-2843-ab80-922d-58ae7899757e", "SFX");
const KNTagsGroup KNTagsGroups::Music("8179232d-e104-53bf-2e5c-d08dd7a20389", "Music");
const KNTagsGroup KNTagsGroups::Activities("7b01fbca-7000-6013-3790-5e8fc4767eae", "Activities");
const KNTagsGroup KNTagsGroups::Stack("9a782020-1e31-af95-4323-586d1977ca6a", "Stack");
const KNTagsGroup KNTagsGroups::Spawn_Point("2d7e0b3d-c02e-f237-9dd6-0050c2493092", "Spawn Point");

std::vector<KNType> KNTagsGroups::All() {
  return {Player,        Characters, Workers, Buildings,  Queue, Items,      Upgrade_Parameters,
          TutorialSteps, SFX,        Music,   Activities, Stack, Spawn_Point};
}

const KNEvent KNEvents::UI__Show_Upgrade_Player_Pop_Up("cf3c4436-4c74-7611-cf87-f19929291743",
                                                       "UI/Show Upgrade Player Pop Up");
const KNEvent KNEvents::UI__Upgrade_Player("54d62ee6-c441-6b58-9f45-c7d95b93db52", "UI/Upgrade Player");
const KNEvent KNEvents::UI__Show_Upgrade_Workers_Pop_Up("7924262d-87b2-a7f8-88cb-9802e92f20f3",
                                                        "UI/Show Upgrade Workers Pop Up");
const KNEvent KNEvents::UI__Upgrade_Worker("5a88e65f-b27f-6a63-9d0d-c46175fd521d", "UI/Upgrade Worker");
const KNEvent KNEvents::UI__Close_Upgrade_Player_Pop_Up("608afa2c-4663-f5ce-b746-6f66badb1f05",
                                                        "UI/Close Upgrade Player Pop Up");
const KNEvent KNEvents::UI__Close_Upgrade_Workers_Pop_Up("5038e7bd-6215-f0cf-1b7c-f4bd59f95c31",
                                                         "UI/Close Upgrade Workers Pop Up");
const KNEvent KNEvents::Tutorial__ShowHint("4fa3b02f-1abd-2a4b-debe-bec1fdcf0b1b", "Tutorial/ShowHint");
const KNEvent KNEvents::Tutorial__HideHint("997b81ed-588b-8633-5bb6-19b2c11a4bbe", "Tutorial/HideHint");
const KNEvent KNEvents::Tutorial__AddToItems("ab30caab-80b4-1b72-c24e-70a85ac0ba3a", "Tutorial/AddToItems");
const KNEvent KNEvents::Tutorial__ShowVignette("7b936078-4480-a0ca-39b0-24b098993a72", "Tutorial/ShowVignette");
const KNEvent KNEvents::Tutorial__HideVignette("84d778d4-df92-57ec-205c-f75a64325561", "Tutorial/HideVignette");
const KNEvent KNEvents::Tutorial__HintBackHidden("f3bdaab7-9d75-6cb2-8bd9-f7abd0514fc4", "Tutorial/HintBackHidden");
const KNEvent KNEvents::Game__ReloadLevel("2e0c0fd0-0d1b-53c6-a626-3ebcdfb23df7", "Game/ReloadLevel");
const KNEvent KNEvents::Game__Item_Dropped("ab346f7e-3cc9-063e-634a-4cac227a0974", "Game/Item Dropped");
const KNEvent KNEvents::Game__Changing_Room_Cleaned("04a2c831-9f79-4224-8fbd-d42d3922ff5f",
                                                    "Game/Changing Room Cleaned");
const KNEvent KNEvents::Game__Jet_Ski_Cleaned("1dd72424-1ad8-b448-8136-d089c75c472e", "Game/Jet Ski Cleaned");
const KNEvent KNEvents::Game__Item_Issued("cb2b7f7a-a6d8-7f46-ccc7-a0693307ab2b", "Game/Item Issued");
const KNEvent KNEvents::Game__Rent_Completed("b2bea821-77f8-e354-2cbb-7e9fb60ab128", "Game/Rent Completed");
const KNEvent KNEvents::Game__Pick_Stack_Item("eb5aa6c2-371b-02ff-50e2-3616e0f0ce80", "Game/Pick Stack Item");
const KNEvent KNEvents::Game__Focus_Camera_Target("c1cbefe8-d180-cd2b-5f4b-2de0adb44449", "Game/Focus Camera Target");

std::vector<KNType> KNEvents::All() {
  return {UI__Show_Upgrade_Player_Pop_Up,
          UI__Upgrade_Player,
          UI__Show_Upgrade_Workers_Pop_Up,
          UI__Upgrade_Worker,
          UI__Close_Upgrade_Player_Pop_Up,
          UI__Close_Upgrade_Workers_Pop_Up,
          Tutorial__ShowHint,
          Tutorial__HideHint,
          Tutorial__AddToItems,
          Tutorial__ShowVignette,
          Tutorial__HideVignette,
          Tutorial__HintBackHidden,
          Game__ReloadLevel,
          Game__Item_Dropped,
          Game__Changing_Room_Cleaned,
          Game__Jet_Ski_Cleaned,
          Game__Item_Issued,
          Game__Rent_Completed,
          Game__Pick_Stack_Item,
          Game__Focus_Camera_Target};
}

const KNScreen KNScreens::Screens__Loading("5323f5d0-00a1-3b37-1a52-c9cd2b6d3b47", "Screens/Loading");
const KNScreen KNScreens::Screens__Game("6428ea0c-e3b1-17e4-d2d5-b5ff8ff973e9", "Screens/Game");
const KNScreen KNScreens::Screens__Tutorial_Hint("973423cc-2922-4cd3-e41d-4762b1c4802c", "Screens/Tutorial Hint");
const KNScreen KNScreens::PopUps__Upgrade_Player("d985af7c-3edc-a5d5-bbf2-401953c1cc8c", "PopUps/Upgrade Player");
const KNScreen KNScreens::PopUps__Upgrade_Workers("9b8afbab-cdcf-34be-f5be-b2afc99b5a8b", "PopUps/Upgrade Workers");
const KNScreen KNScreens::PopUps__Settings("b88f89cd-69bd-aadb-6179-37d57f02d705", "PopUps/Settings");
const KNScreen KNScreens::PopUps__Task("add5a508-c294-0ad0-a3f6-6f76cda232e1", "PopUps/Task");

std::vector<KNType> KNScreens::All() {
  return {Screens__Loading, Screens__Game, Screens__Tutorial_Hint, PopUps__Upgrade_Player, PopUps__Upgrade_Workers,
          PopUps__Settings, PopUps__Task};
}

const KNButton KNButtons::Screens__Game__Settings("cec971cc-8a5e-4568-c858-42a51736dea3", "Screens/Game/Settings");
const KNButton KNButtons::PopUps__Upgrade_Player__Upgrade("4241ba07-6ace-2e3e-0d39-b1fd481db221",
                                                          "PopUps/Upgrade Player/Upgrade");
const KNButton KNButtons::PopUps__Upgrade_Player__Close("eb5e3318-a71c-bef1-c84a-c9ced6112d91",
                                                        "PopUps/Upgrade Player/Close");
const KNButton KNButtons::PopUps__Upgrade_Workers__Upgrade("fa3c450c-6af6-a198-973b-24e1d1f72a96",
                                                           "PopUps/Upgrade Workers/Upgrade");
const KNButton KNButtons::PopUps__Upgrade_Workers__Close("2dce596a-b3df-5218-9158-949b4e7d243d",
                                                         "PopUps/Upgrade Workers/Close");
const KNButton KNButtons::PopUps__Settings__Music("205fb57b-d569-1686-57c5-e9d58f6a9e92", "PopUps/Settings/Music");
const KNButton KNButtons::PopUps__Settings__Sound("b007cfc9-312a-7439-aad0-469566d8f406", "PopUps/Settings/Sound");
const KNButton KNButtons::PopUps__Settings__Vibrations("1c1106e0-49c8-36cd-0876-67cfa3c17fd5",
                                                       "PopUps/Settings/Vibrations");
const KNButton KNButtons::PopUps__Settings__Close("d42bb749-3431-880c-367b-b333ae8362f7", "PopUps/Settings/Close");
const KNButton KNButtons::PopUps__Task__Get_Reward("cf38c351-125f-8634-6795-0bf351e36e18", "PopUps/Task/Get Reward");
const KNButton KNButtons::PopUps__Task__Focus_Camera("ce303247-c1b6-d910-0230-1f696fec5153",
                                                     "PopUps/Task/Focus Camera");

std::vector<KNType> KNButtons::All() {
  return {Screens__Game__Settings,          PopUps__Upgrade_Player__Upgrade, PopUps__Upgrade_Player__Close,
          PopUps__Upgrade_Workers__Upgrade, PopUps__Upgrade_Workers__Close,  PopUps__Settings__Music,
          PopUps__Settings__Sound,          PopUps__Settings__Vibrations,    PopUps__Settings__Close,
          PopUps__Task__Get_Reward,         PopUps__Task__Focus_Camera};
}

std::vector<KNType> KNToggles::All() { return {}; }

const KNPrototype KNPrototypes::Items__Cash("7615e2f4-1153-0764-e0d1-8596b58b7da6", "Items/Cash");
const KNPrototype KNPrototypes::Items__Bar_Food("e8201290-da30-5b17-79f9-224bf5f5ba0d", "Items/Bar Food");
const KNPrototype KNPrototypes::Items__Surfboard("5c20bf8f-7fd3-0dd9-a948-943a3e6d49e1", "Items/Surfboard");
const KNPrototype KNPrototypes::Items__Water_Skis("45c6b4a7-5bc2-ef89-20e8-811d46433a0c", "Items/Water Skis");
const KNPrototype KNPrototypes::Items__Bar_Barrel("f24227b2-957a-71c1-0fa9-dc40932b5d70", "Items/Bar Barrel");
const KNPrototype KNPrototypes::Characters__Buyer("1846bee1-05de-6d8c-a010-87bad8e6fc31", "Characters/Buyer");
const KNPrototype KNPrototypes::Others__Left_Footprint("b01ce718-e588-f381-aff9-bd324eba8594", "Others/Left Footprint");
const KNPrototype KNPrototypes::Others__Right_Footprint("31f13cae-557d-c40d-e633-9e3ba6c27c2b",
                                                        "Others/Right Footprint");
const KNPrototype KNPrototypes::Others__Max_Indicator("c17fcfd8-8794-6c9f-192d-de3177dfabdc", "Others/Max Indicator");
const KNPrototype KNPrototypes::Others__Text_Notification("d3bf2b15-5b5c-2339-349c-d00706aeb89f",
                                                          "Others/Text Notification");
const KNPrototype KNPrototypes::Others__Counter_Notification("afd22d49-e980-9833-c702-588b73b45eb7",
                                                             "Others/Counter Notification");
const KNPrototype KNPrototypes::Others__Emoji_Notification("a0e59dea-e136-275c-10a1-bc1e646ef6a7",
                                                           "Others/Emoji Notification");
const KNPrototype KNPrototypes::Others__Wave("ff40d635-ff1c-20de-36f5-324cb25abef3", "Others/Wave");
const KNPrototype KNPrototypes::Trash__Trash_1("cfd60ef2-a697-a47f-c4a1-2f7e9d9b8dac", "Trash/Trash 1");
const KNPrototype KNPrototypes::Trash__Trash_2("e1a86404-71a1-2ca0-19af-e081ada2bcab", "Trash/Trash 2");
const KNPrototype KNPrototypes::Trash__Trash_3("098c058f-8dbf-cebd-857d-d9a5e26b9284", "Trash/Trash 3");
const KNPrototype KNPrototypes::Trash__Trash_4("3027e9d1-a4ce-2363-b2a3-84d7e020f1af", "Trash/Trash 4");
const KNPrototype KNPrototypes::Trash__Trash_5("4cdb3fab-5092-c1b8-2d2e-805d371f61bc", "Trash/Trash 5");
const KNPrototype KNPrototypes::Trash__Trash_6("a4462bd7-3851-fb09-db0c-a384fb89668b", "Trash/Trash 6");
const KNPrototype KNPrototypes::Trash__Trash_7("61e9f95f-60da-1e1e-a9b0-59f741868ab1", "Trash/Trash 7");
const KNPrototype KNPrototypes::Trash__Trash_8("91ff1fd0-4648-a4a6-973e-bd21c0d7f74e", "Trash/Trash 8");
const KNPrototype KNPrototypes::Trash__Trash_9("30aa88c4-3ab3-e1d2-66ef-434e348ce865", "Trash/Trash 9");
const KNPrototype KNPrototypes::Workers__Assistant("0e11d13a-d1e3-2e8c-410d-40835331be1a", "Workers/Assistant");
const KNPrototype KNPrototypes::Tutorial__Mini_Point_Arrow("fe9e9f74-da83-e2af-e6c1-b02e4d9c924d",
                                                           "Tutorial/Mini Point Arrow");

std::vector<KNType> KNPrototypes::All() {
  return {Items__Cash,
          Items__Bar_Food,
          Items__Surfboard,
          Items__Water_Skis,
          Items__Bar_Barrel,
          Characters__Buyer,
          Others__Left_Footprint,
          Others__Right_Footprint,
          Others__Max_Indicator,
          Others__Text_Notification,
          Others__Counter_Notification,
          Others__Emoji_Notification,
          Others__Wave,
          Trash__Trash_1,
          Trash__Trash_2,
          Trash__Trash_3,
          Trash__Trash_4,
          Trash__Trash_5,
          Trash__Trash_6,
          Trash__Trash_7,
          Trash__Trash_8,
          Trash__Trash_9,
          Workers__Assistant,
          Tutorial__Mini_Point_Arrow};
}

const KNScene KNScenes::Levels__Level_1("271c02af-0aeb-e5e9-7a28-cd2207d64391", "Levels/Level 1");
const KNScene KNScenes::Global__Context("b434bdca-41bf-5df5-2f7a-97ace972d3df", "Global/Context");
const KNScene KNScenes::Global__Loader("596a8bca-48ab-d87e-242c-11123adba329", "Global/Loader");

std::vector<KNType> KNScenes::All() { return {Levels__Level_1, Global__Context, Global__Loader}; }

const KNScenesGroup KNScenesGroups::Levels("4609295d-137f-8e91-c72c-14f8caff8b88", "Levels");
const KNScenesGroup KNScenesGroups::Global("7d109c0f-23b0-2538-79b8-345c217805e9", "Global");

std::vector<KNType> KNScenesGroups::All() { return {Levels, Global}; }

}  // namespace sandbar
