#pragma once
// The apply window takes the change into the controller's map and into a
// multiplier curve with one set of options ("Доля изменения", "Предел, %",
// "Минимум записей"): each tab shows the set, and a change made on one tab
// shows on the other, so the two targets never get different shares.
class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;

struct ApplyOptionControls {
  QDoubleSpinBox* fraction;
  QCheckBox* limit_on;
  QDoubleSpinBox* limit;
  QSpinBox* min_records;
};

// Gives `follower` the values of `leader`, then keeps the two equal both ways.
void link_apply_options(const ApplyOptionControls& leader, const ApplyOptionControls& follower);
