// People, about 1.8 units tall, facing +z with their feet at the origin. Their looks are in models/people, and their
// moves and the animator's parameters in animations/person.jsonnet.
local o = import 'objects.libsonnet';
local visuals = import 'visuals.libsonnet';

local mesh(model, fields={}) = visuals.mesh('people/' + model, fields);

{
  // Where the parts join the body.
  joints:: { neck: 1.04, shoulder: [0.25, 0.94], hip: [0.125, 0.5] },
  // Where what a person carries rests.
  hands:: [0, 0.9, 0.55],
  outfits:: ['tourist', 'sunhat', 'skater', 'bunches', 'grandad', 'puffs'],

  // `fields` go to every part's MeshRenderer.
  local figure(name, look, active=true, fields={}) =
    local limbs(limb, joint) = [
      local model = look + '_' + std.asciiLower(limb);
      o.object(side[0] + ' ' + limb, { position: [side[1] * joint[0], joint[1], 0] }, [mesh(model, fields)])
      for side in [['Left', -1], ['Right', 1]]
    ];
    o.object(
      name,
      { active: active },
      [mesh(look + '_body', fields)],
      [o.object('Head', { position: [0, $.joints.neck, 0] }, [mesh(look + '_head', fields)])]
      + limbs('Arm', $.joints.shoulder) + limbs('Leg', $.joints.hip)
    ),

  local animated(figures, startPhase=0) = o.object('Graphic', {}, [
    visuals.animator('person', startPhase),
    o.component('BlobShadow', { size: [1.15, 1.05], strength: 1.2 }),
  ], [
    o.object('Rig', {}, [], figures),
    o.object('Skis', { active: false }, [mesh('skis')]),
  ]),

  // `look` is 'player', 'cashier', 'assistant' or 'porter'. `startPhase`, from 0 to 1, keeps neighbours out of step.
  // `seenThrough` tints and fades the person where something stands in front, or is null.
  person(look, startPhase=0, seenThrough=null)::
    local fields = if seenThrough == null then {} else { seenThrough: seenThrough };
    animated([figure('Figure', look, fields=fields)], startPhase),

  // Exactly one of its figures should be active; to begin with it is the first outfit.
  buyer:: animated(std.flattenArrays([
    [figure(outfit, outfit, outfit == $.outfits[0]), figure(outfit + '_swim', outfit + '_swim', false)]
    for outfit in $.outfits
  ])),
  // GraphicChanger's `buyerGraphics`, for the object that has `buyer` as a child.
  buyerGraphics:: [
    { main: 'Graphic/Rig/' + outfit, swimSuit: self.main + '_swim' }
    for outfit in $.outfits
  ],
}
