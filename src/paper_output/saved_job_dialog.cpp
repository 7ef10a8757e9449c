/*
 * Runs the modal dialog for a saved job and carries its values to and from SavedJobSettings.
 * SavedJobContext builds the window and connects its controls when it is constructed; run then
 * fills the controls, shows the window and copies the values back only if the user confirms. The
 * passcode part keeps its fields enabled in step with its check box and supplies a number if the
 * user leaves both fields empty.
 */
#include "paper_output/saved_job_dialog.h"

#include "common/images.h"
#include "controls/k_combo_box.h"
#include "paper_output/paper_output_pictures.h"
#include "platform/standard_dialogs.h"

#include <QRandomGenerator>

namespace corvane {

namespace {

constexpr ControlID kSaveOptionRadios{"KPDE", 2000};
constexpr ControlID kJobNameBox{"KPDE", 2002};
constexpr ControlID kJobFormatPopup{"KPDE", 2004};
constexpr ControlID kJobFormatPicture{"KPDE", 2018};
constexpr ControlID kFixedPictures[] = {{"KPDE", 2012}, {"KPDE", 2016}, {"KPDE", 2013}};

// This printer's window has none of these.
constexpr ControlID kPasscodeCheckBox{"KPDE", 2005};
constexpr ControlID kPasscodeField{"KPDE", 2007};
constexpr ControlID kConfirmationField{"KPDE", 2010};
constexpr ControlID kPasscodeControls[] = {{"KPDE", 2006}, kPasscodeField, {"KPDE", 2008}};
constexpr ControlID kConfirmationControls[] = {{"KPDE", 2009}, kConfirmationField, {"KPDE", 2011}};
constexpr ControlID kLocationBox{"KPDE", 2015};

// Counted in characters. The shortest length also decides when the confirmation field opens.
constexpr int kShortestPasscode = 4, kLongestPasscode = 10;

constexpr FourCC kJobFormatCommand = "Kjbf";

/// The buttons' positions are the save dispositions.
constexpr SettingMap SavedJobSaveOptionRadioMap[] = {{"Save"_key, kSaveDispositionSave},
                                                     {"SavePrint"_key, kSaveDispositionSaveAndPrint}};

// The order of the rows is the order in the pop-up. JobFormatPicture knows further formats, which
// are not offered here.
constexpr SettingMap JobFormatMap[] = {
    {"PrinterDefault"_key, kPrinterDefaultValue},
    {"FastReprint"_key, kJobFormatFastReprint},
    {"FastReprintDRI"_key, kJobFormatFastReprintDRI},
};

/// Printable Latin-1, without what the printer's file system reserves.
bool IsJobNameCharacter(QChar c)
{
    // Two ranges, because the control characters from U+007F to U+009F lie between them. So 'A'
    // and 'é' pass, a tab fails here, and '/' passes here but fails on the next line.
    const bool printable = (c >= u' ' && c <= u'~') || (c >= u'\u00A0' && c <= u'\u00FF');
    return printable && !QStringView(u"\"*/:;<>?\\|").contains(c);
}

KComboBoxOptions NameBoxOptions(const Bundle& bundle, SettingRows fixedItem, const QString& historyKey)
{
    return {.bundle = bundle,
            .map = fixedItem,
            .historyKey = historyKey,
            .historySize = 10,
            .maximumLength = 255,
            .allowedCharacters = IsJobNameCharacter};
}

// Serves one showing of the dialog. The handlers refer to the object and its dialog_, so it must
// outlive the modal run.
class SavedJobContext {
public:
    explicit SavedJobContext(const Bundle& bundle)
        : dialog_(bundle, "SavedJob", "withFormat", "paper_output/job_types/db_saved_job_d.htm"),
          jobName_(dialog_[kJobNameBox], NameBoxOptions(bundle, JobNameMap, "savedJobNames")),
          location_(dialog_[kLocationBox], NameBoxOptions(bundle, FolderNameMap, {}))
    {
        InitializeSavedJobDialogInterface();
        initializePasscode();
    }

    // The caller's settings change only on Ok; after any other result they are as before. The name
    // history is also saved only then, so an abandoned name is not offered later.
    DialogResult run(SavedJobSettings& settings)
    {
        RestoreUIValuesFromData(settings);
        const DialogResult result = dialog_.run();
        if (result == DialogResult::Ok) {
            SaveUIValuesToData(settings);
            jobName_.saveHistory();
        }
        return result;
    }

private:
    void InitializeSavedJobDialogInterface()
    {
        for (int position = 0; const Control& radio : dialog_[kSaveOptionRadios].children()) {
            // Positions count from 1, hence the increment before use: the first button gets the
            // label of the disposition at position 1.
            const int disposition = UIToTicket(SavedJobSaveOptionRadioMap, ++position);
            radio.setText(
                LocalizedTextForTicketValue(dialog_.bundle(), SavedJobSaveOptionRadioMap, disposition));
        }
        for (const ControlID picture : kFixedPictures)
            InitializeIcon(dialog_[picture]);

        const Control format = dialog_[kJobFormatPopup];
        PopulatePopupButtonFromMap(dialog_.bundle(), format, JobFormatMap, JobContext::Job,
                                   kJobFormatCommand);
        dialog_.keep(ShowPictures(dialog_[kJobFormatPicture], [format] {
            return QStringList{JobFormatPicture(GetPopupButtonTicketValue(format))};
        }));
        // The picture is chosen from the pop-up's value when it is drawn, so a new choice shows
        // only after a redraw.
        dialog_.onHit(kJobFormatPopup, [this] { dialog_[kJobFormatPicture].redraw(); });

        for (const ControlID box : {kJobNameBox, kLocationBox}) {
            // A check that reports empty input turns the default button off, and any other report
            // turns it on again.
            dialog_.keep(On<CustomEvent>(dialog_[box], [this](const CustomEvent& check) {
                dialog_.defaultButton().setEnabled(check.type != kInputCheckEmpty);
            }));
        }
    }

