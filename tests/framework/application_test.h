#pragma once

#include "framework/core/kn_context_root.h"
#include "framework/ecs/kn_worlds_service.h"
#include "framework/events/kn_events_service.h"
#include "framework/physics/kn_physics_3d_clean_system.h"
#include "framework/scenes/kn_scenes_service.h"
#include "framework/ui/kn_ui_service.h"
#include "platform/content/type_table.h"
#include "tests/framework/framework_test.h"

namespace keelson {

// The smallest application on the framework: its services, and a fixed-step group that reads and cleans the contacts.
// Its scenes database lists "level" and "shop", which are empty unless the test writes them.
class ApplicationTest : public FrameworkTest {
 protected:
  struct Root : KNContextRoot {
    void PreInit() override {}
    void Setup(IKNContainer& container) override {
      const auto scenes = std::make_shared<KNScenesDatabase>();
      scenes->UpdateRemoteData(R"({"_groups": [{"_id": "all", "_scenes": [
        {"_id": "level", "_scene": {"_scenePath": "level"}}, {"_id": "shop", "_scene": {"_scenePath": "shop"}}]}]})");
      container.Bind(scenes);
      container.Bind<IKNWorldsService>(std::make_shared<KNWorldsService>());
      container.Bind<IKNEventsService>(std::make_shared<KNEventsService>());
      container.Bind<IKNScenesService>(std::make_shared<KNScenesService>());
      container.Bind<IKNUIService>(std::make_shared<KNUIService>());
    }
    void Init(IKNContainer& container) override {
      fixedStep.emplace(DefaultWorld(), &container).Add<KNPhysics3DCleanSystem>().Init();
    }
    void OnPhysicsStep() override {
      if (readContacts) readContacts();
      fixedStep->Run();
    }

    std::optional<SystemGroup> fixedStep;
    std::function<void()> readContacts;
  };

  ApplicationTest() {
    TypeTable<Component>::AddAs<Root>("TestRoot");
    content.Write("level.json", R"({"name": "Level", "objects": []})");
    content.Write("shop.json", R"({"name": "Shop", "objects": []})");
  }

  // Loads a scene of the root and the given objects.
  Root& StartWith(const std::string& objects) {
    LoadObjects(R"({"name": "Root", "components": [{"type": "TestRoot"}]},)" + objects);
    return ComponentOn<Root>("Root");
  }

  static World& DefaultWorld() { return Resolve<IKNWorldsService>().Default(); }
  // An identifier as content writes it, with its name for an id.
  static std::string Id(const std::string& name) { return R"({"id": ")" + name + R"(", "name": ")" + name + "\"}"; }
};

}  // namespace keelson
