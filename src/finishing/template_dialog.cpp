/*
 * Builds a dialog with a picture and a radio button for each choice, runs it and hands back the
 * code chosen. The template holds a single row, which serves the first choice; further rows are
 * created below it, and the buttons are placed last, when the size is known. RadioButtons then
 * links each radio to its code.
 */
#include "finishing/template_dialog.h"

#include "common/images.h"
#include "common/localization.h"
#include "finishing/positions.h"
#include "finishing/radio_buttons.h"

namespace corvane {
namespace {

constexpr FourCC kSignature = "Kshl";
constexpr ControlID kOKButton{kSignature, 1};
constexpr ControlID kCancelButton{kSignature, 2};
constexpr ControlID kHelpButton{kSignature, 3};
constexpr ControlID kFirstPane{kSignature, 1000};
constexpr ControlID kFirstRadio{kSignature, 1001};

constexpr int kRowGap = 20;
constexpr int kMargin = 20;
constexpr int kCancelToOKGap = 8;
constexpr int kHelpToCancelGap = 40;

int RightEdge(const QRect& frame)
{
    return frame.x() + frame.width();
}

// Centres the radio on the pane's height: a pane at 100, 60 high, puts a radio 20 high at 100 + 30
// - 10 = 120.
void FitBesidePane(const Control& radio, const QRect& pane)
{
    QRect frame = radio.bestRect();
    frame.moveTop(pane.top() + pane.height() / 2 - frame.height() / 2);
    radio.setFrame(frame);
}

/// Puts the buttons along the bottom and gives the window its size, wider if the buttons need it.
void PlaceButtons(const Window& window, QSize size)
{
    QRect ok = window[kOKButton].bestRect();
    QRect cancel = window[kCancelButton].bestRect();
    QRect help = window[kHelpButton].frame();
    ok.moveTo(size.width() - kMargin - ok.width(), size.height() - kMargin - ok.height());
    cancel.moveTo(ok.left() - kCancelToOKGap - cancel.width(), size.height() - kMargin - cancel.height());
    // Help stands level with OK and Cancel on the same bottom margin, not two pixels lower: buttons of one
    // row share their baseline.
    help.moveTop(size.height() - kMargin - help.height());

    // Help keeps its place and the others move right. With Help ending at 90, a width of 200 and
    // buttons 70 wide, Cancel would start at 32; it moves to 130, OK to 208, and the window grows
    // to 298.
    if (RightEdge(help) > cancel.left()) {
        cancel.moveLeft(RightEdge(help) + kHelpToCancelGap);
        ok.moveLeft(RightEdge(cancel) + kCancelToOKGap);
        size.setWidth(RightEdge(ok) + kMargin);
    }
    window.setContentSize(size);
    window[kOKButton].setFrame(ok);
    window[kCancelButton].setFrame(cancel);
    window[kHelpButton].setFrame(help);
}

} // namespace

std::vector<Control> CreateFinishingDialog(ModalDialog& dialog, const FinishingTemplate& contents)
{
    SetLocalizedWindowTitle(dialog.bundle(), contents.title, dialog);

    std::vector<Control> radios;
    Control pane = dialog[kFirstPane];
    Control radio = dialog[kFirstRadio];
    // The width starts at 0 and grows with the widest row. The height is the template's, which
    // already has room for the first row.
    QSize size(0, dialog.contentSize().height());
    for (const FinishingChoice& choice : contents.choices) {
        if (!radios.empty()) {
            // The taller of the two controls sets the step: a pane of 60 beside a radio of 20
            // moves the next row down by 80.
            const int pitch = std::max(pane.frame().height(), radio.frame().height()) + kRowGap;
            size.rheight() += pitch;
            pane = Control::createUserPane(pane.parent(), pane.frame().translated(0, pitch));
            radio = Control::createRadioButton(radio.parent(), radio.frame());
            radio.setSmall();
        }
        dialog.keep(ShowPictures(pane, [picture = choice.picture] {
            return QStringList{kFinishingBasePicture, picture};
        }));
        // This renumbers the template's own radio too, so it can no longer be relied on to answer
        // to kFirstRadio.
        radio.setID({kSignature, choice.controlNumber});
        SetLocalizedControlTitle(dialog.bundle(), choice.title, radio);
        FitBesidePane(radio, pane.frame());
        size.setWidth(std::max(size.width(), RightEdge(radio.frame()) + kMargin));
        radios.push_back(radio);
    }
    PlaceButtons(dialog, size);
    return radios;
}

DialogResult RunModalTemplateDialog(const Bundle& bundle, const FinishingTemplate& contents, int& code)
{
    ModalDialog dialog(bundle, "Finishing", "Template", contents.helpPage);
    RadioButtons choices;
    // The radios come back one for each choice and in the same order, so the iterator can advance
    // beside them.
    auto choice = contents.choices.begin();
    for (const Control& radio : CreateFinishingDialog(dialog, contents))
        choices.add(radio, choice++->code);
    // A dialog without a page of its own offers no Help button that does nothing.
    dialog[kHelpButton].setVisible(!contents.helpPage.isEmpty());
    choices.select(code);

    const DialogResult result = dialog.run();
    // If no button is on, the code passed in stays.
    if (result == DialogResult::Ok)
        code = choices.selected().value_or(code);
    return result;
}

} // namespace corvane
