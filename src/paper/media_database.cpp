/*
 * Translates the collections of an IPP reply into Stock objects. StocksFromPrinterReply walks the
 * reply, Members sorts the values of one collection by name and type, and StockFromMedia reads
 * them from there, using the keyword tables for colour, type and coating. What a table does not
 * know becomes a custom value or kPrinterDefaultValue, so an odd entry does not stop the rest.
 * Members borrows names and nested collections from the reply, which must therefore outlive it;
 * the texts are copied.
 */
#include "paper/media_database.h"

#include "common/setting_maps.h"
#include "common/units.h"

#include <map>

namespace corvane {

namespace {

struct KeywordCode {
    const char* keyword;
    int code;
};

// The custom colour has no row of its own: it is what convertVORNColorToIndex returns when no row
// matches.
constexpr KeywordCode kColors[] = {
    {"white", kStockColorWhite},     {"blue", kStockColorBlue},           {"yellow", kStockColorYellow},
    {"green", kStockColorGreen},     {"pink", kStockColorPink},           {"no-color", kStockColorClear},
    {"buff", kStockColorBuff},       {"goldenrod", kStockColorGoldenrod}, {"red", kStockColorRed},
    {"ivory", kStockColorIvory},     {"gray", kStockColorGray},           {"orange", kStockColorOrange},
    {"other", kStockColorOther},     {"custom1", kStockColorCustom1},     {"custom2", kStockColorCustom2},
    {"custom3", kStockColorCustom3}, {"custom4", kStockColorCustom4},     {"custom5", kStockColorCustom5},
    {"custom6", kStockColorCustom6}, {"custom7", kStockColorCustom7},
};

constexpr KeywordCode kTypes[] = {
    {"stationery", kStockTypePlain},
    {"transparency", kStockTypeTransparency},
    {"tab-stock", kStockTypeTabStock},
    {"pre-cut-tabs", kStockTypePrecutTab},
    {"full-cut-tabs", kStockTypeFullCutTab},
    {"labels", kStockTypeLabels},
    {"envelope", kStockTypeEnvelope},
    {"other", kStockTypeOther},
    {"bond", kStockTypeBond},
    {"custom1", kStockTypeCustom1},
    {"custom2", kStockTypeCustom2},
    {"custom3", kStockTypeCustom3},
    {"custom4", kStockTypeCustom4},
    {"custom5", kStockTypeCustom5},
    {"custom6", kStockTypeCustom6},
    {"custom7", kStockTypeCustom7},
};

// Looked up only when the media type itself is not in kTypes. A keyword without a row here lets
// the search go on.
constexpr KeywordCode kPrePrintedTypes[] = {{"pre-printed", kStockTypePrePrinted},
                                            {"letter-head", kStockTypeLetterhead}};

constexpr KeywordCode kRecycledTypes[] = {{"standard", kStockTypeRecycled}, {"none", kStockTypeRecycled}};

constexpr KeywordCode kCoatings[] = {
    {"glossy", kCoatingGloss}, {"high-gloss", kCoatingHighGloss}, {"semi-gloss", kCoatingSemiGloss},
    {"satin", kCoatingSatin},  {"matte", kCoatingMatte},
};

// A member that the printer did not send matches no keyword, not even "none".
bool IsKeyword(const MediaKeyword& text, const char* keyword)
{
    return text && text->compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

std::optional<int> CodeOf(std::span<const KeywordCode> table, const MediaKeyword& text)
{
    for (const auto& [keyword, code] : table) {
        if (IsKeyword(text, keyword))
            return code;
    }
    return std::nullopt;
}

// For example, 21590 hundredths of a millimetre are 612 points.
float Points(int hundredthsMm)
{
    return static_cast<float>(hundredthsMm / 100.0 / kMillimetersPerInch * kPointsPerInch);
}

bool IsNear(float points, double tablePoints)
{
    constexpr int kTolerancePoints = 5;
    return std::abs(points - tablePoints) <= kTolerancePoints;
}

/// The first value of each member of a collection. Of members with the same name the last one counts.
class Members {
public:
    explicit Members(ipp_t* collection)
    {
        // CUPS keeps the position of this walk inside the collection itself, so two walks over the
        // same one must not overlap.
        for (auto* member = ippFirstAttribute(collection); member; member = ippNextAttribute(collection)) {
            const char* name = ippGetName(member);
            const ipp_tag_t tag = ippGetValueTag(member);
            // CUPS marks the borders between groups with attributes that have no name.
            if (!name || ippGetCount(member) < 1)
                continue;
            // The value's type picks the map, so a number sent where text is expected is simply
            // not found by text(). For types that are not strings ippGetString returns null, and
            // the member is left out.
            if (tag == IPP_TAG_INTEGER)
                integers_[name] = ippGetInteger(member, 0);
            else if (tag == IPP_TAG_BEGIN_COLLECTION)
                collections_[name] = ippGetCollection(member, 0);
            else if (const char* text = ippGetString(member, 0, nullptr))
                texts_[name] = QString::fromUtf8(text);
        }
    }

    std::optional<QString> text(std::string_view name) const { return find(texts_, name); }
    std::optional<int> integer(std::string_view name) const { return find(integers_, name); }
    /// Without members when there is no such collection.
    Members collection(std::string_view name) const
    {
        // CUPS finds no attributes in a null collection, so the result is empty and its lookups
        // return nothing.
        return Members(find(collections_, name).value_or(nullptr));
    }

private:
    template <class T>
    static std::optional<T> find(const std::map<std::string_view, T>& values, std::string_view name)
    {
        const auto found = values.find(name);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }

    // The keys point into the reply's own strings and are valid only as long as it is.
    std::map<std::string_view, QString> texts_;
    std::map<std::string_view, int> integers_;
    std::map<std::string_view, ipp_t*> collections_;
};

void ReadColor(const Members& media, Stock& stock)
{
    const auto color = media.text("media-color");
    if (!color)
        return;
    stock.setColor(convertVORNColorToIndex(*color));
    // The index alone would lose which colour it was, so the printer's own keyword is kept with
    // it.
    if (stock.color() == kStockColorCustom)
        stock.setCustomColor(*color);
}

void ReadType(const Members& media, Stock& stock)
{
    const auto type = media.text("media-type");
    if (!type)
        return;
    // kPrinterDefaultValue stands for a missing count here, and convertVORNTypeToIndex tests for
    // that same value.
    const int orderCount = media.integer("media-order-count").value_or(kPrinterDefaultValue);
    stock.setType(convertVORNTypeToIndex(*type, media.text("media-pre-printed"), media.text("media-recycled"),
                                         orderCount));
    if (stock.type() == kStockTypeCustom)
        stock.setCustomType(*type);
    // A type known by its keyword may come without a count; pre-cut tabs then get
    // kPrinterDefaultValue as their modulus.
    if (stock.type() == kStockTypeOrdered || stock.type() == kStockTypePrecutTab)
        stock.setModulus(orderCount);
}

// No holes means not punched and 2 to 4 mean punched. Other counts, such as 1 or 5, leave it
// undecided, and so does a missing count, since an empty optional compares as less than any
// number.
int PunchedForHoles(std::optional<int> holes)
{
    constexpr int kFewestHoles = 2, kMostHoles = 4;
    if (holes == 0)
        return kStockPunchedNo;
    return holes >= kFewestHoles && holes <= kMostHoles ? kStockPunchedYes : kPrinterDefaultValue;
}

// One dimension alone says nothing about the size, so both must be there.
int SizeOf(const Members& size)
{
    const auto width = size.integer("x-dimension"), length = size.integer("y-dimension");
    return width && length ? GetSizeForStockDimensions(*width, *length) : kPrinterDefaultValue;
}

Stock StockFromMedia(const Members& media)
{
    Stock stock;
    stock.setCustomName(media.text("media-key").value_or(QString()));
    stock.setDescription(media.text("media-description").value_or(QString()));
    ReadColor(media, stock);
    ReadType(media, stock);
    stock.setPunched(PunchedForHoles(media.integer("media-hole-count")));
    // A weight of zero counts as not sent, and the stock keeps the weight it was created with.
    if (const int gsm = media.integer("media-weight-metric").value_or(0))
        stock.setWeight(gsm);
    stock.setSize(SizeOf(media.collection("media-size")));
    const Coating coating = convertVORNSidesCoatedAndCoatingType(media.text("media-front-coating"),
                                                                 media.text("media-back-coating"));
    stock.setSidesCoated(coating.sides);
    stock.setCoatingType(coating.type);
    stock.setComment(media.text("media-info").value_or(QString()));
    return stock;
}

} // namespace

std::optional<std::vector<Stock>> StocksFromPrinterReply(ipp_t* reply)
{
    constexpr int kLastSuccessStatus = 0x00FF;
    const int status = ippGetStatusCode(reply);
    // IPP reserves 0x0000 to 0x00FF for success, including success with some attributes ignored. A
    // success without collections gives an empty list, which callers can tell from a failure.
    if (status < IPP_STATUS_OK || status > kLastSuccessStatus)
        return std::nullopt;

    std::vector<Stock> stocks;
    for (auto* attribute = ippFirstAttribute(reply); attribute; attribute = ippNextAttribute(reply)) {
        if (ippGetValueTag(attribute) != IPP_TAG_BEGIN_COLLECTION)
            continue;
        // One attribute can hold many values, each of them a paper.
        for (int i = 0; i < ippGetCount(attribute); ++i)
            stocks.push_back(StockFromMedia(Members(ippGetCollection(attribute, i))));
    }
    return stocks;
}

int GetSizeForStockDimensions(int widthHundredthsMm, int lengthHundredthsMm)
{
    const float widthPoints = Points(widthHundredthsMm), lengthPoints = Points(lengthHundredthsMm);
    // Rows are tried in table order and the first within tolerance wins, so that order decides
    // between sizes less than five points apart. Width and length are not swapped: a sheet of
    // 27940 by 21590 does not match a row of 21590 by 27940.
    for (const PaperSizeSettingMap& row : CompleteStockSizeMap) {
        const bool exact =
            row.widthHundredthsMm == widthHundredthsMm && row.lengthHundredthsMm == lengthHundredthsMm;
        if (exact || (IsNear(widthPoints, row.widthPoints) && IsNear(lengthPoints, row.lengthPoints)))
            return row.value;
    }
    return kPrinterDefaultValue;
}

int convertVORNColorToIndex(const QString& color)
{
    return CodeOf(kColors, color).value_or(kStockColorCustom);
}

int convertVORNTypeToIndex(const QString& type, const MediaKeyword& prePrinted, const MediaKeyword& recycled,
                           int orderCount)
{
    // The order sets the precedence. An unknown type with "letter-head" becomes
    // kStockTypeLetterhead whatever the other arguments say. If no table matches, an order count
    // of 5 makes it kStockTypeOrdered, and no count makes it kStockTypeCustom.
    for (const auto code :
         {CodeOf(kTypes, type), CodeOf(kPrePrintedTypes, prePrinted), CodeOf(kRecycledTypes, recycled)}) {
        if (code)
            return *code;
    }
    return orderCount == kPrinterDefaultValue ? kStockTypeCustom : kStockTypeOrdered;
}

int convertVORNCoatingTypeToIndex(const QString& coating)
{
    return CodeOf(kCoatings, coating).value_or(kPrinterDefaultValue);
}

Coating convertVORNSidesCoatedAndCoatingType(const MediaKeyword& front, const MediaKeyword& back)
{
    // Any keyword but "none" counts as a coating, so an unknown one still makes the side coated,
    // with kPrinterDefaultValue as its type.
    const bool frontCoated = front && !IsKeyword(front, "none"),
               backCoated = back && !IsKeyword(back, "none");
    // A Stock has room for one coating type, so the front decides: "glossy" in front and "matte"
    // on the back give two coated sides of kCoatingGloss.
    if (frontCoated)
        return {backCoated ? kSidesCoatedTwo : kSidesCoatedOne, convertVORNCoatingTypeToIndex(*front)};
    if (backCoated)
        return {kSidesCoatedOne, convertVORNCoatingTypeToIndex(*back)};
    // Uncoated is certain only when both sides say "none". If one of them is missing, both fields
    // stay at kPrinterDefaultValue.
    return front && back ? Coating{kSidesCoatedNone} : Coating{};
}

} // namespace corvane
