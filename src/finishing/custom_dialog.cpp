// Custom finishing: the name of a finishing that is set up at the printer.

#include "common/images.h"
#include "common/input_limiter.h"
#include "finishing/finishing_dialogs.h"
#include "finishing/positions.h"

namespace corvane {
namespace {

constexpr ControlID kOKButton{"KPDE", 1};
constexpr ControlID kPicture{"KPDE", 1400};
constexpr ControlID kTextField{"KPDE", 1401};

constexpr int kLongestText = 30;

} // namespace

DialogResult RunModalCustomFinishingDialog(const Bundle& bundle, FinishingSettings& settings)
{
    ModalDialog dialog(bundle, "Finishing", "Custom", "paper_output/finishing/db_custom_finishing_d.htm");
    dialog.keep(ShowPictures(dialog[kPicture], [] { return QStringList{kCustomFinishingPicture}; }));

    const Control field = dialog[kTextField];
    // OK can be pressed only while there is some text, which is why the input limiter below needs
    // no minimum length.
    const auto enableOK = [&] { dialog[kOKButton].setEnabled(!field.text().isEmpty()); };
    LimitInputLengthAndCharacters(field, 0, kLongestText);
    dialog.keep(On<TextEditedEvent>(field, enableOK));
    // No edit has happened yet, so the button's first state has to be set by hand.
    enableOK();
    field.focus();

    const DialogResult result = dialog.run();
    if (result == DialogResult::Ok) {
        // The kind and its text change together and on OK only, so after Cancel the job keeps the
        // finishing it had.
        settings.finishingKind = kFinishingCustom;
        settings.customFinishingText = field.text();
    }
    return result;
}

} // namespace corvane
