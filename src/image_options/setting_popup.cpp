/*
 * Fills the pop-up first and selects the value second, since the selection works on the filled
 * menu.
 */
#include "image_options/setting_popup.h"

namespace corvane {

void ShowSettingInPopup(const Bundle& bundle, const Control& popup, SettingRows map, JobContext context,
                        int value)
{
    PopulatePopupButtonFromMap(bundle, popup, map, context);
    ShowTicketValueInPopup(bundle, popup, value);
}

} // namespace corvane
