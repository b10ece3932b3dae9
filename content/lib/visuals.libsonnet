// The components that draw and move a model. Assets are named from their own folder: mesh('scenery/rock').
local o = import 'objects.libsonnet';

{
  mesh(model, fields={}):: o.component('MeshRenderer', { model: 'models/' + model } + fields),
  // Fields for a mesh.
  casting:: { castsShadow: true },
  material(name):: { material: 'materials/' + name },

  animator(name, startPhase=0):: o.component('Animator', { controller: 'animations/' + name, startPhase: startPhase }),
}
