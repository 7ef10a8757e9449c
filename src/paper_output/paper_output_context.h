// What the Paper/Output panel holds, and its form in the print-settings ticket.
#pragma once

#include "common/output_destinations.h"
#include "common/setting_maps.h"
#include "model/background_forms_options.h"
#include "model/finishing.h"
#include "model/job_type.h"
#include "model/stock.h"
#include "paper_output/pad_print_dialog.h"
#include "platform/printing.h"

namespace corvane {

/// Written when the ticket names no destination. It is no tray, so the printer picks one.
constexpr int kDestinationUnchosen = 19;

struct SavedJobSettings {
    int saveDisposition = 0;
    /// Whether the job is saved under the document's name, or else under `savedJobName`.
    bool useJobName = true;
    QString savedJobName;
    int jobFormat = 0;
    std::optional<QString> savedJobLocation;

    bool operator==(const SavedJobSettings&) const = default;
};

struct PaperOutputContext : FinishingSettings {
    PaperOutputContext();

    /// Two-sided printing and the booklet are written only once the user can have seen them.
    bool openedOnce = false;
    int orientation = 0;

    int jobType = 0;
    SavedJobSettings savedJob;
    std::optional<QString> securePrintPassword;
    std::int64_t delayedPrintTime;
    /// The ticket's own, so that the keys of other writers survive.
    Dictionary jobTypeDictionary;
    BackgroundFormsOptions backgroundFormsOptions;

    Stock jobStock;
    int duplex = 0;
    int outputColor = 0;
    int outputDestination = kDestinationAuto;

    /// Never read back from the ticket.
    PadPrintCreationParam pads;
    Stock padStock;

    bool isBooklet() const { return bookletLayout == kBookletLayoutOn; }
    /// A booklet always shows as two-sided on the long edge.
    int shownDuplex() const { return isBooklet() ? kDuplexLong : duplex; }
};

/// Takes over the printing system's two-sided setting, unless the ticket has a booklet.
void FollowSystemDuplex(const Ticket& ticket, PaperOutputContext& context);

void ReadPaperOutput(const Ticket& ticket, PaperOutputContext& context);
void WritePaperOutput(Ticket& ticket, const PaperOutputContext& context);

/// A job is printed as pads only without special pages and without a booklet layout. Of the special-page
/// items the first that is an array decides; covers are dictionaries and so do not count.
bool PadsAllowed(const Ticket& ticket);

} // namespace corvane
