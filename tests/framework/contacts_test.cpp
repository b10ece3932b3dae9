/*
 * Checks what the contact providers report when objects enter, stay in and leave a zone. A hook
 * notes the contact components in each physics step before they are cleaned, and AfterMovingTo
 * moves the two visitors, lets time pass and returns the notes without repeats. The tests then
 * compare these short texts with the expected sequence.
 */
#include "framework/ecs/components.h"
#include "tests/framework/application_test.h"

namespace keelson {
namespace {

using testing::ElementsAre;

class ContactsTest : public ApplicationTest {
 protected:
  // A zone with the given components. Far off wait "Twin", an entity with two colliders, and "Stone", which is none.
  void StartZone(const std::string& components) {
    StartWith(R"({"name": "Zone", "position": [5, 0, 0], "components": [{"type": "KNEntity"}, )" + components + R"(]},
      {"name": "Twin", "position": [-9, 0, 0], "components": [{"type": "KNEntity"}, {"type": "SphereCollider"}, {"type": "BoxCollider"}]},
      {"name": "Stone", "position": [-9, 0, 0], "components": [{"type": "SphereCollider"}]})")
        .readContacts = [this] {
      Note<KNTrigger3D_Enter, KNTrigger3D_Stay, KNTrigger3D_Exit>();
      Note<KNCollision3D_Enter, KNCollision3D_Stay, KNCollision3D_Exit>();
    };
  }

  // What the systems read after both have been put there, until that no longer changes.
  std::vector<std::string> AfterMovingTo(Vec3 position) {
    Object("Twin").SetPosition(position);
    Object("Stone").SetPosition(position);
    RunFor(0.2f);
    // Equal neighbours collapse, so Enter, Stay, Stay, Stay becomes Enter, Stay. The exchange
    // leaves the list empty for the next call.
    _notes.erase(std::unique(_notes.begin(), _notes.end()), _notes.end());
    return std::exchange(_notes, {});
  }

 private:
  template <class... Kinds>
  void Note() {
    (NoteOne<Kinds>(), ...);
  }

  template <class T>
  void NoteOne() {
    // A contact component gives one note with the names of all its entities. A twin counted once
    // per collider would therefore read "Enter Twin Twin", and a reported stone would add its name
    // or fail to unpack.
    for (auto [entity, contacts] : Filter<T>(DefaultWorld())) {
      std::string& note = _notes.emplace_back(TypeName<T>());
      for (const PackedEntity other : contacts.Other) {
        note += " " + DefaultWorld().Unpack(other).Get<SceneObjectRef>().instance->Name();
      }
      // Checked at compile time, because the list of collisions is read for the collision kinds
      // alone. It has to match the list of entities in length.
      if constexpr (std::derived_from<T, KNCollision3D>) {
        EXPECT_EQ(contacts.Collisions.size(), contacts.Other.size());
      }
    }
  }

  std::vector<std::string> _notes;
};

struct ProviderCase {
  std::string components, kind;
};

class ProviderTest : public ContactsTest, public testing::WithParamInterface<ProviderCase> {};

TEST_P(ProviderTest, ReportsEachEntityOnceAndNothingAfterItHasLeft) {
  const std::string& kind = GetParam().kind;
  StartZone(GetParam().components);
  for (int visit = 0; visit < 2; ++visit) {
    EXPECT_THAT(AfterMovingTo({5.6f, 0, 0}), ElementsAre(kind + "_Enter Twin", kind + "_Stay Twin"));
    // The first step after the move still reads the Stay of the step before, and the Exit follows.
    EXPECT_THAT(AfterMovingTo({9, 0, 0}), ElementsAre(kind + "_Stay Twin", kind + "_Exit Twin"));
    EXPECT_THAT(AfterMovingTo({9, 0, 0}), ElementsAre());
  }
}

// The hidden-zone test below takes the first entry, so that one has to stay a trigger.
const ProviderCase kProviders[] = {
    {R"({"type": "KNTriggerEventsProvider"}, {"type": "BoxCollider", "isTrigger": true})", "KNTrigger3D"},
    {R"({"type": "KNCollisionEventsProvider"}, {"type": "BoxCollider"}, {"type": "Rigidbody"})", "KNCollision3D"},
    {R"({"type": "KNBoxTriggerCastEventsProvider"})", "KNTrigger3D"},
    {R"({"type": "KNCapsuleTriggerCastEventsProvider"})", "KNTrigger3D"},
    {R"({"type": "KNSphereTriggerCastEventsProvider"})", "KNTrigger3D"}};

// The index serves as the name, since a test name may not contain the punctuation of the JSON.
INSTANTIATE_TEST_SUITE_P(Providers, ProviderTest, testing::ValuesIn(kProviders),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(ContactsTest, ACastNoticesOnlyItsLayers) {
  StartZone(R"({"type": "KNSphereTriggerCastEventsProvider", "layerMask": ["Water"]})");
  EXPECT_THAT(AfterMovingTo({5, 0, 0}), ElementsAre());
}

TEST_F(ContactsTest, AZoneThatIsHiddenStillReportsTheExit) {
  StartZone(kProviders[0].components);
  // The result is dropped, but the call uses up the notes of the entry. The next call moves
  // nothing, so the exit can come only from the hiding.
  AfterMovingTo({5, 0, 0});
  Object("Zone").SetActive(false);
  EXPECT_THAT(AfterMovingTo({5, 0, 0}), ElementsAre("KNTrigger3D_Stay Twin", "KNTrigger3D_Exit Twin"));
}

}  // namespace
}  // namespace keelson
