// Showing a stored setting in a pop-up that may have no item for it.
#pragma once

#include "common/setting_map.h"

namespace corvane {

/// Fills the pop-up from the map and selects the value. A job ticket may bring a value that the map lacks,
/// such as a finer resolution; it gets an item of its own, so that it lasts until the user chooses another.
void ShowSettingInPopup(const Bundle& bundle, const Control& popup, SettingRows map, JobContext context,
                        int value);

} // namespace corvane
