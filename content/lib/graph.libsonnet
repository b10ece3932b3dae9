// Actions and conditions for the states of an FSMOwner.
local ids = import 'ids.libsonnet';
local o = import 'objects.libsonnet';

{
  onScreen(task, path):: o.component(task, { _screen: ids.screen(path) }),
  clicked(path):: o.component('ButtonClickedScreenConditionTask', { Button: ids.button(path) }),
  received(path):: o.component('EventReceivedConditionTask', { Event: ids.event(path) }),
}
