/*
 * Builds a multi-line text from the finishing settings and sets the check marks of a menu from the
 * same settings. CreateFinishingString takes the lines for the finishing kind from KindLines, then
 * adds lines for booklet layout, slip sheets, offset, pads, square fold and trim. The helpers may
 * return empty strings, which are dropped just before the lines are joined. MarkFinishingMenu asks
 * IsChecked about each item's command. Nothing here changes the context, so both can be called
 * again after every change of a setting.
 */
#include "paper_output/finishing_summary.h"

#include "common/units.h"
#include "finishing/finishing_dialogs.h"
#include "finishing/finishing_menu.h"
#include "finishing/fold_names.h"
#include "finishing/positions.h"

namespace corvane {

namespace {

// Each table pairs the key of a label with the number that the settings hold, and KindLines
// searches it by that number. A new position needs a row here, or it has no label to show.
constexpr SettingMap kBindTexts[] = {{"BindLT"_key, kBindLeft}, {"BindRB"_key, kBindRight}};
constexpr SettingMap kBookletFoldTexts[] = {{"Booklet Fold"_key, kBookletFold},
                                            {"Booklet FoldStaple"_key, kBookletFoldAndStaple}};
constexpr SettingMap kCoilPunchTexts[] = {{"CoilPunchLT"_key, kCoilPunchLeft},
                                          {"CoilPunchRB"_key, kCoilPunchRight}};

// Only the three named levels have a text. SquareFoldLine shows the two levels in between as
// numbers.
constexpr SettingMap kSquareFoldTexts[] = {
    {"MoreSquare"_key, kSquareFoldMoreSquare},
    {"Normal"_key, kSquareFoldNormal},
    {"LessSquare"_key, kSquareFoldLessSquare},
};

/// Staples and holes on the same edge share their two lines.
QStringList StapleAndPunchLines(const Bundle& bundle, const FinishingSettings& finishing)
{
    // A position or hole count without a name gives an empty string instead of a failure, and the
    // empty line is removed later.
    const auto text = [&](std::optional<StringKey> key) { return key ? bundle.localized(*key) : QString(); };
    QString staples, staplePlace, holes, holePlace;
    if (KindHasStaple(finishing.finishingKind)) {
        staples = text(StapleName(StaplePosition(finishing)));
        staplePlace = text(PositionTitle(StaplePosition(finishing)));
    }
    if (KindHasHolePunch(finishing.finishingKind)) {
        holes = text(HolePunchName(finishing.holePunchCount));
        // The place is named only when the position belongs to the hole-punch family. Otherwise it
        // stays empty, and the holes keep a line without a place.
        if (FamilyOf(finishing.holePunchPosition) == kFinishingHolePunch)
            holePlace = text(PositionTitle(finishing.holePunchPosition));
    }
    // Two lines replace four when both titles match. If the places differ, the staples with their
    // place come first, then the holes with theirs.
    if (!staples.isEmpty() && !holes.isEmpty() && staplePlace == holePlace)
        return {Format("%@, %@", staples, holes), staplePlace};
    return {staples, staplePlace, holes, holePlace};
}

/// Lines may be empty.
QStringList KindLines(const Bundle& bundle, const FinishingSettings& finishing)
{
    const auto text = [&](SettingRows map, int value) {
        return LocalizedTextForTicketValue(bundle, map, value);
    };
    switch (finishing.finishingKind) {
    case kFinishingNone:
        return {bundle.localized("None"_key)};
    case kFinishingSignatureBooklet:
        return {bundle.localized("SignatureBooklet"_key)};
    case kFinishingBind:
        return {text(kBindTexts, finishing.bindPosition)};
    case kFinishingCustom:
        return {bundle.localized("CustomFinishing"_key) + finishing.customFinishingText};
    case kFinishingTriFold:
    case kFinishingAdvancedFold:
        // This value is tested ahead of the two name tables, so a half-sheet Z fold gives exactly
        // one line under either fold kind.
        if (finishing.foldValue == kFinishingZFoldHalfSheet)
            return {bundle.localized("Z Fold Half Sheet"_key)};
        // The same number is looked up in both tables, and a lookup that yields no text leaves an
        // empty line for CreateFinishingString to drop.
        return {text(kTriFoldNames, finishing.foldValue), text(kAdvancedFoldNames, finishing.foldValue)};
    case kFinishingBookletFold:
        return {text(kBookletFoldTexts, finishing.foldValue)};
    case kFinishingCoilPunch:
        return {text(kCoilPunchTexts, finishing.coilPunchPosition)};
    // This also takes the kinds that have neither staple nor hole, such as the printer default.
    // They come back as four empty strings, not as an empty list.
    default:
        QStringList lines = StapleAndPunchLines(bundle, finishing);
        if (KindHasZFold(finishing.finishingKind))
            lines += text(kZFoldNames, finishing.zFoldValue);
        return lines;
    }
}

// A mode that OffsetMap does not know is shown as the printer default, so this line is present for
// every job.
QString OffsetLine(const Bundle& bundle, int offsetMode)
{
    const StringKey mode = LocalizedKeyForTicketValue(OffsetMap, offsetMode).value_or("PrinterDefault"_key);
    return bundle.localized("Offset"_key) + bundle.localized(mode);
}

// A count left to the printer is not shown. With 10 pads of 50 pages the line names both numbers;
// with noPadCount set it names only the 50, with noPagesPerPad set only the 10, and with both set
// it says just that pads are on.
QString PadsLine(const PadPrintCreationParam& pads)
{
    if (pads.noPadCount)
        return pads.noPagesPerPad ? "Pads Enabled" : Format("%d Pages Per Pad", pads.pagesPerPad);
    if (pads.noPagesPerPad)
        return Format("%d Pads", pads.numberOfPads);
    return Format("%d Pads, %d Pages Per Pad", pads.numberOfPads, pads.pagesPerPad);
}

QString SquareFoldLine(const Bundle& bundle, int level)
{
    const QString label = bundle.localized("SquareFold"_key);
    if (const auto key = LocalizedKeyForTicketValue(kSquareFoldTexts, level))
        return Format("%@: %@", label, bundle.localized(*key));
    // The number is the distance below the normal level: positive for a level under
    // kSquareFoldNormal, negative for one above it.
    if (level == kSquareFoldSlightlyMoreSquare || level == kSquareFoldSlightlyLessSquare)
        return Format("%@: %d", label, kSquareFoldNormal - level);
    // An unknown level gives no line at all, not even the label.
    return {};
}

QString TrimLine(const Bundle& bundle, const FinishingSettings& finishing)
{
    // A unit other than millimeters is taken as inches, so a typed 1.5 inches is shown as 38.10
    // mm.
    const double lengthMm =
        finishing.trimTypedLength * (finishing.trimUnits == kTrimUnitsMillimeters ? 1 : kMillimetersPerInch);
    return Format("%@ %3.2f mm", bundle.localized("TrimmedLength"_key), lengthMm);
}

// Compares the command with a table of conditions, all worked out from the context. Several rows
// can hold at once, for example a staple together with slip sheets. A command that has no row is
// never checked, so a new menu item needs one here.
bool IsChecked(FourCC command, const PaperOutputContext& context)
{
    const int kind = context.finishingKind;
    // The hole count matters only while the kind is plain hole punching. Under a combined kind
    // these three items stay unchecked.
    const auto punches = [&](int holes) {
        return kind == kFinishingHolePunch && context.holePunchCount == holes;
    };
    const std::pair<FourCC, bool> marks[] = {
        {commands::FinishingPrinterDefault, kind == kFinishingPrinterDefault},
        {commands::FinishingNone, kind == kFinishingNone},
        {commands::SignatureBooklet, kind == kFinishingSignatureBooklet},
        {commands::OneStaple, kind == kFinishingOneStaple},
        {commands::TwoStaples, kind == kFinishingTwoStaples},
        {commands::Bind, kind == kFinishingBind},
        {commands::CustomFinishing, kind == kFinishingCustom},
        {commands::CenterStaple, kind == kFinishingCenterStaple},
        {commands::ZFoldHalfSheet, kind == kFinishingZFoldHalfSheet},
        {commands::CoilPunch, kind == kFinishingCoilPunch},
        {commands::MultipleFinishing, kind >= kFinishingStapleHolePunch && kind <= kFinishingHolePunchZFold},
        {commands::TwoHolePunch, punches(kTwoHoles)},
        {commands::ThreeHolePunch, punches(kThreeHoles)},
        {commands::FourHolePunch, punches(kFourHoles)},
        {commands::Fold,
         kind == kFinishingAdvancedFold || (kind == kFinishingBookletFold && !context.isBooklet())},
        {commands::BookletCreation, kind == kFinishingBookletFold || context.isBooklet()},
        {commands::OffsetSubset, context.offsetMode != kOffsetPrinterDefault},
        {commands::SlipSheets, context.slipSheet == kSlipSheetOn},
        {commands::Pads, context.pads.enabled},
    };
    return std::ranges::find(marks, std::pair(command, true)) != std::end(marks);
}

} // namespace

QString CreateFinishingString(const Bundle& bundle, const PaperOutputContext& context)
{
    QStringList lines = KindLines(bundle, context);
    // The list itself can hold empty strings, so its size says nothing; only the joined text shows
    // whether the kind gave any words.
    if (lines.join("").isEmpty())
        lines += bundle.localized("PrinterDefault"_key);
    if (context.isBooklet())
        lines += bundle.localized("Booklet Layout"_key);
    if (context.slipSheet == kSlipSheetOn)
        lines += bundle.localized("SlipSheet"_key);
    lines += OffsetLine(bundle, context.offsetMode);
    if (context.pads.enabled)
        lines += PadsLine(context.pads);
    if (context.squareFoldEnabled)
        lines += SquareFoldLine(bundle, context.squareFoldLevel);
    if (context.trimEnabled)
        lines += TrimLine(bundle, context);
    lines.removeAll(QString());
    return lines.join('\n');
}

void MarkFinishingMenu(const Menu& menu, const PaperOutputContext& context)
{
    // Menu items are numbered from 1, so the last one equals the count.
    for (int item = 1; item <= menu.count(); ++item)
        menu.setChecked(item, IsChecked(menu.item(item).command, context));
}

} // namespace corvane
