/*
 * Keeps the saved watermarks in one file, as a record for each name and a separate list that gives
 * the names their order. Reading the names creates the default watermarks first if there is no
 * list yet. Storing checks the name, writes the record and then the list, and removes a renamed
 * watermark's old record at the end.
 */
#include "booklet_watermark/watermark_library.h"

#include "booklet_watermark/font_subset.h"
#include "common/preferences.h"
#include "common/watermark_store.h"
#include "platform/menu.h"

namespace corvane {
namespace {

constexpr WatermarkColor kBlue{0, 0, 1, 1};
constexpr WatermarkColor kPaleBlue{0.75, 0.75, 1, 1};

struct DefaultWatermark {
    StringKey text;
    double xPos;
    double yPos;
};

constexpr DefaultWatermark kDefaultWatermarks[] = {
    {"DraftWatermark"_key, 280.627441, 311.049927},
    {"ConfidentialWatermark"_key, 201.350601, 231.773102},
    {"CopyWatermark"_key, 276.36319, 306.785675},
};

// A name whose record cannot be loaded counts as blank too.
bool IsBlank(const QString& name)
{
    const std::optional<WatermarkData> watermark = loadWatermarkData(kWatermarkFile, name);
    return !watermark || watermark->name().isEmpty();
}

/// Besides the file's own keys: those it may need for a font later, and what a menu would show as a line.
bool IsReserved(const QString& name)
{
    return IsReservedWatermarkName(kWatermarkFile, name) || IsSubsetFontName(name) || name == kSeparatorText;
}

} // namespace

void setDefaultValues(WatermarkData& watermark)
{
    // The right side is built completely before the assignment, so the page size can still be read
    // from the old record. Every field not listed here, such as the picture's name and the
    // offsets, goes back to its initial value.
    watermark = {.fontName = "ArialMT",
                 .fontColor = kBlue,
                 .wellColor = kBlue,
                 .angle = 45,
                 .density = 25,
                 .scale = 100,
                 .fontSize = 72,
                 .pageHeightPoints = watermark.pageHeightPoints,
                 .pageWidthPoints = watermark.pageWidthPoints};
}

void CreateDefaultWatermarks(const Bundle& bundle)
{
    QStringList names;
    for (const auto& [text, xPos, yPos] : kDefaultWatermarks) {
        WatermarkData watermark;
        setDefaultValues(watermark);
        watermark.textString = bundle.localized(text);
        // Only the text is pale; the well colour stays the full blue from setDefaultValues.
        watermark.fontColor = kPaleBlue;
        watermark.xPos = xPos;
        watermark.yPos = yPos;
        saveWatermarkData(kWatermarkFile, watermark);
        names.append(watermark.name());
    }
    saveWatermarkList(kWatermarkFile, names);
}

QStringList SavedWatermarkNames(const Bundle& bundle)
{
    std::optional<QStringList> list = loadWatermarkList(kWatermarkFile);
    // A missing list differs from an empty one: a user who has removed every watermark does not
    // get the defaults back.
    if (!list) {
        CreateDefaultWatermarks(bundle);
        // The list is read again from the file, so if it still cannot be loaded the result is
        // simply empty.
        list = loadWatermarkList(kWatermarkFile);
    }
    QStringList names = list.value_or(QStringList());
    if (!names.isEmpty() && IsBlank(names.first()))
        names.removeFirst();
    return names;
}

int IndexOfWatermark(const QStringList& names, const QString& name)
{
    // An exact match takes precedence over an earlier near match: with "Draft" and "draft" in the
    // list, "draft" finds the second.
    const auto sensitivity = names.contains(name) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int index = 0; index < names.size(); ++index) {
        if (names[index].compare(name, sensitivity) == 0)
            return index;
    }
    return -1;
}

QString WatermarkFileProblem(const Bundle& bundle)
{
    const QList<UnkeptWrite> writes = TakeUnkeptWrites(kWatermarksKept);
    return writes.isEmpty() ? bundle.localized("Watermark File Message"_key)
                            : bundle.format("Watermark File Reason"_key, writes.first().reason);
}

StoreResult StoreWatermark(const Bundle& bundle, const WatermarkData& watermark, const QString& replacedName)
{
    const QString& name = watermark.name();
    if (name.trimmed().isEmpty())
        return StoreResult::Empty;
    if (IsReserved(name))
        return StoreResult::NameReserved;

    QStringList names = SavedWatermarkNames(bundle);
    // The place is found before the old name is removed. Replacing B with D in A, B, C gives place
    // 1, then A, C, and finally A, D, C.
    const qsizetype place = names.contains(replacedName) ? names.indexOf(replacedName) : names.size();
    names.removeAll(replacedName);
    // The old name is out of the list by now, so changing only its case is allowed. An unchanged
    // name skips the check, so a watermark can be saved again even beside one that differs from it
    // only in case.
    if (name != replacedName && IndexOfWatermark(names, name) >= 0)
        return StoreResult::NameTaken;
    names.insert(place, name);

    // The old entry goes last, so that a failure loses nothing.
    if (!saveWatermarkData(kWatermarkFile, watermark) || !saveWatermarkList(kWatermarkFile, names))
        return StoreResult::NotWritten;
    // With an unchanged name the new record has overwritten the old one, and removing it would
    // delete what was just saved.
    if (!replacedName.isEmpty() && replacedName != name)
        removeWatermarkData(kWatermarkFile, replacedName);
    return StoreResult::Stored;
}

} // namespace corvane
