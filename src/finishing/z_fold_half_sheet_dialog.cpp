// Z-fold half sheet: the edge at which the folded sheet is bound.

#include "common/images.h"
#include "finishing/finishing_dialogs.h"
#include "finishing/positions.h"

namespace corvane {
namespace {

constexpr ControlID kBindGroup{"Kshl", 2000};
constexpr ControlID kLeftBindPicture{"Kshl", 2001};
constexpr ControlID kRightBindPicture{"Kshl", 2002};

/// In the order of the group's buttons.
constexpr SettingMap ZFoldMap[] = {
    {"Left Bind"_key, kZFoldHalfLeftBind},
    {"Right Bind"_key, kZFoldHalfRightBind},
};

} // namespace

DialogResult RunModalZFoldFinishingDialog(const Bundle& bundle, FinishingSettings& settings)
{
    ModalDialog dialog(bundle, "Finishing", "ZFoldHalfSheet",
                       "paper_output/finishing/db_z_fold_half_sheet_d.htm");
    // The inner function is called after showPicture has returned, so it holds its own copy of the
    // bind value rather than a reference.
    const auto showPicture = [&](ControlID pane, int bind) {
        dialog.keep(ShowPictures(dialog[pane], [bind] { return QStringList{ZFoldHalfSheetPicture(bind)}; }));
    };
    showPicture(kLeftBindPicture, kZFoldHalfLeftBind);
    showPicture(kRightBindPicture, kZFoldHalfRightBind);
    // Group values count from 1, so a lookup that yields less than 1 selects the first button,
    // Left Bind.
    dialog[kBindGroup].setValue(std::max(TicketToUI(ZFoldMap, settings.zFoldValue), 1));

    const DialogResult result = dialog.run();
    // Settings are written on OK alone; with any other result they stay as they were. Choosing
    // this fold also clears the positions and turns off square fold and trim.
    if (result == DialogResult::Ok) {
        settings.finishingKind = kFinishingZFoldHalfSheet;
        settings.clearPositions();
        settings.zFoldValue = UIToTicket(ZFoldMap, dialog[kBindGroup].value());
        settings.turnOffSquareFoldAndTrim();
    }
    return result;
}

} // namespace corvane
