// From a Vorn document to the items of a print-settings ticket.
#pragma once

#include "common/ppd.h"
#include "vorn/import_nodes.h"

#include <variant>
#include <vector>

namespace corvane {

/// What an import needs to know of the printer.
struct VORNImportProfile {
    /// The feature dictionaries for a document's job-template attributes, and for its operation attributes.
    std::vector<Dictionary> features;
    std::vector<Dictionary> operationFeatures;
    /// Nothing when the printer takes no custom size.
    std::optional<MediaLimits> mediaLimits = MediaLimits();
    /// The printer's values of keys::FinishingOutputDestination.
    std::vector<int> outputBins;
};

/// From the loaded device profile and the current printer's PPD.
VORNImportProfile CurrentVORNImportProfile();

/// The items also hold the defaults of the settings that the document is silent about. Nothing outside the
/// bytes is ever read: no document type definition and no external entity.
///
/// The files of one import go on from the items of those before them: `collected`. An item that a file writes
/// replaces the collected one, also inside the nested dictionaries, and the finishing kind is derived from
/// the one collected.
std::variant<Dictionary, VORNImportError>
VORNImportFromMemory(const QByteArray& xml, const VORNImportProfile& profile, Dictionary collected = {});

} // namespace corvane
