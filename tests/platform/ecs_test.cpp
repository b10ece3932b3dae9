/*
 * Checks the life of entities and components, the order in which a filter lists its matches, and
 * how a group prepares its systems. Numbered fills a world with entities valued from 0 up, and
 * NumbersIn reads a filter back in its own order, which the tests compare exactly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ecs/system_group.h"

namespace platform {
namespace {

using testing::ElementsAre;

struct Number {
  int value = 0;
};
struct Mark {};
struct Passing : Transient {
  int first = 0;
  int second = 0;
};

using Unmarked = Filter<Number, Without<Mark>>;

std::vector<int> NumbersIn(const Unmarked& filter) {
  std::vector<int> numbers;
  for (auto [entity, number] : filter) numbers.push_back(number.value);
  return numbers;
}

// The index in the result equals the value: entities[2] carries the number 2.
std::vector<Entity> Numbered(World& world, int count) {
  std::vector<Entity> entities;
  for (int value = 0; value < count; ++value) entities.emplace_back(world.NewEntity()).Add<Number>(value);
  return entities;
}

TEST(World, AnEntityGoesWithItsLastComponentAndItsHandleStaysDead) {
  World world;
  const Entity entity = world.NewEntity();
  EXPECT_FALSE(world.Unpack({}));
  entity.Add<Number>(7);
  EXPECT_EQ(entity.Add<Passing>(1, 2).second, 2);
  EXPECT_THROW(entity.Add<Number>(), std::logic_error);
  EXPECT_THROW(entity.Get<Mark>(), std::logic_error);

  // Number is left, so the entity lives on. Removing it as the last component ends the entity, and
  // naming the absent Mark as well does no harm.
  entity.RemoveTransient();
  EXPECT_FALSE(entity.Has<Passing>());
  entity.Remove<Mark, Number>();
  // The new entity takes over the id, yet the old handle stays dead and the new Number starts at
  // 0, not at the former 7.
  const Entity heir = world.NewEntity();
  EXPECT_EQ(heir.Add<Number>().value, 0);
  EXPECT_EQ(heir.Id(), entity.Id());
  EXPECT_FALSE(world.Unpack(entity));
  EXPECT_FALSE(entity.Has<Number>());
}

TEST(World, AReferenceToAComponentSurvivesGrowth) {
  World world;
  const Entity first = world.NewEntity();
  const Number* number = &first.Add<Number>();
  // Enough additions to force storage to grow. Storage that moved its elements would leave the
  // first pointer stale.
  Numbered(world, 5000);
  EXPECT_EQ(number, first.Find<Number>());
}

TEST(Filter, TakesChangesWhenItsWalkEndsEvenByAnException) {
  World world;
  const auto entities = Numbered(world, 4);
  const Unmarked unmarked(world);
  const Filter<Mark> marked(world);

  const auto markAndThrow = [&] {
    for (auto [entity, number] : unmarked) {
      entity.Add<Mark>();
      world.NewEntity().Add<Number>(9);
      // The filter being walked stays frozen at 4, while the one not being walked takes the new
      // Mark at once.
      EXPECT_EQ(unmarked.Count(), 4);
      EXPECT_EQ(marked.Count(), 1);
      throw std::runtime_error("on purpose");
    }
  };
  EXPECT_THROW(markAndThrow(), std::runtime_error);
  // The waiting changes were applied despite the exception. Removing 0 moved the last entry, 3,
  // into its place, and 9 was added at the end.
  EXPECT_THAT(NumbersIn(unmarked), ElementsAre(3, 1, 2, 9));

  std::vector<int> walked;
  for (auto [entity, number] : unmarked) {
    walked.push_back(number.value);
    // Repeated in each round, so later calls meet an entity that is already dead. The walk must
    // skip it although the filter's list still holds it.
    entities[2].Delete();
  }
  EXPECT_THAT(walked, ElementsAre(3, 1, 9));
}

TEST(SystemGroup, FillsTheFieldsOfItsSystems) {
  struct Total : Tracked {
    int value = 0;
  };
  struct Summing : System {
    void Run(SystemGroup&) override {
      for (auto [entity, number] : numbers) total->value += number.value;
    }
    Filter<Number> numbers;
    Injected<Total> total;
  };

  World world;
  Numbered(world, 4);
  Total first, second;
  SystemGroup group(world, nullptr);
  // The steps have an order: Run uses the filter and the pointer, so both must be filled in before
  // it. Of two objects of the same type the first is taken, and 0 + 1 + 2 + 3 = 6 goes there.
  group.Add<Summing>().Inject({&world, &first, &second}).Init();
  group.Run();
  EXPECT_EQ(first.value, 6);
  EXPECT_EQ(second.value, 0);
}

}  // namespace
}  // namespace platform
