#pragma once

#include <optional>
#include <string>

#include "platform/async/async.h"
#include "platform/content/reader.h"
#include "platform/scene/scenes.h"

namespace platform {

// A template for objects: a content file that holds one object, with its components and children.
class Prototype {
 public:
  // Throws ContentError for whatever would be wrong with an instance.
  explicit Prototype(const std::string& path);

  // The instance is called "<name>(Clone)" and has had its creation hooks. It keeps the template's pose, in the
  // world or under `parent`, where no other is given. Without a parent it goes to the active scene.
  SceneObject& Instantiate(SceneObject* parent = nullptr, Keep keep = Keep::WorldPose,
                           std::optional<Vec3> position = {}, std::optional<Quat> rotation = {}) const;

 private:
  Document _document;
};

// A reference to a prototype that is loaded when it is needed.
class PrototypeReference : public AssetReference {
 public:
  // Null until a load has finished.
  std::shared_ptr<const Prototype> Asset() const { return _load->asset; }
  // Finishes at the start of the next frame, unless it is already loaded or loading.
  Async LoadAssetAsync();
  void ReleaseAsset() { _load = std::make_shared<Load>(); }

 private:
  struct Load {
    std::shared_ptr<const Prototype> asset;
    std::optional<Async> done;
  };

  std::shared_ptr<Load> _load = std::make_shared<Load>();
};

}  // namespace platform
