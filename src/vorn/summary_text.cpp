/*
 * Turns the print-settings items into lines of localized text. SummaryBuilder runs one method for
 * each section; these look up items, turn numbers into names through tables and append to the
 * shared lines_, mostly through small helpers. Settings are indented by two tabs and details under
 * them by three. An empty optional travels from the lookup to the helper, which then writes no
 * line, so most callers need no check for missing values. The sections append in call order, so
 * that order is the order of the text.
 */
#include "vorn/summary_dialog.h"

#include "common/keys.h"
#include "common/output_destinations.h"
#include "common/setting_maps.h"
#include "finishing/fold_names.h"
#include "finishing/positions.h"
#include "image_options/image_setting_maps.h"
#include "model/advanced_settings.h"
#include "model/stock.h"
#include "model/ticket_fields.h"

#include <algorithm>

namespace corvane {

namespace {

constexpr auto kBlankLine = " ";

constexpr std::pair<const char*, StringKey> kJobNotes[] = {
    {keys::JobNotesJobName, "Job Name"_key},
    {keys::JobNotesSenderName, "Sender Name"_key},
    {keys::JobNotesRecipient, "Recipient Name"_key},
    {keys::JobNotesMessage, "SpecialInstructions"_key},
    {keys::JobNotesAdditionalInfo, "AdditionalInfo"_key},
};

struct PlaceNames {
    Place place;
    StringKey portrait;
    StringKey landscape;
};

// Landscape names the same edge or corner after a quarter turn of the sheet: left becomes top, top
// becomes right, right becomes bottom and bottom becomes left. A corner turns with its two edges,
// so top left becomes top right.
constexpr PlaceNames kPlaceNames[] = {
    {Place::Left, "Portrait - Left"_key, "Landscape - Top"_key},
    {Place::Top, "Portrait - Top"_key, "Landscape - Right"_key},
    {Place::Bottom, "Portrait - Bottom"_key, "Landscape - Left"_key},
    {Place::Right, "Portrait - Right"_key, "Landscape - Bottom"_key},
    {Place::TopLeft, "Portrait - Top Left"_key, "Landscape - Top Right"_key},
    {Place::BottomLeft, "Portrait - Bottom Left"_key, "Landscape - Top Left"_key},
    {Place::TopRight, "Portrait - Top Right"_key, "Landscape - Bottom Right"_key},
    {Place::BottomRight, "Portrait - Bottom Right"_key, "Landscape - Bottom Left"_key},
};

constexpr SettingMap kBookletNames[] = {
    {"BookletFold"_key, kFoldedBooklet},
    {"BookletFoldStaple"_key, kFoldedAndStapledBooklet},
};

// The top and side destinations share one name. A destination without a row here gets no Output
// Location line, since nameOf finds no name for it.
constexpr SettingMap kOutputLocationNames[] = {
    {"Auto"_key, kDestinationAuto},
    {"TopTray"_key, kDestinationTop},
    {"TopTray"_key, kDestinationSide},
    {"StackerTray"_key, kDestinationStacker},
    {"StackerTray1"_key, kDestinationStacker1},
    {"StackerTray2"_key, kDestinationStacker2},
    {"Top Tray 1"_key, kDestinationTop1},
    {"Top Tray 2"_key, kDestinationTop2},
};

/// Each add function passes over a value that is missing or has no name.
class SummaryBuilder {
public:
    SummaryBuilder(const Bundle& bundle, const Dictionary& items) : bundle_(bundle), items_(items) {}

    QStringList build();

private:
    using Text = std::optional<QString>;

    void addJobNotes();
    void addJobSetup();
    void addStock(const Dictionary& stock);
    void addOutput();
    void addFinishing(int kind);
    void addStaple();
    void addHolePunch(int position);
    void addOutputLocation();
    void addImageAdjustment();

    void addSetting(StringKey label, const Text& value);
    void addDetail(const Text& detail);
    void addAttribute(StringKey label, const Text& value);
    void addPosition(StringKey label, int position);

    QString text(StringKey key) const { return bundle_.localized(key); }
    int position(const char* key) const { return items_[key].integer().value_or(kPositionCleared); }

