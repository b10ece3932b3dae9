/*
 * Builds a tree of dormant objects from content in two passes. Build makes each object with its
 * components and descends into its children, while BuildComponent sets the fields of each
 * component aside. ReadComponents then fills these in, when every object a path could name exists.
 */
#include "platform/scene/object_loader.h"

#include "platform/scene/layers.h"

namespace platform {

void ObjectLoader::LoadRoots(const Reader& list, Scene& scene) {
  ObjectLoader loader(scene, false);
  for (size_t i = 0; i < list.Size(); ++i) loader.Build(list.At(i), nullptr);
  loader.ReadComponents();
}

SceneObject& ObjectLoader::LoadPrototype(const Reader& record, Scene& scene) {
  ObjectLoader loader(scene, true);
  SceneObject& root = loader.Build(record, nullptr);
  loader.ReadComponents();
  return root;
}

SceneObject& ObjectLoader::Build(const Reader& record, SceneObject* parent) {
  SceneObject& object = SceneObject::CreateDormant(_scene, parent);
  // Set before any component or child is built, because their readers carry it as the start of
  // paths with a leading "/". When loading a scene's roots it stays null.
  if (_isPrototype && !parent) _prototypeRoot = &object;
  object._name = record.Field("name").Text();

  record.In(object, _prototypeRoot).Without("name").ForEachField([&](std::string_view field, const Reader& value) {
    if (field == "active") {
      // Fields are written directly, without the setters: a dormant object has no activation to
      // refresh, and its `_moved` flag is set from the start.
      Read(value, object._active);
    } else if (field == "layer") {
      object._layer = Layers::Read(value);
    } else if (field == "position") {
      Read(value, object._localPosition);
    } else if (field == "rotation") {
      Read(value, object._localRotation);
    } else if (field == "scale") {
      Read(value, object._localScale);
    } else if (field == "components") {
      for (size_t i = 0; i < value.Size(); ++i) BuildComponent(value.At(i), object);
    } else if (field == "children") {
      for (size_t i = 0; i < value.Size(); ++i) Build(value.At(i), &object);
    } else {
      value.Fail("there is no such field");
    }
  });
  return object;
}

void ObjectLoader::BuildComponent(const Reader& record, SceneObject& object) {
  const ComponentTypes::Kind& kind = ComponentTypes::KindOf(record);
  const Reader named = record.In(object, _prototypeRoot, record.Field("type").Text());
  Component& component = object.Attach(kind.make());
  // The object is dormant, so this only stores the switch and no hook runs.
  if (const auto enabled = named.Find("enabled")) component.SetEnabled(enabled->Bool());
  // The pointer stays good while more components are added, since the object owns each through a
  // unique_ptr.
  _unread.push_back({named.Without("type").Without("enabled"), &component, &kind});
}

void ObjectLoader::ReadComponents() {
  for (const auto& [record, component, kind] : _unread) kind->read(record, *component);
}

}  // namespace platform
