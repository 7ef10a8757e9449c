// The pictures of settings that both a job and a single page have. An empty name is no picture.
#pragma once

#include <QString>

namespace corvane {

/// For a setting that is left to the printer and has no picture of its own for that.
constexpr auto kPrinterDefaultPicture = "OutputColor_PrnDef.gif";

QString DuplexPicture(int duplex);
/// None for anything but colour and grayscale.
QString OutputColorPicture(int outputColor);

} // namespace corvane
