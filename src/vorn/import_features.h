// What each feature of the device profile reads in a Vorn file, and which items it writes.
#pragma once

#include "vorn/import_context.h"

namespace corvane {

/// The features with a known identifier, in the order in which they are to be applied: some write the same
/// item, so the order in which a profile lists them must not count.
std::vector<VORNFeature> OrderVORNFeatures(const std::vector<Dictionary>& features);

void VORNImportFeature(const VORNFeature& feature, const VORNImportFeatureContext& context);

/// The inserts and page exceptions that the features would import from the attributes, sound or not.
std::size_t VORNCountSpecialPages(VORNNodeIndex& index, const xmlNode* attributes);

/// Derives keys::FinishingOptions from the imported positions.
void ComputeFinishingOptionKey(Dictionary& items);

} // namespace corvane
