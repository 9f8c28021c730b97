#pragma once
// The states a screen reader hears for the interface's items. Qt 6.4's Qt Quick leaves an
// item that cannot be used (`enabled: false`, or inside a disabled parent) reported enabled
// and sensitive: a learner with a screen reader or switch access would be offered a button
// that does nothing. Installing these states makes every accessible item of Qt Quick report
// itself disabled while it is, and tells assistive technology when that changes.

namespace ritmora::app {

// Installs the states for every accessible Qt Quick item made from now on. Safe to call again.
void installAccessibleItemStates();

} // namespace ritmora::app
