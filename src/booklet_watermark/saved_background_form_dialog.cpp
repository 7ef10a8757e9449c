/*
 * Asks in a modal dialog for the name under which a background form is saved. The options fill the
 * name box before the dialog runs, and only OK brings the box's value back into those same options
 * and into the history.
 */
#include "booklet_watermark/background_form_dialogs.h"

#include "booklet_watermark/form_name_box.h"
#include "common/images.h"
#include "common/setting_maps.h"

namespace corvane {

namespace {

constexpr ControlID kNameBox{"KPDE", 1901};
constexpr ControlID kFormPicture{"KPDE", 1903};
constexpr FourCC kFormSetupCommand = "KBFs";

void SyncToUI(const BackgroundFormsOptions& options, const FormNameBox& name)
{
    if (options.useDocumentName() == 1)
        name.show(kFormUseJobNameValue);
    else
        name.show(options.newFormString().value_or(QString()));
}

void SyncFromUI(const FormNameBox& name, BackgroundFormsOptions& options)
{
    const Value value = name.copyValue();
    // An absent value leaves the options as they were, instead of clearing a stored name.
    if (value.isAbsent())
        return;
    const std::optional<QString> typed = value.string();
    // A value without text stands for the job's own name: it sets the flag to 1 and empties the
    // stored name, so both fields change together.
    options.setUseDocumentName(typed ? 0 : 1);
    options.setNewFormString(typed.value_or(QString()));
}

} // namespace

DialogResult RunModalCreateBackgroundFormSetup(const Bundle& bundle, BackgroundFormsOptions& options)
{
    ModalDialog dialog(bundle, "BackgroundForms", "SaveAs",
                       "paper_output/job_types/db_saved_background_form_d.htm");
    InitializeIcon(dialog[kFormPicture]);
    const FormNameBox name(dialog, kNameBox, "savedForms", BackgroundFormsMap);
    SyncToUI(options, name);
    dialog.onCommand(kFormSetupCommand, [&] { RunModalBackgroundFormSetup(bundle, options); });

    const DialogResult result = dialog.run();
    if (result == DialogResult::Ok) {
        SyncFromUI(name, options);
        name.saveHistory();
    }
    return result;
}

} // namespace corvane
