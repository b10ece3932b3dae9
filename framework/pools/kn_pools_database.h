/*
 * Describes which prototypes are pooled and how large their pools are, with checks that run after
 * the data is read. The database holds groups, a group holds named containers, and a container
 * points to the settings of one prototype: KNPrototypeData, or KNSplitPrototypeData when the pools
 * depend on scenes. Generate turns the names of groups and containers into the entries of
 * KNPrototypes.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/pools/kn_pools_service.h"
#include "framework/scenes/kn_scenes_database.h"
#include "platform/content/type_table.h"
#include "platform/scene/prototype.h"

namespace keelson {

struct KNPoolSizes {
  int _maxPoolSize = 10;  // the most inactive objects that the pool keeps
  int _defaultCapacity = 10;
  int _spawnOnInitCount = 0;  // made when the pool is built
  FIELDS(_maxPoolSize, _defaultCapacity, _spawnOnInitCount)

  int MaxPoolSize() const { return _maxPoolSize; }
  int DefaultCapacity() const { return _defaultCapacity; }
  int SpawnOnInitCount() const { return _spawnOnInitCount; }

  void AfterRead(const Reader& reader) {
    // Visits each size in FIELDS above, so an int added to that list is checked as well, under its
    // own name. 0 and 2000 pass; -1 and 2001 do not.
    VisitFields(
        [&](const char* field, int size) { reader.Require(size >= 0 && size <= 2000, field, "not from 0 to 2000"); });
  }
};

// The virtual destructor makes this family polymorphic, so a dynamic_cast can tell a split
// prototype from a plain one behind a KNPrototypeData pointer.
struct KNPoolObjectData : KNPoolSizes {
  virtual ~KNPoolObjectData() = default;

  bool _collectionChecks = true;
  FIELDS_AFTER(KNPoolSizes, _collectionChecks)

  bool CollectionChecks() const { return _collectionChecks; }
};

// A prototype that has one pool for the whole run.
struct KNPrototypeData : KNPoolObjectData {
  PrototypeReference _prototypeAssetReference;
  FIELDS_AFTER(KNPoolObjectData, _prototypeAssetReference)

  PrototypeReference& PrototypeAssetReference() { return _prototypeAssetReference; }
};

// The inherited AfterRead does not look at _customSettings, so the sizes must be in range even
// when they are not used.
struct KNPoolSceneData : KNPoolSizes {
  KNScene _scene;
  bool _customSettings = false;  // false: the prototype's own sizes hold
  FIELDS_AFTER(KNPoolSizes, _scene, _customSettings)

  KNScene Scene() const { return _scene; }
  bool CustomSettings() const { return _customSettings; }
};

// A prototype that has a pool while one of the listed scenes is loaded.
struct KNSplitPrototypeData : KNPrototypeData {
  std::vector<KNPoolSceneData> _poolSceneData;
  FIELDS_AFTER(KNPrototypeData, _poolSceneData)

  const std::vector<KNPoolSceneData>& PoolSceneData() const { return _poolSceneData; }
};

struct KNPrototypeContainer : KNTypeContainer {
  // A pointer, so that an entry can hold a KNSplitPrototypeData as well. It can be null until the
  // group's AfterRead has checked it.
  std::shared_ptr<KNPrototypeData> _prototypeData;
  FIELDS_AFTER(KNTypeContainer, _prototypeData)

  KNPrototypeData* PrototypeData() const { return _prototypeData.get(); }
};

struct KNPrototypesGroupContainer : KNTypeContainer {
  std::vector<KNPrototypeContainer> _prototypeContainers;
  FIELDS_AFTER(KNTypeContainer, _prototypeContainers)

  const std::vector<KNPrototypeContainer>& PrototypeContainers() const { return _prototypeContainers; }

  // An entry that names no prototype would have no pool, and every spawn of it would fail in play.
  void AfterRead(const Reader& reader) const {
    for (size_t i = 0; i < _prototypeContainers.size(); ++i) {
      const KNPrototypeContainer& entry = _prototypeContainers[i];
      // Names the exact field for the message: the third entry gives
      // "_prototypeContainers[2]._prototypeData". With a group Enemies and an entry Bat, the name
      // below reads: the entry "Enemies/Bat".
      const std::string field = "_prototypeContainers[" + std::to_string(i) + "]._prototypeData";
      const std::string name = "the entry \"" + _name + "/" + entry._name + "\"";
      // Has to come before the next check, which goes through this pointer.
      reader.Require(entry.PrototypeData() != nullptr, field, name + " has no prototype data");
      reader.Require(entry.PrototypeData()->PrototypeAssetReference().RuntimeKeyIsValid(),
                     field + "._prototypeAssetReference", name + " names no prototype");
    }
  }
};

class KNPoolsDatabase final : public KNDatabase {
 public:
  std::string Title() const override { return "Pools"; }
  std::vector<KNGenerationData> Generate() const override {
    KNGenerationData prototypes{"KNPrototypes", {"using Keelson.Pools.Runtime;"}, &typeid(KNPrototype)};
    // All groups feed the one KNPrototypes, each under its own name, in the order in which the
    // database lists them.
    for (const auto& group : _prototypesGroupContainers)
      prototypes.AddEntries(group._name, group.PrototypeContainers());
    return {prototypes};
  }

  const std::vector<KNPrototypesGroupContainer>& PrototypesGroupContainers() const {
    return _prototypesGroupContainers;
  }
  FIELDS(_prototypesGroupContainers)

 private:
  std::vector<KNPrototypesGroupContainer> _prototypesGroupContainers;
};

}  // namespace keelson