    void RestoreUIValuesFromData(const SavedJobSettings& settings)
    {
        // New settings hold the disposition 0, which is no button. It is raised to
        // kSaveDispositionSave, so one button is always chosen when the dialog opens.
        dialog_[kSaveOptionRadios].setValue(std::max(settings.saveDisposition, kSaveDispositionSave));
        // The box holds either a number, for the fixed item that stands for the document's name,
        // or typed text. SaveUIValuesToData tells the two apart by the same difference.
        jobName_.setValue(settings.useJobName ? Value(kUseJobNameValue) : Value(settings.savedJobName));
        location_.setValue(settings.savedJobLocation ? Value(*settings.savedJobLocation)
                                                     : Value(kPublicFolderValue));
        ShowTicketValueInPopup(dialog_.bundle(), dialog_[kJobFormatPopup], settings.jobFormat);
        Log("Values restored.\n");
    }

    void SaveUIValuesToData(SavedJobSettings& settings) const
    {
        settings.saveDisposition = dialog_[kSaveOptionRadios].value();
        // Empty when the fixed item is chosen; then useJobName becomes true and the earlier
        // savedJobName is kept. If the user types Report, useJobName becomes false and
        // savedJobName becomes Report.
        const auto typedName = jobName_.copyValue().string();
        settings.useJobName = !typedName;
        settings.savedJobName = typedName.value_or(settings.savedJobName);
        settings.jobFormat = GetPopupButtonTicketValue(dialog_[kJobFormatPopup]);
    }

    void initializePasscode()
    {
        LimitInputLengthAndCharacters(dialog_[kPasscodeField], kShortestPasscode, kLongestPasscode);
        dialog_.keep(On<CustomEvent>(dialog_[kPasscodeField], [this] { enablePasscodeControls(); }));
        dialog_.onHit(kPasscodeCheckBox, [this] {
            enablePasscodeControls();
            dialog_[kPasscodeField].focus();
        });
        dialog_.onCommand(commands::OK, [this] { assignMissingPasscode(); });
        // No event has come yet, so the first state is set by hand.
        enablePasscodeControls();
    }

    void enablePasscodeControls() const
    {
        const bool wanted = dialog_[kPasscodeCheckBox].isChecked();
        for (const ControlID control : kPasscodeControls)
            dialog_[control].setEnabled(wanted);
        // The confirmation opens only with the box checked and at least four characters in the
        // first field: with 123 it stays off, with 1234 it comes on.
        for (const ControlID control : kConfirmationControls)
            dialog_[control].setEnabled(wanted && dialog_[kPasscodeField].text().size() >= kShortestPasscode);
    }

    void assignMissingPasscode() const
    {
        const Control passcode = dialog_[kPasscodeField], confirmation = dialog_[kConfirmationField];
        // A number is assigned only if the box is checked and both fields are empty. Anything
        // typed, even in the confirmation alone, is left to the user.
        if (!dialog_[kPasscodeCheckBox].isChecked() || !passcode.text().isEmpty() ||
            !confirmation.text().isEmpty())
            return;
        // The upper bound is excluded, so the number runs from 1000 to 9999. It always has four
        // digits, which is just the shortest length allowed.
        const QString assigned = QString::number(QRandomGenerator::system()->bounded(1000, 10000));
        const Bundle& bundle = dialog_.bundle();
        RunAlert({.kind = AlertKind::Note,
                  .message = bundle.localized("Passcode Required Header"_key),
                  .explanation = bundle.format("Passcode Required Message"_key, kShortestPasscode,
                                               kLongestPasscode, assigned)});
        // Both fields get the same number, so that they agree without the user typing it again.
        passcode.setText(assigned);
        confirmation.setText(assigned);
    }

    ModalDialog dialog_;
    KComboBox jobName_;
    KComboBox location_;
};

} // namespace

// The window lives only as long as this call, so nothing but `settings` and the name history
// carries over to the next showing.
DialogResult RunModalSavedJobDialog(const Bundle& bundle, SavedJobSettings& settings)
{
    return SavedJobContext(bundle).run(settings);
}

} // namespace corvane
