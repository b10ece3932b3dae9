/*
 * Writes small databases, starts the services on them and checks what they find by tag and what
 * they broadcast. The fixture is itself the listener for the tutorial events, and its handlers
 * append to one list that the last test reads in order.
 */
#include "game/presentation/guidance/tutorial_database.h"
#include "game/services/bubbles_service.h"
#include "game/services/products_service.h"
#include "game/services/tutorial_service.h"
#include "tests/game/services_test.h"

namespace sandbar {
namespace {

class CataloguesTest : public ServicesTest, public Tracked {
 public:
  void OnShowHint(KNEvent, const std::string& text, bool back, bool graphic) {
    hints.push_back(fmt::format("{} {} {}", text, back, graphic));
  }
  void OnHideHint(KNEvent) { hints.push_back("hidden"); }

  // Shows and hides share one list, so that their order can be checked too.
  std::vector<std::string> hints;
};

TEST_F(CataloguesTest, RecordsAreFoundByTagAndAMissingOneIsAnError) {
  // The record without an icon comes first, so a lookup that ignored the tag and took the first
  // record would fail.
  Write("databases/bubbles", R"({"type": "BubblesDatabase", "bubblesData": [
    {"itemTag": <Items/Trash>}, {"itemTag": <Items/Surfboard>, "hasItemIcon": "icons/surfboard"}]})");
  Write("databases/products", R"({"type": "ProductsDatabase", "products": [
    {"tag": <Items/Trash>}, {"tag": <Items/Surfboard>, "cost": {"costTag": <Items/Cash>, "count": 8}}]})");
  Start();
  EXPECT_EQ(The<BubblesService>().GetHasItemIcon(KNTags::Items__Surfboard)->Name(), "icons/surfboard");
  EXPECT_EQ(The<ProductsService>().GetCost(KNTags::Items__Surfboard).count, 8);
  // StrEq compares the whole message, so the tag has to appear in it by its readable path.
  EXPECT_THAT([] { The<BubblesService>().GetBubbleData(KNTags::Items__Cash); },
              testing::ThrowsMessage<std::exception>(testing::StrEq("The Items/Cash could not be found")));
  EXPECT_ANY_THROW(The<ProductsService>().GetProduct(KNTags::Items__Cash));
}

TEST_F(CataloguesTest, AStepWithABlankHintHidesTheLastOne) {
  Write("databases/tutorial", R"({"type": "TutorialDatabase", "tutorialSteps": [
    {"hintText": "Go", "showHintBackGraphic": true}, {"hintText": " \n"}]})");
  Start();
  The<IKNEventsService>().AddListener(KNEvents::Tutorial__ShowHint, this, &CataloguesTest::OnShowHint);
  The<IKNEventsService>().AddListener(KNEvents::Tutorial__HideHint, this, &CataloguesTest::OnHideHint);
  // The second text is only a space and a line break. It counts as blank, so it must arrive as a
  // hide and not as an empty hint.
  for (const auto& step : The<TutorialDatabase>().TutorialSteps()) The<TutorialService>().ShowHint(step);
  EXPECT_THAT(hints, testing::ElementsAre("Go false true", "hidden"));
}

}  // namespace
}  // namespace sandbar
