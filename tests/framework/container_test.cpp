/*
 * Checks how the container finds bound objects, in which order it injects them, and when views are
 * initialised. The first two tests use a bare container with small classes, and the injected
 * service writes down its own steps. The last one needs an engine and a root, because views come
 * from loaded objects.
 */
#include "framework/core/kn_extensions.h"
#include "framework/core/kn_view.h"
#include "platform/scene/object_loader.h"
#include "tests/framework/framework_test.h"

namespace keelson {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct IPart {
  virtual ~IPart() = default;
};
struct IWheel : IPart {};
struct IDoor : IPart {};
struct Wheel : Tracked, IWheel {};
struct Door : Tracked, IDoor {};
struct Unbound : Tracked {};

TEST(Container, ResolvesByKeyAndItsBasesButNotByTheObjectsOwnClass) {
  KNContainer container;
  const auto wheel = std::make_shared<Wheel>();
  const auto door = std::make_shared<Door>();
  container.Bind<IWheel>(wheel);
  container.Bind(door);

  EXPECT_EQ(container.Resolve<IKNContainer>(), &container);
  // Both bound objects are an IPart; the one bound first is returned.
  EXPECT_EQ(container.Resolve<IPart>(), wheel.get());
  EXPECT_EQ(container.Resolve<Wheel>(), nullptr);
  EXPECT_EQ(container.Resolve<IDoor>(), door.get());
  EXPECT_THAT(container.GetDependencies<IPart>(), ElementsAre(wheel.get(), door.get()));

  // The key is checked before the object. IWheel is taken, so a null wheel is reported as a
  // duplicate, while IDoor itself is still free and the null object is reported there.
  EXPECT_THAT([&] { container.Bind<IWheel>(std::shared_ptr<Wheel>()); },
              ThrowsMessage<std::logic_error>(HasSubstr("already exists in the dependency container")));
  EXPECT_THAT([&] { container.Bind<IDoor>(std::shared_ptr<Door>()); },
              ThrowsMessage<std::invalid_argument>(HasSubstr("obj")));
  // The container itself, the wheel and the door; the two refused bindings added nothing.
  EXPECT_EQ(container.Bindings().size(), 3u);
}

struct BaseService : IKNService {
  virtual void Start() { steps.push_back("base start"); }
  void SetWheel(IWheel*) { steps.push_back("base property"); }

  std::vector<std::string> steps;
  // A pointer to a virtual member calls the override, hence "overridden start" in the result.
  // Method, property and field are declared here in the reverse of the order in which they are
  // injected.
  KNInjectMethod markStart{this, &BaseService::Start};
  KNInjectProperty markWheel{this, &BaseService::SetWheel};
  KNInject<IWheel> wheel{this};
};

struct Service : BaseService {
  void Start() override { steps.push_back("overridden start"); }
  // Fields are filled before methods are called, so the wheel can be compared here. The unbound
  // type arrives as null instead of raising an error.
  void Take(IWheel* given, Unbound* missing) { steps.push_back(given == wheel.Get() && !missing ? "take" : "wrong"); }

  KNInjectMethod markTake{this, &Service::Take};
};

TEST(Container, InjectsFieldsThenPropertiesThenMethodsAndOwnMembersFirst) {
  KNContainer container;
  const auto service = std::make_shared<Service>();
  // Bound before the wheel that it needs, which works because nothing is injected until Inject.
  container.Bind(service);
  container.Bind<IWheel>(std::make_shared<Wheel>());
  container.Inject();
  EXPECT_THAT(service->steps, ElementsAre("base property", "take", "overridden start"));
}

// Global because the loader creates the views, so the test cannot hand them a list of its own.
std::vector<std::string> viewSteps;

struct NotingView : KNView {
  void Init() override {
    viewSteps.push_back(Object().Name() + " init");
    if (fails) throw std::runtime_error("on purpose");
  }
  void PostInit() override { viewSteps.push_back(Object().Name() + " post"); }

  bool fails = false;
  FIELDS(fails)
};

TEST_F(FrameworkTest, ViewsInitialiseOnceAndAllBeforeAnyPostInit) {
  ComponentTypes::Add<NotingView>();
  viewSteps.clear();
  StartRoot([](IKNContainer&) {});
  content.Write("early.json", R"({"name": "Early", "components": [{"type": "NotingView"}]})");
  const Prototype early("early");
  KNExtensions::KNInstantiate(&early, Vec3(0), Quat());
  LoadObjects(R"({"name": "A", "components": [{"type": "NotingView", "fails": true}]},
                 {"name": "B", "components": [{"type": "NotingView"}]})");
  RunFrames(2);
  // "A" notes its step before it throws, so its init appears but its post does not, and "B" goes
  // on undisturbed.
  EXPECT_THAT(viewSteps, ElementsAre("Early(Clone) init", "A init", "B init", "Early(Clone) post", "B post"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("on purpose")));
}

}  // namespace
}  // namespace keelson