    template <class Rows>
    Text nameOf(const Rows& rows, std::optional<int> value) const
    {
        // An empty optional equals no row's value, so a missing item and an unlisted number both
        // end as nullopt.
        const auto row = std::ranges::find_if(rows, [&](const auto& each) { return each.value == value; });
        return row != std::end(rows) ? Text(text(row->key)) : std::nullopt;
    }

    // Both are references: the bundle and the items must outlive the builder, as they do in
    // buildSummaryText, where it lasts for one expression.
    const Bundle& bundle_;
    const Dictionary& items_;
    QStringList lines_;
};

QStringList SummaryBuilder::build()
{
    for (const auto addSection : {&SummaryBuilder::addJobNotes, &SummaryBuilder::addJobSetup,
                                  &SummaryBuilder::addOutput, &SummaryBuilder::addImageAdjustment}) {
        (this->*addSection)();
        lines_ += kBlankLine;
    }
    // The sections of special pages, highlight colour, colour and image quality list nothing.
    constexpr int kEmptySections = 4;
    // With the blank line after Image Adjustment the text therefore ends in five.
    return lines_ + QStringList(kEmptySections, kBlankLine);
}

void SummaryBuilder::addJobNotes()
{
    lines_ += text("JobNotes"_key);
    for (const auto& [key, label] : kJobNotes)
        addSetting(label, items_[key].string());
}

void SummaryBuilder::addJobSetup()
{
    lines_ += text("Job Setup"_key);
    addSetting("Duplex"_key, nameOf(DuplexMap, items_[keys::FinishingDuplex].integer()));
    if (const std::optional<Dictionary> stock = items_[keys::JobLevelStock].dictionary())
        addStock(*stock);
}

void SummaryBuilder::addStock(const Dictionary& stock)
{
    // An empty QString is still a value to the optional, so this writes the label and colon alone,
    // as a heading for the attributes below.
    addSetting("PaperStock"_key, QString());
    addAttribute("StockSize"_key, nameOf(CompleteStockSizeMap, stock[stock_keys::Size].integer()));
    addAttribute("StockColor"_key, nameOf(CompleteStockColorMap, stock[stock_keys::Color].integer()));
    addAttribute("StockType"_key, nameOf(CompleteStockTypeMap, stock[stock_keys::Type].integer()));
    addAttribute("StockName"_key, stock[stock_keys::CustomName].string());
    if (const std::optional<int> gsm = NumberIfSet(stock[stock_keys::Weight]))
        addAttribute("StockWeight"_key, Format("%ld %@", *gsm, text("gsm"_key)));
    addAttribute("SidesCoated"_key, nameOf(SidesCoatedMap, NumberIfSet(stock[stock_keys::SidesCoated])));
    addAttribute("CoatingType"_key, nameOf(CoatingTypeMap, stock[stock_keys::CoatingType].integer()));
    // A missing description also compares unequal to QString() and enters the branch, where
    // addAttribute drops it; the test itself keeps out a description that is present but empty.
    if (const Text description = stock[stock_keys::Description].string(); description != QString())
        addAttribute("StockDescription"_key, description);
}

void SummaryBuilder::addOutput()
{
    lines_ += text("Output"_key);
    // Slip sheets left to the printer give no line: they are neither on nor off for this job.
    if (const std::optional<int> slipSheet = NumberIfSet(items_[keys::FinishingSlipSheet]))
        addSetting("SlipSheet"_key, text(slipSheet == kSlipSheetOff ? "Off"_key : "On"_key));
    // The heading goes out before the kind is examined, so it can stand without a detail, as for a
    // bind whose edge is not of the bind family.
    if (const std::optional<int> kind = items_[keys::FinishingOptions].integer()) {
        addSetting("Stapling/Finishing"_key, QString());
        addFinishing(*kind);
    }
    addOutputLocation();
}

void SummaryBuilder::addFinishing(int kind)
{
    // The kinds listed here stand alone and return. Other kinds leave the switch and are tested
    // for a Z fold, punch holes and staples in turn, so one kind can give up to three details.
    switch (kind) {
    case kFinishingNone:
        return addDetail(text("None"_key));
    case kFinishingSignatureBooklet:
        return addDetail(text("SignatureBookletMaker"_key));
    case kFinishingBind:
        if (const int edge = position(keys::FinishingBindValue); FamilyOf(edge) == kFinishingBind)
            addPosition("Bind"_key, edge);
        return;
    case kFinishingTriFold:
        return addDetail(nameOf(kTriFoldNames, position(keys::FinishingFoldValue)));
    case kFinishingCustom:
        return addDetail(items_[keys::FinishingCustom].string());
    case kFinishingBookletFold:
        return addDetail(nameOf(kBookletNames, position(keys::BookletFoldStaple)));
    case kFinishingAdvancedFold:
        return addDetail(nameOf(kAdvancedFoldNames, position(keys::FinishingFoldValue)));
    default:
        break;
    }

    if (KindHasZFold(kind))
        addDetail(nameOf(kZFoldNames, position(keys::FinishingZFoldValue)));
    // The position of a punch may itself stand as the kind.
    addHolePunch(KindHasHolePunch(kind) ? position(keys::FinishingHolePunchValue) : kind);
    if (KindHasStaple(kind))
        addStaple();
}

void SummaryBuilder::addStaple()
{
    // The three staple items are reduced to one position first, because both the name and the
    // place are taken from it. Without a name for it there is no line.
    const int staple = StaplePosition({.staple1Position = position(keys::FinishingStaple1Value),
                                       .staple2Position = position(keys::FinishingStaple2Value),
                                       .centerStaplePosition = position(keys::FinishingStapleCenterValue)});
    if (const std::optional<StringKey> name = StapleName(staple))
        addPosition(*name, staple);
}

void SummaryBuilder::addHolePunch(int position)
{
    // This test also filters out kinds that have nothing to do with punching, since addFinishing
    // passes the kind itself when it has no punch item.
    if (FamilyOf(position) == kFinishingHolePunch)
        addPosition("HolePunch"_key, position);
}

void SummaryBuilder::addOutputLocation()
{
    addSetting("Output Location"_key,
               nameOf(kOutputLocationNames, items_[keys::FinishingOutputDestination].integer()));
}

void SummaryBuilder::addImageAdjustment()
{
    lines_ += text("Image Adjustment"_key);

    IS_Options shift;
    ImageShiftSetOptionsFromTicket(shift,
                                   items_[keys::ImageShiftOptionsJob].dictionary().value_or(Dictionary()));
    // Mirror gets its name directly and other options through the map. An option left at
    // kPrinterDefaultValue gives no line.
    if (shift.option == kShiftMirror)
        addSetting("ImageShift"_key, text("Mirror"_key));
    else if (shift.option != kPrinterDefaultValue)
        addSetting("ImageShift"_key, nameOf(ImageShiftOptions2SidedMap, shift.option));

    addSetting("Rotation"_key, nameOf(RotateImageMap, items_[keys::AdvancedRotateImage180].integer()));
    addSetting("OPI"_key, nameOf(OPISubsitutionMap, items_[keys::OPISubsitution].integer()));
    addSetting("OPI Prescan"_key, nameOf(OPIPrescanMap, items_[keys::OPIPrescan].integer()));
}

void SummaryBuilder::addSetting(StringKey label, const Text& value)
{
    if (value)
        lines_ += Format("\t\t%@%@%@", text(label), text(":"_key), *value);
}

void SummaryBuilder::addDetail(const Text& detail)
{
    if (detail)
        lines_ += "\t\t\t" + *detail;
}

void SummaryBuilder::addAttribute(StringKey label, const Text& value)
{
    if (value)
        addDetail(Format("%@ = %@", text(label), *value));
}

void SummaryBuilder::addPosition(StringKey label, int position)
{
    // PlaceOf reduces a position to its edge or corner. For Place::Left the detail is the label
    // and the texts for Portrait - Left and Landscape - Top, joined by the localized comma; a
    // position whose place has no row gives none.
    const auto* names = std::ranges::find(kPlaceNames, PlaceOf(position), &PlaceNames::place);
    if (names != std::end(kPlaceNames))
        addDetail(
            QStringList{text(label), text(names->portrait), text(names->landscape)}.join(text(","_key)));
}

} // namespace

QStringList buildSummaryText(const Bundle& bundle, const Dictionary& items)
{
    return SummaryBuilder(bundle, items).build();
}

} // namespace corvane
