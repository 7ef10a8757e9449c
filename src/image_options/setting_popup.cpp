#include "image_options/setting_popup.h"

namespace corvane {

void ShowSettingInPopup(const Bundle& bundle, const Control& popup, SettingRows map, JobContext context,
                        int value)
{
    PopulatePopupButtonFromMap(bundle, popup, map, context);
    if (!SetPopupButtonToTicketValue(popup, value))
        popup.setValue(popup.menu().append({.text = bundle.localized(kUnlistedSetting), .value = value}));
}

} // namespace corvane
