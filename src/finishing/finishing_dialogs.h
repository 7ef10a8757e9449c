// The dialogs behind the finishing menu. Unless said otherwise they change the settings only on OK.
#pragma once

#include "common/modal_dialog.h"
#include "finishing/job_paper.h"
#include "model/finishing.h"

namespace corvane {

// Each of these sets the kind and its own position, and clears the positions of the other finishings.
DialogResult RunModal1StapleFinishingDialog(const Bundle& bundle, FinishingSettings& settings);
DialogResult RunModal2StaplesFinishingDialog(const Bundle& bundle, FinishingSettings& settings);
DialogResult RunModalCenterStapleFinishingDialog(const Bundle& bundle, FinishingSettings& settings);
/// `holes` is kTwoHoles, kThreeHoles or kFourHoles.
DialogResult RunModalHolePunchFinishingDialog(const Bundle& bundle, int holes, FinishingSettings& settings);
DialogResult RunModalBindFinishingDialog(const Bundle& bundle, FinishingSettings& settings);
/// The C and Z tri-folds.
DialogResult RunModalFoldFinishingDialog(const Bundle& bundle, FinishingSettings& settings);
DialogResult RunModalZFoldFinishingDialog(const Bundle& bundle, FinishingSettings& settings);

DialogResult RunModalCustomFinishingDialog(const Bundle& bundle, FinishingSettings& settings);
DialogResult RunModalAdvancedFoldFinishingDialog(const Bundle& bundle, FinishingSettings& settings);
DialogResult RunModalMultipleFinishingDialog(const Bundle& bundle, FinishingSettings& settings);
DialogResult RunModalOffsetFinishingDialog(const Bundle& bundle, FinishingSettings& settings);

// Cancel switches these three off. They answer noErr once shown, else kPaperRefusedErr or the nib's error.
OSStatus RunModalCoilPunchFinishingDialog(const Bundle& bundle, FinishingSettings& settings);
OSStatus RunModalSquareFoldDialog(const Bundle& bundle, FinishingSettings& settings);
OSStatus RunModalTrimOutsideEdgeDialog(const Bundle& bundle, FinishingSettings& settings);

inline constexpr SettingMap OffsetMap[] = {
    {"PrinterDefault"_key, kOffsetPrinterDefault},
    {"None"_key, kOffsetNone},
    {"OffsetEachSet"_key, kOffsetSets},
    {"OffsetEachSubset"_key, kOffsetSubsets},
    {"OffsetEachSetSubset"_key, kOffsetSetsAndSubsets},
};

} // namespace corvane
