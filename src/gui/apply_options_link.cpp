/*
 * Copies one set of option controls onto another, then joins each pair in both directions so that
 * an edit on either side reaches the other. The copy is made before the signals are connected, so
 * the leader's values win and the follower's old ones cannot flow back.
 */
#include "gui/apply_options_link.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QSpinBox>

namespace {

// Setting the value a box already has raises no signal, so the pair settles.
template <typename Box, typename Value>
void mirror(Box* a, Box* b, void (Box::*changed)(Value)) {
  QObject::connect(a, changed, b, [b](Value v) { b->setValue(v); });
  QObject::connect(b, changed, a, [a](Value v) { a->setValue(v); });
}

}  // namespace

void link_apply_options(const ApplyOptionControls& leader, const ApplyOptionControls& follower) {
  follower.fraction->setValue(leader.fraction->value());
  follower.limit->setValue(leader.limit->value());
  follower.limit_on->setChecked(leader.limit_on->isChecked());
  follower.min_records->setValue(leader.min_records->value());
  mirror(leader.fraction, follower.fraction, &QDoubleSpinBox::valueChanged);
  mirror(leader.limit, follower.limit, &QDoubleSpinBox::valueChanged);
  mirror(leader.min_records, follower.min_records, &QSpinBox::valueChanged);
  // The boxes join without a lambda, as setChecked takes the bool that toggled carries.
  QObject::connect(leader.limit_on, &QCheckBox::toggled, follower.limit_on, &QCheckBox::setChecked);
  QObject::connect(follower.limit_on, &QCheckBox::toggled, leader.limit_on, &QCheckBox::setChecked);
}
