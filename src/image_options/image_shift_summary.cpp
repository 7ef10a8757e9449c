/*
 * Builds a two-line text from the stored shifts and puts it into a summary view. The shifts are
 * integers in the unit's smallest step, so the unit chooses both the abbreviation and the place of
 * the decimal point.
 */
#include "image_options/image_shift_summary.h"

#include "common/control_utilities.h"
#include "common/localization.h"
#include "image_options/shift_spin_control.h"

namespace corvane {

QString GenerateImageShiftSummary(const Bundle& bundle, const IS_Options& options, JobContext context)
{
    // Tested before the shifts are looked at, because the dialog stores their numbers even when
    // the option is the printer default.
    if (options.option == kPrinterDefaultValue)
        return bundle.localized(UnsetValueKey(context));

    const QString unit =
        bundle.localized(options.inches ? "Inch abbreviation"_key : "Millimeter abbreviation"_key);
    // With two decimals for inches and one for millimetres, a shift of 125 reads as 1.25 or as
    // 12.5.
    const auto length = [&](int shift) {
        return Format("%@%@ %@", bundle.localized(":"_key),
                      CreateLocalizedCFStringFromNumberWithDecimals(shift, ShiftDecimals(options.inches)),
                      unit);
    };
    const auto side = [&](StringKey name, int x, int y) {
        return Format("%@ X%@, Y%@", bundle.localized(name), length(x), length(y));
    };
    return side("Side 1:"_key, options.X1, options.Y1) + '\n' + side("Side 2:"_key, options.X2, options.Y2);
}

OSStatus UpdateImageShiftSummary(const Bundle& bundle, const Control& view, const IS_Options& options,
                                 JobContext context)
{
    if (!bundle || !view)
        return paramErr;
    UpdateSummaryTextView(view, GenerateImageShiftSummary(bundle, options, context));
    return noErr;
}

} // namespace corvane
