// For a print filter: reading the page options, and the PostScript that labels the top and bottom of each
// page.
#pragma once

#include <QByteArray>

#include <cups/ppd.h>

#include <iostream>
#include <memory>
#include <span>

namespace corvane {

using OpenPPD = std::unique_ptr<ppd_file_t, void (*)(ppd_file_t*)>;

/// Sets the page globals from the PPD that the environment variable "PPD" names, with the options marked in
/// it. Without that PPD it returns null and changes nothing. The options are a list made by libcups.
OpenPPD SetCommonOptions(std::span<cups_option_t> options, bool changeSize);

/// Turns the page globals for Orientation.
void UpdatePageVars();

/// Defines ESPrc, ESPrf and ESPrs, which the label prolog needs.
void WriteCommon(std::ostream& out = std::cout);

/// Defines ESPwl, which prints the label after the classification of the environment variable
/// "CLASSIFICATION".
void WriteLabelProlog(const QByteArray& label, float bottomPoints, float topPoints, float widthPoints,
                      std::ostream& out = std::cout);

/// Prints the labels on a page whose content is turned by `orientation`, a PageTurn.
void WriteLabels(int orientation, std::ostream& out = std::cout);

} // namespace corvane
