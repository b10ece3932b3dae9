// What each thing that can be bought is called, and its icon.
local numbered(key, count, title, icon) = {
  ['Buildings/%s %d' % [key, n]]: { title: if n == 1 then title else '%s %d' % [title, n], icon: 'icons/' + icon }
  for n in std.range(1, count)
};
local one(key, title, icon) = { [key]: { title: title, icon: 'icons/' + icon } };

one('Buildings/Main Issue Zone', 'Counter', 'counter')
+ one('Buildings/Surfboard Generator', 'Board Rack', 'board_rack')
+ one('Buildings/Water Ski Generator', 'Ski Rack', 'ski_rack')
+ one('Buildings/Jet Ski Rent Zone', 'Jet Ski Rental', 'rent_counter')
+ one('Buildings/Bar', 'Beach Bar', 'bar')
+ one('Buildings/Bar Food Generator', 'Juice Press', 'press')
+ one('Buildings/Upgrade Player', 'Gym Hut', 'upgrade_player')
+ one('Buildings/Upgrade Workers', 'Staff Hut', 'upgrade_staff')
+ one('Buildings/Boat', 'Yacht', 'boat')
+ one('Workers/Main Cashier', 'Cashier', 'cashier')
+ one('Workers/Jet Ski Cashier', 'Rental Cashier', 'cashier')
+ one('Workers/Bar Cashier', 'Bartender', 'cashier')
+ one('Workers/Porter', 'Porter', 'porter')
+ numbered('Changing Room', 6, 'Changing Room', 'changing_room')
+ numbered('Surf Point', 3, 'Surf Spot', 'surf_point')
+ numbered('Jet Ski', 3, 'Jet Ski', 'jet_ski')
+ numbered('Water Ski Point', 3, 'Ski Boat', 'ski_boat')
