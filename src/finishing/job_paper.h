// The paper of the page setup, as far as it decides which finishings are possible.
#pragma once

#include "platform/bundle.h"
#include "platform/four_cc.h"
#include "platform/standard_dialogs.h"
#include "platform/status.h"

namespace corvane {

/// The job's paper cannot be finished that way. The user has been told, and nothing has changed.
constexpr OSStatus kPaperRefusedErr = FourCC("?\?\?\?").toInt();

/// Whether the paper can be square-folded and trimmed.
bool checkForSupportedPaperSize();
bool PaperTakesCoilPunch();

// The sizes that pass those two checks, as the user is told them.
constexpr auto kSquareFoldAndTrimSizes =
    "A4, 11 x 15”, Letter (8.5 x 11”), Legal (8.5 x 14”), Tabloid (11 x 17”), 8.5 x 13”, "
    "Letter Tab (9 x 11”), 11 x 15”, Oversized Tabloid (12 x 18), 13 x 18”, A3 (297 x 420), "
    "JIS B4 (257 x 364), Oversized A4 (223 x 297mm), SRA3 (320 x 450), 8K (267 x 388mm), 8K (270 x 390mm), "
    "215 x 315mm, 226 x 310mm, 310 x 432mm, and 328 x 453mm.";
constexpr auto kCoilPunchSizes = "A4 and Letter.";

std::optional<double> PaperLengthPoints();

AlertAnswer dispalyInvalidInputAlert(const QString& title, const QString& message);

/// Tells the user which sizes would do, and returns kPaperRefusedErr.
OSStatus RefusePaper(const Bundle& bundle, StringKey title, StringKey detail, const QString& sizes);

} // namespace corvane
