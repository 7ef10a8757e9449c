// Background forms: pages that the printer keeps and prints under the pages of later jobs.
#pragma once

#include "platform/status.h"
#include "platform/value.h"

namespace corvane {

namespace form_keys {
constexpr auto UseExistingForm = "UseExistingForm";
constexpr auto MergeWithString = "MergeWithString";
constexpr auto CyclePages = "CyclePages";
constexpr auto Inches = "Inches";
constexpr auto X1 = "X1";
constexpr auto Y1 = "Y1";
constexpr auto UseDocumentName = "UseDocumentName";
constexpr auto ApplyPagesFrom = "ApplyPagesFrom";
constexpr auto NewFormString = "NewFormString";
} // namespace form_keys

/// The values of useExistingForm.
constexpr int kNoExistingForm = 1, kUseExistingForm = 2;

/// The values of applyPagesFrom.
constexpr int kApplyFormThroughoutJob = 1, kApplyFormOnce = 2, kApplyFormOnceThenRepeat = 3;

constexpr int kFirstCyclePage = 2, kLastCyclePage = 999999;
/// What stands for the page to repeat from when the form's pages all repeat, and when none does.
constexpr int kCycleThroughoutJob = 1, kCycleNever = 0;

/// Making an object reads the form-name histories from their preference file. Destroying it writes those that
/// were changed through it, and so never a copy that may have gone stale.
class BackgroundFormsOptions {
public:
    BackgroundFormsOptions();
    explicit BackgroundFormsOptions(const Dictionary& ticket);
    BackgroundFormsOptions(const BackgroundFormsOptions& other);
    BackgroundFormsOptions& operator=(const BackgroundFormsOptions& other);
    ~BackgroundFormsOptions();

    /// The histories are neither compared nor part of the dictionary.
    bool operator==(const BackgroundFormsOptions& other) const { return settings_ == other.settings_; }
    Dictionary asTicket() const;
    /// A missing key gives the default.
    void fromTicket(const Dictionary& ticket);

    int useExistingForm() const { return settings_.useExistingForm; }
    void setUseExistingForm(int use) { settings_.useExistingForm = use; }
    /// The name of the existing form.
    const std::optional<QString>& mergeWithString() const { return settings_.mergeWithString; }
    void setMergeWithString(const std::optional<QString>& name) { settings_.mergeWithString = name; }

    int applyPagesFrom() const { return settings_.applyPagesFrom; }
    void setApplyPagesFrom(int how) { settings_.applyPagesFrom = how; }
    /// With kApplyFormOnceThenRepeat, the page of the form from which it repeats.
    int cyclePages() const { return settings_.cyclePages; }
    /// paramErr, and no change, outside kFirstCyclePage to kLastCyclePage unless `unchecked`.
    OSStatus setCyclePages(int page, bool unchecked = false);

    /// 1 when the offsets are in hundredths of an inch, 0 for tenths of a millimetre.
    int inches() const { return settings_.inches; }
    void setInches(int inches) { settings_.inches = inches; }
    int xOffset() const { return settings_.xOffset; }
    int yOffset() const { return settings_.yOffset; }
    void setXOffset(int offset) { settings_.xOffset = offset; }
    void setYOffset(int offset) { settings_.yOffset = offset; }

    /// 1 when a new form is named after the document.
    int useDocumentName() const { return settings_.useDocumentName; }
    void setUseDocumentName(int use) { settings_.useDocumentName = use; }
    /// The name under which the job is saved as a new form.
    const std::optional<QString>& newFormString() const { return settings_.newFormString; }
    void setNewFormString(const std::optional<QString>& name) { settings_.newFormString = name; }

    const Array& existingFormsArray() const { return existingForms_.names; }
    const Array& newFormsArray() const { return newForms_.names; }
    void setExistingFormsArray(const Array& names) { existingForms_.set(names); }
    void setNewFormsArray(const Array& names) { newForms_.set(names); }
    /// Drops changes that have not been saved.
    void loadHistory();
    void saveHistory();

private:
    struct Settings {
        int useExistingForm = kNoExistingForm;
        int cyclePages = kFirstCyclePage;
        int inches = 1;
        int xOffset = 0;
        int yOffset = 0;
        int useDocumentName = 1;
        int applyPagesFrom = kApplyFormThroughoutJob;
        std::optional<QString> mergeWithString;
        std::optional<QString> newFormString;

        bool operator==(const Settings&) const = default;
    };

    struct History {
        Array names;
        bool changed = false;

        void set(const Array& newNames);
    };

    Settings settings_;
    History existingForms_;
    History newForms_;
};

/// The ticket item of a job that is not saved as a form: without the new form's name, or absent when it does
/// not use an existing form either.
Value WithoutNewForm(Dictionary item);

} // namespace corvane
