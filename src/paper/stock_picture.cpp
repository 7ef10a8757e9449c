/*
 * Turns a stock into a stack of image file names and hands them to a pane. StockPictures looks up
 * the type and colour for the bottom sheet, then appends overlays from the two mark tables, with
 * the punched holes between them. The tables tie type and colour codes to parts of file names, so
 * the functions need few branches of their own. ShowStockPicture wraps the result in a callback
 * for ShowPictures.
 */
#include "paper/stock_picture.h"

#include "common/images.h"
#include "common/setting_maps.h"

#include <algorithm>

namespace corvane {

namespace {

/// The part of a picture's file name that stands for a type or colour.
struct PictureName {
    int value;
    const char* name;
};

// Several types share one sheet, and a type without a row is drawn as "Plain". Overlays then tell
// such types apart: kStockTypeCardStock2 gets the "Reloaded" sheet here and "HeavyweightReloaded"
// on top.
constexpr PictureName kKinds[] = {
    {kStockTypeEnvelope, "Envelope"},          {kStockTypeFullCutTab, "FullCutTab"},
    {kStockTypePrecutTab, "Pre-CutTab"},       {kStockTypeTabStock, "Pre-CutTab"},
    {kStockTypeHeavyTabStock, "Pre-CutTab"},   {kStockTypeCardStock2, "Reloaded"},
    {kStockTypeExtraHeavyweight2, "Reloaded"}, {kStockTypeLightGlossy2, "Reloaded"},
    {kStockTypeHeavyGlossy2, "Reloaded"},      {kStockTypeExtraHeavyPlus2, "Reloaded"},
    {kStockTypeExtraHeavyGlossy2, "Reloaded"},
};

constexpr PictureName kColors[] = {
    {kStockColorBlue, "Blue"},           {kStockColorYellow, "Yellow"}, {kStockColorGreen, "Green"},
    {kStockColorPink, "Pink"},           {kStockColorClear, "Clear"},   {kStockColorBuff, "Buff"},
    {kStockColorGoldenrod, "Goldenrod"}, {kStockColorRed, "Red"},       {kStockColorIvory, "Ivory"},
    {kStockColorGray, "Gray"},           {kStockColorOrange, "Orange"},
};

// A type may have rows in both mark tables: kStockTypeHeavyweightLabels gets "Labels" below the
// holes and "LablesHeavyweight" above them.
constexpr PictureName kMarksUnderHoles[] = {
    {kStockTypeRecycled, "Recycled"},
    {kStockTypeLabels, "Labels"},
    {kStockTypeHeavyweightLabels, "Labels"},
};

constexpr PictureName kMarksOverHoles[] = {
    {kStockTypeTransparency, "LightweightGloss"},
    {kStockTypePrePrinted, "Pre-Printed"},
    {kStockTypeOrdered, "OrderedStock"},
    {kStockTypeCardStock, "Heavyweight"},
    {kStockTypeExtraHeavyweight, "Heavyweight"},
    {kStockTypeExtraHeavyPlus, "Heavyweight"},
    {kStockTypeLetterhead, "Letterhead"},
    {kStockTypeCustom1, "Custom1"},
    {kStockTypeCustom2, "Custom2"},
    {kStockTypeCustom3, "Custom3"},
    {kStockTypeCustom4, "Custom4"},
    {kStockTypeCustom5, "Custom5"},
    {kStockTypeCustom6, "Custom6"},
    {kStockTypeCustom7, "Custom7"},
    {kStockTypeOther, "Other"},
    {kStockTypeHeavyweightLabels, "LablesHeavyweight"},
    {kStockTypeExtraHeavyLabels, "LablesHeavyweight"},
    {kStockTypeCardStock2, "HeavyweightReloaded"},
    {kStockTypeExtraHeavyweight2, "HeavyweightReloaded"},
    {kStockTypeExtraHeavyPlus2, "HeavyweightReloaded"},
    {kStockTypeLightGlossy, "LightweightGloss"},
    {kStockTypeLightGlossy2, "LightweightGlossReloaded"},
    {kStockTypeHeavyGlossy, "HeavyweightGloss"},
    {kStockTypeExtraHeavyGlossy, "HeavyweightGloss"},
    {kStockTypeHeavyGlossy2, "HeavyweightGlossReloaded"},
    {kStockTypeExtraHeavyGlossy2, "HeavyweightGlossReloaded"},
    {kStockTypeRough, "RoughSurface"},
    {kStockTypeArchive, "Archival"},
    {kStockTypeArchive, "Heavyweight"},
};

const char* NameOf(int value, std::span<const PictureName> names, const char* otherwise)
{
    const auto row = std::ranges::find(names, value, &PictureName::value);
    return row != names.end() ? row->name : otherwise;
}

QString Overlay(const char* name)
{
    return Format("Paper_Overlay-%@.gif", name);
}

// Unlike NameOf, this does not stop at the first match, since a type may have several marks:
// kStockTypeArchive gets "Archival" and then "Heavyweight". The order of the rows is the order of
// the layers.
QStringList OverlaysOf(int type, std::span<const PictureName> marks)
{
    QStringList overlays;
    for (const PictureName& mark : marks) {
        if (mark.value == type)
            overlays << Overlay(mark.name);
    }
    return overlays;
}

} // namespace

// A punched blue sheet of kStockTypeRecycled gives Paper_Plain-Blue.gif,
// Paper_Overlay-Recycled.gif and Paper_Overlay-HolePunched.gif, in that order.
QStringList StockPictures(const Stock& stock)
{
    const int type = stock.type();
    QStringList layers{
        Format("Paper_%@-%@.gif", NameOf(type, kKinds, "Plain"), NameOf(stock.color(), kColors, "White"))};
    layers << OverlaysOf(type, kMarksUnderHoles);
    // The type kStockTypePunched implies holes even if the punched attribute does not say so.
    if (stock.punched() == kStockPunchedYes || type == kStockTypePunched)
        layers << Overlay(type == kStockTypeEnvelope ? "HolePunchedEnvelope" : "HolePunched");
    // A clear sheet looks like a transparency without any gloss.
    if (type != kStockTypeTransparency || stock.color() != kStockColorClear)
        layers << OverlaysOf(type, kMarksOverHoles);
    return layers;
}

EventHandlers ShowStockPicture(const Control& pane, const Stock& stock)
{
    // The lambda holds a reference and builds the list when it is called, so it sees the values
    // that the stock has at that moment.
    return ShowPictures(pane, [&stock] { return StockPictures(stock); });
}

} // namespace corvane
