/*
 * Shows a job ticket's settings in a modal dialog and reports whether the user accepted them. The
 * dialog comes from the bundle's nib; its window title and default button get text that fits the
 * import or export, then the buttons are laid out and the summary lines go into the view. The
 * default button's title must be set before the layout, which measures each button by its best
 * size.
 */
#include "vorn/summary_dialog.h"

#include "common/localization.h"
#include "common/modal_dialog.h"
#include "common/pde.h"

namespace corvane {

namespace {

constexpr ControlID kCopyAllButton{"KPDE", 6002};
constexpr ControlID kSummaryView{"KPDE", 6003};

constexpr int kMargin = 20;
constexpr int kButtonGap = 8;
constexpr int kCopyAllGap = 40;

int RightEdge(const QRect& frame)
{
    return frame.x() + frame.width();
}

/// Long titles push the buttons to the right, and at last widen the window.
void LayOutButtons(const Window& window)
{
    const QSize size = window.contentSize();
    QRect copyAll = window[kCopyAllButton].bestRect();
    QRect cancel = window.cancelButton().bestRect();
    QRect ok = window.defaultButton().bestRect();
    for (QRect* button : {&copyAll, &cancel, &ok})
        button->moveTop(size.height() - kMargin - button->height());
    ok.moveLeft(size.width() - kMargin - ok.width());
    cancel.moveLeft(ok.x() - kButtonGap - cancel.width());

    // Copy All keeps its left edge. In a content width of 300, with OK and Cancel each 80 wide,
    // they start at 200 and 112; a Copy All that ends at 130 moves Cancel to 170, which then ends
    // at 250 and pushes OK to 258, so the width becomes 358.
    if (RightEdge(copyAll) > cancel.x())
        cancel.moveLeft(RightEdge(copyAll) + kCopyAllGap);
    if (RightEdge(cancel) > ok.x())
        ok.moveLeft(RightEdge(cancel) + kButtonGap);
    window.setContentSize({RightEdge(ok) + kMargin, size.height()});

    window[kCopyAllButton].setFrame(copyAll);
    window.cancelButton().setFrame(cancel);
    window.defaultButton().setFrame(ok);
}

} // namespace

OSStatus DisplayVORNImportExportSummary(const Dictionary& items, VORNImportExportMode mode,
                                        const QString& fileName)
{
    const Bundle& bundle = GetPDEBundle();
    ModalDialog dialog(bundle, "VORNSummary", "Summary");
    if (!dialog)
        return dialog.status();

    const bool exporting = mode == VORNImportExportMode::Export;
    SetLocalizedWindowTitle(bundle,
                            exporting ? "Export Corvane Job Ticket"_key : "Import Corvane Job Ticket"_key,
                            dialog, fileName);
    SetLocalizedControlTitle(bundle, exporting ? "Export..."_key : "Import"_key, dialog.defaultButton());
    LayOutButtons(dialog);

    // The nib connects Copy All to the view.
    dialog[kSummaryView].setText(buildSummaryText(bundle, items).join('\n'));
    return dialog.run() == DialogResult::Ok ? noErr : kSummaryNotConfirmed;
}

} // namespace corvane
