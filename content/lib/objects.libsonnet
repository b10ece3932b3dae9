// Scene objects and components, as platform/scene/object_loader.h reads them.
{
  // object('Door', { position: [0, 1, 0] }, components, children). Null entries in either list are left out.
  object(name, fields={}, components=[], children=[])::
    local present(list) = [entry for entry in list if entry != null];
    { name: name } + fields + { components: present(components), children: present(children) },

  // An empty object that marks a place, and which way to face there.
  point(name, position, yaw=0):: $.object(name, { position: position, rotation: [0, yaw, 0] }),

  component(type, fields={}):: { type: type } + fields,

  // An ECS component that the object's entity gets.
  authored(type, fields={}):: $.component('_' + type, fields),

  // An object that is also an entity.
  entity(name, fields={}, components=[], children=[])::
    $.object(name, fields, [$.component('KNEntity')] + components, children),

  scene(name, objects):: { name: name, objects: objects },

  // Turns { palm: ... } into { 'palm.json': ... }, which is what a .jsonnet file must give.
  files(documents):: { [name + '.json']: documents[name] for name in std.objectFields(documents) },
}
