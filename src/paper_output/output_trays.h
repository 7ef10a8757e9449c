// The output destinations of a chain of finishers, for a printer whose PPD does not list them.
#pragma once

#include "platform/bundle.h"
#include "platform/menu.h"

namespace corvane {

/// Replaces the menu's items by the printer default, "Auto" and the trays of the installed finishers.
void PopulateOutputDestination(const Menu& menu, const Bundle& bundle);

/// Appends the tray with the label and ticket value of its installed feature; nothing when it has none.
void appendMenuItemTextForKey(const Menu& menu, const char* feature, const Bundle& bundle);

} // namespace corvane
