/*
 * Maps duplex and output colour settings to picture file names, with an empty string for other
 * values. Duplex has a picture for the printer's default; output colour has none here, so its
 * callers must supply one.
 */
#include "common/output_pictures.h"

#include "common/setting_maps.h"

namespace corvane {

QString DuplexPicture(int duplex)
{
    switch (duplex) {
    case kDuplexSimplex:
        return "2SidedPrinting_1Sided.gif";
    case kDuplexLong:
        return "2SidedPrinting_2Sided.gif";
    case kDuplexShort:
        return "2SidedPrinting_2SidedFlip.gif";
    case kPrinterDefaultValue:
        return "2SidedPrinting_PrnDef.gif";
    default:
        return {};
    }
}

QString OutputColorPicture(int outputColor)
{
    if (outputColor == kOutputColorGrayscale)
        return "OutputColor_BlackandWhite.gif";
    return outputColor == kOutputColorColor ? "OutputColor_Color.gif" : "";
}

} // namespace corvane
