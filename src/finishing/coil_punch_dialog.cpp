// Coil punch: the edge that gets the row of holes for a coil binding.

#include "common/images.h"
#include "finishing/finishing_dialogs.h"
#include "finishing/radio_buttons.h"

namespace corvane {
namespace {

// One edge on offer: the pane with its picture, the button that chooses it and the position stored
// for it.
struct EdgeRow {
    ControlID pane;
    ControlID radio;
    const char* picture;
    int code;
};

constexpr EdgeRow kEdges[] = {
    {{"KPDE", 3104}, {"KPDE", 3105}, "CoilPunch_LT.gif", kCoilPunchLeft},
    {{"KPDE", 3106}, {"KPDE", 3107}, "CoilPunch_RB.gif", kCoilPunchRight},
};

constexpr auto kSheetPicture = "image.gif";

} // namespace

OSStatus RunModalCoilPunchFinishingDialog(const Bundle& bundle, FinishingSettings& settings)
{
    // The paper is checked before the window is loaded, and a refusal leaves the settings as they
    // were.
    if (!PaperTakesCoilPunch()) {
        return RefusePaper(bundle, "CoilPunchPaperSizeError"_key, "CoilPunchPaperSizeErrorDetailedError"_key,
                           kCoilPunchSizes);
    }
    ModalDialog dialog(bundle, "Finishing", "CoilPunch", "paper_output/finishing/db_coil_punch_d.htm");
    if (!dialog)
        return dialog.status();

    RadioButtons edges;
    for (const EdgeRow& edge : kEdges) {
        // Capturing the row by reference is sound because kEdges is static and outlives the
        // dialog.
        dialog.keep(ShowPictures(dialog[edge.pane], [&edge] {
            return QStringList{kSheetPicture, edge.picture};
        }));
        edges.add(dialog[edge.radio], edge.code);
    }
    // A stored position counts only if the job already has coil punch; otherwise the left edge is
    // preselected.
    edges.select(settings.finishingKind == kFinishingCoilPunch ? settings.coilPunchPosition : kCoilPunchLeft);

    if (dialog.run() == DialogResult::Ok) {
        settings.finishingKind = kFinishingCoilPunch;
        settings.coilPunchPosition = edges.selected().value_or(settings.coilPunchPosition);
    } else {
        // Cancel also takes away a coil punch that the job had before the dialog opened.
        settings.finishingKind = kFinishingPrinterDefault;
        settings.coilPunchPosition = kCoilPunchNone;
    }
    // OK and Cancel both return noErr, so the caller learns the outcome from the settings.
    return noErr;
}

} // namespace corvane
