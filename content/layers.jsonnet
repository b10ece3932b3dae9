// The layers that objects can be on, and the pairs of layers whose colliders notice each other.
{
  'layers.json': {
    names: ['Default', 'Water', 'Player', 'Staff', 'Zones', 'Racks'],
    meeting: [['Player', 'Default'], ['Player', 'Zones'], ['Staff', 'Zones'], ['Racks', 'Racks']],
  },
}
