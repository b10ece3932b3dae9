/*
 * Makes objects from a content document that is loaded once and read anew for each instance.
 * PrototypeReference puts off that loading to the next frame.
 */
#include "platform/scene/prototype.h"

#include "platform/scene/object_loader.h"

namespace platform {

Prototype::Prototype(const std::string& path) : _document(Document::Load(path + ".json")) {
  // Building one instance in a scene of its own brings out errors in the content now; the scene
  // goes away with it.
  Scene trial;
  ObjectLoader::LoadPrototype(_document.Root(), trial);
}

SceneObject& Prototype::Instantiate(SceneObject* parent, Keep keep, std::optional<Vec3> position,
                                    std::optional<Quat> rotation) const {
  const Handle<Scene> active = Scenes::Active();
  SceneObject& instance = ObjectLoader::LoadPrototype(_document.Root(), active ? *active : Scenes::Lasting());
  instance.SetName(instance.Name() + "(Clone)");
  instance.SetParent(parent, keep);
  // These are world values, converted with the parent's pose, so the parent must be set first.
  // Wake comes last so that creation hooks see the final name, place and pose.
  if (position) instance.SetPosition(*position);
  if (rotation) instance.SetRotation(*rotation);
  instance.Wake();
  return instance;
}

Async PrototypeReference::LoadAssetAsync() {
  if (!_load->done) {
    // The task shares ownership of the Load, so it can finish after ReleaseAsset has replaced it;
    // the result then goes to the old Load.
    _load->done = Scenes::AtNextFrame([load = _load, path = path] { load->asset = std::make_shared<Prototype>(path); });
  }
  return *_load->done;
}

}  // namespace platform
