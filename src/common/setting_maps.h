// The setting maps that several panels share, and the names of their ticket values.
#pragma once

#include "common/setting_map.h"

namespace corvane {

// Paper sizes. CompleteStockSizeMap lists the rest.
constexpr int kStockSizeLegal = 2;
constexpr int kStockSizeTabloid = 3;
constexpr int kStockSizeA4 = 4;
constexpr int kStockSizeA3 = 5;
constexpr int kStockSize223x297 = 7;
constexpr int kStockSize9x11 = 8;
constexpr int kStockSize8x10 = 10;
constexpr int kStockSize12x18 = 11;
constexpr int kStockSize8_5x13 = 12;
constexpr int kStockSize8x13 = 13;
constexpr int kStockSizeSRA3 = 15;
constexpr int kStockSizeJISB5 = 55;
constexpr int kStockSizeJISB4 = 56;
constexpr int kStockSizeCustom = 75;
constexpr int kStockSizeTab9x11 = 82;
constexpr int kStockSize225x297 = 203;
constexpr int kStockSizeLetter = 204;

// Paper types.
constexpr int kStockTypePlain = 1;
constexpr int kStockTypeTransparency = 2;
constexpr int kStockTypePrePrinted = 3;
constexpr int kStockTypePrecutTab = 4;
constexpr int kStockTypeFullCutTab = 5;
constexpr int kStockTypeOrdered = 6;
constexpr int kStockTypeCustom = 7;
constexpr int kStockTypeEnvelope = 8;
constexpr int kStockTypeLabels = 9;
constexpr int kStockTypeRecycled = 10;
constexpr int kStockTypePrecutEmbossedTab = 52;
constexpr int kStockTypeFullCutEmbossedTab = 53;
constexpr int kStockTypeOrderedEmbossed = 54;
constexpr int kStockTypeFilm = 55;
constexpr int kStockTypeTextured = 56;

// Paper types that only a PPD offers.
constexpr int kStockTypePunched = 11;
constexpr int kStockTypeCardStock = 12;
constexpr int kStockTypeBond = 13;
constexpr int kStockTypeLetterhead = 14;
constexpr int kStockTypeCustom1 = 15;
constexpr int kStockTypeCustom2 = 16;
constexpr int kStockTypeCustom3 = 17;
constexpr int kStockTypeCustom4 = 18;
constexpr int kStockTypeCustom5 = 19;
constexpr int kStockTypeCustom6 = 20;
constexpr int kStockTypeCustom7 = 21;
constexpr int kStockTypeOther = 22;
constexpr int kStockTypeSystemDefault = 23;
constexpr int kStockTypeTabStock = 24;
constexpr int kStockTypeHeavyweightLabels = 25;
constexpr int kStockTypeCardStock2 = 26;
constexpr int kStockTypeExtraHeavyweight = 27;
constexpr int kStockTypeExtraHeavyweight2 = 28;
constexpr int kStockTypeLightGlossy = 29;
constexpr int kStockTypeLightGlossy2 = 30;
constexpr int kStockTypeHeavyGlossy = 31;
constexpr int kStockTypeHeavyGlossy2 = 32;
constexpr int kStockTypeHeavyTabStock = 33;
constexpr int kStockTypeUnspecified = 34;
constexpr int kStockTypeExtraHeavyPlus = 35;
constexpr int kStockTypeExtraHeavyPlus2 = 36;
constexpr int kStockTypeExtraHeavyGlossy = 37;
constexpr int kStockTypeExtraHeavyGlossy2 = 38;
constexpr int kStockTypeExtraHeavyLabels = 39;
constexpr int kStockTypeRough = 40;
constexpr int kStockTypeStandard2 = 41;
constexpr int kStockTypeLight = 42;
constexpr int kStockTypeCardStockF = 43;
constexpr int kStockTypeLightGlossyF = 44;
constexpr int kStockTypeArchive = 45;
constexpr int kStockTypePostcard = 46;
constexpr int kStockTypeGlossCoating = 47;
constexpr int kStockTypeGlossCoatingReloaded = 48;
constexpr int kStockTypeHeavyweightGlossCoating = 49;
constexpr int kStockTypeExtraHeavyweightGlossReloaded = 50;
constexpr int kStockTypeHeavyweightGlossCoatingReloaded = 51;

// Paper colours.
constexpr int kStockColorWhite = 1;
constexpr int kStockColorBlue = 2;
constexpr int kStockColorYellow = 3;
constexpr int kStockColorGreen = 4;
constexpr int kStockColorPink = 5;
constexpr int kStockColorClear = 6;
constexpr int kStockColorBuff = 7;
constexpr int kStockColorGoldenrod = 8;
constexpr int kStockColorRed = 9;
constexpr int kStockColorCustom = 10;
constexpr int kStockColorIvory = 11;
constexpr int kStockColorGray = 12;
constexpr int kStockColorOrange = 13;

// Paper colours that only a PPD offers.
constexpr int kStockColorOther = 14;
constexpr int kStockColorCustom1 = 15;
constexpr int kStockColorCustom2 = 16;
constexpr int kStockColorCustom3 = 17;
constexpr int kStockColorCustom4 = 18;
constexpr int kStockColorCustom5 = 19;
constexpr int kStockColorCustom6 = 20;
constexpr int kStockColorCustom7 = 21;
constexpr int kStockColorUnspecified = 22;
constexpr int kStockColorPrinterDefault = 23;

// Any other weight is in grams per square metre.
constexpr int kWeightCustom = 1;

constexpr int kSidesCoatedNone = 1;
constexpr int kSidesCoatedOne = 2;
constexpr int kSidesCoatedTwo = 3;

constexpr int kCoatingGloss = 1;
constexpr int kCoatingHighGloss = 2;
constexpr int kCoatingSemiGloss = 3;
constexpr int kCoatingSatin = 4;
constexpr int kCoatingMatte = 5;

constexpr int kFinishSmooth = 1;
constexpr int kFinishRegular = 2;
constexpr int kFinishRough = 3;
constexpr int kFinishSemiRough = 4;

constexpr int kGrainLong = 1;
constexpr int kGrainShort = 2;

constexpr int kStockPunchedNo = 1;
constexpr int kStockPunchedYes = 2;

constexpr int kOutputColorGrayscale = 1;
constexpr int kOutputColorColor = 2;

constexpr int kDuplexSimplex = 1;
constexpr int kDuplexLong = 2;
constexpr int kDuplexShort = 3;

// The values of items that act by their command or position.
constexpr int kUseJobNameValue = FourCC("Kujn").toInt();
constexpr int kPublicFolderValue = FourCC("Kfln").toInt();
constexpr int kFormUseJobNameValue = FourCC("KbfJ").toInt();

inline constexpr SettingMap StockSizeMap[] = {
    {"PrinterDefault"_key, kPrinterDefaultValue},
    {"LetterStockSize"_key, kStockSizeLetter},
    {"LegalStockSize"_key, kStockSizeLegal},
    {"TabloidStockSize"_key, kStockSizeTabloid},
    {"StockSize8x10"_key, kStockSize8x10},
    {"StockSize8x13"_key, kStockSize8x13},
    {"StockSize8.5x13"_key, kStockSize8_5x13},
    {"StockSize9x11"_key, kStockSize9x11},
    {"Oversize Tabloid (12 x 18\")"_key, kStockSize12x18},
    {"A4StockSize"_key, kStockSizeA4},
    {"A3StockSize"_key, kStockSizeA3},
    {"JIS B4 (257 x 364 mm)"_key, kStockSizeJISB4},
    {"JIS B5 (182 x 257 mm)"_key, kStockSizeJISB5},
    {"223x297StockSize"_key, kStockSize223x297},
    {"SRA3 (320 x 450 mm)"_key, kStockSizeSRA3},
    {"Custom..."_key, kStockSizeCustom},
};

inline constexpr SettingMap CompleteStockTypeMap[] = {
    {"PrinterDefault"_key, kPrinterDefaultValue},
    {"StockTypePlain"_key, kStockTypePlain},
    {"StockTypeTransparency"_key, kStockTypeTransparency},
    {"Recycled"_key, kStockTypeRecycled},
    {"Labels"_key, kStockTypeLabels},
    {"StockTypePrePrinted"_key, kStockTypePrePrinted},
    {"StockTypePrecutTab"_key, kStockTypePrecutTab},
    {"StockTypeFullCutTab"_key, kStockTypeFullCutTab},
    {"Envelope"_key, kStockTypeEnvelope},
    {"StockTypeOrdered"_key, kStockTypeOrdered},
    {"StockTypeCustom..."_key, kStockTypeCustom},
    {"StockTypePrecutEmbossedTab"_key, kStockTypePrecutEmbossedTab},
    {"StockTypeFullCutEmbossedTab"_key, kStockTypeFullCutEmbossedTab},
    {"StockOrderedEmbossed"_key, kStockTypeOrderedEmbossed},
    {"StockFilm"_key, kStockTypeFilm},
    {"StockTextured"_key, kStockTypeTextured},
};

inline constexpr SettingMap StockTypeMap[] = {
    {"PrinterDefault"_key, kPrinterDefaultValue},          {"StockTypePlain"_key, kStockTypePlain},
    {"StockTypeTransparency"_key, kStockTypeTransparency}, {"StockTypePrePrinted"_key, kStockTypePrePrinted},
    {"StockTypeFullCutTab"_key, kStockTypeFullCutTab},     {"StockTypeCustom..."_key, kStockTypeCustom},
};

inline constexpr SettingMap CompleteStockColorMap[] = {
    {"PrinterDefault"_key, kPrinterDefaultValue},
    {"StockColorWhite"_key, kStockColorWhite},
    {"StockColorBlue"_key, kStockColorBlue},
    {"StockColorYellow"_key, kStockColorYellow},
    {"StockColorGreen"_key, kStockColorGreen},
    {"StockColorPink"_key, kStockColorPink},
    {"StockColorClear"_key, kStockColorClear},
    {"Ivory"_key, kStockColorIvory},
    {"Gray"_key, kStockColorGray},
    {"StockColorBuff"_key, kStockColorBuff},
    {"StockColorGoldenrod"_key, kStockColorGoldenrod},
    {"StockColorRed"_key, kStockColorRed},
    {"Orange"_key, kStockColorOrange},
    {"StockColorCustom..."_key, kStockColorCustom},
};

/// The menus offer every colour.
inline constexpr auto& StockColorMap = CompleteStockColorMap;

inline constexpr SettingMap WeightMap[] = {
    {"PrinterDefault"_key, kPrinterDefaultValue},
    {"70"_key, 70},
    {"90"_key, 90},
    {"120"_key, 120},
    {"140"_key, 140},
    {"210"_key, 210},
    {"250"_key, 250},
    {"Custom..."_key, kWeightCustom},
};

inline constexpr SettingMap SidesCoatedMap[] = {
    {"PrinterDefault"_key, kPrinterDefaultValue},
    {"Uncoated"_key, kSidesCoatedNone},
    {"One Sided"_key, kSidesCoatedOne},
    {"Two Sided"_key, kSidesCoatedTwo},
};

inline constexpr SettingMap CoatingTypeMap[] = {
    {"Gloss"_key, kCoatingGloss},          {"High Gloss"_key, kCoatingHighGloss},
    {"Semi-Gloss"_key, kCoatingSemiGloss}, {"Satin"_key, kCoatingSatin},
    {"Matte"_key, kCoatingMatte},
};

inline constexpr SettingMap FinishMap[] = {
    {"PrinterDefault"_key, kPrinterDefaultValue},
    {"Smooth"_key, kFinishSmooth},
    {"Regular"_key, kFinishRegular},
    {"Rough"_key, kFinishRough},
};

inline constexpr SettingMap FinishMap1[] = {
    {"PrinterDefault"_key, kPrinterDefaultValue},
    {"Smooth"_key, kFinishSmooth},
    {"Regular"_key, kFinishRegular},
    {"Semi-Rough"_key, kFinishSemiRough},
    {"Rough"_key, kFinishRough},
};

inline constexpr SettingMap GrainMap[] = {
    {"PrinterDefault"_key, kPrinterDefaultValue},
    {"Long"_key, kGrainLong},
    {"Short"_key, kGrainShort},
};

inline constexpr SettingMap StockPunchedMap[] = {
    {"StockPunchedNo"_key, kStockPunchedNo},
    {"StockPunchedYes"_key, kStockPunchedYes},
    {"PrinterDefault"_key, kPrinterDefaultValue},
};

inline constexpr SettingMap OutputColorMap[] = {
    {"PrinterDefault"_key, kPrinterDefaultValue},
    {"Output Grayscale"_key, kOutputColorGrayscale},
    {"Output Color"_key, kOutputColorColor},
};

inline constexpr SettingMap DuplexMap[] = {
    {"Simplex"_key, kDuplexSimplex},
    {"DuplexLong"_key, kDuplexLong},
    {"DuplexShort"_key, kDuplexShort},
};

inline constexpr SettingMap BookletLayoutOrderMap[] = {
    {"RightToLeft"_key, kUseJobNameValue},
    {"LeftToRight"_key, kUseJobNameValue},
};

inline constexpr SettingMap JobNameMap[] = {
    {"UseJobName"_key, kUseJobNameValue},
};

inline constexpr SettingMap FolderNameMap[] = {
    {"PublicFolder"_key, kPublicFolderValue},
};

inline constexpr SettingMap BackgroundFormsMap[] = {
    {"UseJobName"_key, kFormUseJobNameValue},
};

/// Every paper size there is: its width and length in hundredths of a millimetre, and then in points.
inline constexpr PaperSizeSettingMap CompleteStockSizeMap[] = {
    {"PrinterDefault"_key, kPrinterDefaultValue, kPrinterDefaultValue, kPrinterDefaultValue,
     kPrinterDefaultValue, kPrinterDefaultValue},
    {"LetterStockSize"_key, kStockSizeLetter, 21600, 27900, 612, 792},
    {"LegalStockSize"_key, kStockSizeLegal, 21600, 35600, 612, 1008},
    {"TabloidStockSize"_key, kStockSizeTabloid, 27900, 43200, 792, 1224},
    {"Postcard (4 x 6\")"_key, 59, 10200, 15200, 288, 432},
    {"Postcard (5 x 7\")"_key, 41, 12700, 17800, 360, 504},
    {"Statement (5.5 x 8.5\")"_key, 17, 14000, 21600, 396, 612},
    {"Postcard (6 x 9\")"_key, 62, 15200, 22900, 432, 648},
    {"7 x 10\""_key, 28, 17800, 25400, 504, 720},
    {"Executive (7.25 x 10.5\")"_key, 21, 18400, 26700, 522, 756},
    {"StockSize8x10"_key, kStockSize8x10, 20300, 25400, 576, 720},
    {"StockSizeGovernmentLetter"_key, 83, 20300, 26700, 576, 800},
    {"StockSize8x13"_key, kStockSize8x13, 20300, 33000, 576, 936},
    {"StockSize8.5x13"_key, kStockSize8_5x13, 21600, 33000, 612, 936},
    {"StockSize8.5x13.5"_key, 79, 21600, 34000, 612, 972},
    {"StockSize9x11"_key, kStockSize9x11, 22900, 27900, 648, 792},
    {"StockSizeTab9x11"_key, kStockSizeTab9x11, 22900, 27900, 648, 792},
    {"9 x 14\""_key, 36, 22900, 35600, 648, 1008},
    {"9.5 x 11\""_key, 48, 24100, 27900, 684, 792},
    {"2 up 6 x 9"_key, 54, 24100, 31800, 684, 900},
    {"11 x 15\""_key, 63, 27900, 38100, 792, 1080},
    {"12x18StockSize"_key, kStockSize12x18, 30500, 45700, 864, 1296},
    {"12 x 18.5\""_key, 38, 30500, 47000, 864, 1332},
    {"12.6 x 18.5\""_key, 49, 32000, 47000, 907, 1332},
    {"12 x 19\""_key, 71, 30500, 48300, 864, 1368},
    {"12.6 x 19.2\""_key, 64, 32000, 48800, 907, 1382},
    {"13 x 18\""_key, 65, 33000, 45700, 935, 1296},
    {"13 x 19\""_key, 66, 33000, 48300, 935, 1368},
    {"A4StockSize"_key, kStockSizeA4, 21000, 29700, 595, 842},
    {"A3StockSize"_key, kStockSizeA3, 29700, 42000, 842, 1191},
    {"A5 (148 x 210 mm)"_key, 18, 14800, 21000, 420, 595},
    {"A6 (105 x 148 mm)"_key, 40, 10500, 14800, 297, 420},
    {"B3 (353 x 500 mm)"_key, 70, 35300, 50000, 1001, 1417},
    {"B4 (250 x 353 mm)"_key, 14, 25000, 35300, 709, 1001},
    {"JIS B4 (257 x 364 mm)"_key, kStockSizeJISB4, 25700, 36400, 729, 1032},
    {"JIS B5 (182 x 257 mm)"_key, kStockSizeJISB5, 18200, 25700, 516, 729},
    {"JIS B6 (128 x 182 mm)"_key, 57, 12800, 18200, 363, 516},
    {"StockSize223x297"_key, kStockSize223x297, 22300, 29700, 632, 842},
    {"StockSize225x297"_key, kStockSize225x297, 22500, 29700, 638, 842},
    {"Oversized A5 (161 x 210 mm)"_key, 19, 16100, 21000, 456, 595},
    {"Postcard (100 x 148 mm)"_key, 60, 10000, 14800, 284, 420},
    {"Postcard (148 x 200 mm)"_key, 61, 14800, 20000, 420, 567},
    {"SRA3 (320 x 450 mm)"_key, kStockSizeSRA3, 32000, 45000, 907, 1276},
    {"SRA4"_key, 47, 22500, 32000, 638, 907},
    {"8K (267 x 388 mm)"_key, 23, 26700, 38800, 757, 1099},
    {"8K (270 x 390 mm)"_key, 67, 27000, 39000, 765, 1105},
    {"16K (194 x 267 mm)"_key, 29, 19400, 26700, 550, 757},
    {"16K (195 x 270 mm)"_key, 68, 19500, 27000, 553, 765},
    {"210 x 270 mm"_key, 30, 21000, 27000, 595, 765},
    {"210 x 330 mm"_key, 31, 21000, 33000, 595, 936},
    {"215 x 275 mm"_key, 32, 21500, 27500, 609, 780},
    {"215 x 315 mm"_key, 22, 21500, 31500, 609, 893},
    {"220 x 330 mm"_key, 24, 22000, 33000, 624, 936},
    {"226 x 310 mm"_key, 35, 22600, 31000, 640, 878},
    {"252 x 358 mm"_key, 37, 25200, 35800, 713, 1015},
    {"310 x 432 mm"_key, 39, 31000, 43200, 878, 1224},
    {"328 x 453 mm"_key, 72, 32800, 45300, 930, 1284},
    {"Envelope (6 x 9\")"_key, 25, 15200, 22900, 432, 648},
    {"Envelope (9 x 12\")"_key, 26, 22900, 30500, 648, 864},
    {"Envelope (120 x 235 mm)"_key, 69, 12000, 23500, 340, 666},
    {"Envelope (220 x 312 mm)"_key, 27, 22000, 31200, 624, 884},
    {"Envelope C4 (229 x 324 mm)"_key, 58, 22900, 32400, 649, 919},
    {"Envelope C5 (162 x 229 mm)"_key, 20, 16200, 22900, 459, 649},
    {"Envelope Open Catalog (6 x 9\")"_key, 50, 15200, 27300, 432, 774},
    {"Envelope Open Catalog (7 x 10\")"_key, 52, 17800, 30500, 504, 864},
    {"Envelope Open Catalog (178 x 254 mm)"_key, 53, 17800, 28700, 504, 814},
    {"Envelope Open Catalog C5 (162 x 229 mm)"_key, 51, 16200, 26200, 459, 742},
    {"Postcard (4 x 6\")"_key, 43, 11400, 15200, 324, 432},
    {"Postcard (114 x 152\")"_key, 81, 11400, 15200, 324, 432},
    {"8.5 x 13\""_key, 16, 21600, 33000, 612, 936},
    {"8.5 x 13.5\""_key, 78, 21600, 34000, 612, 972},
    {"No. 10 Envelope (4.125 x 9.5\")"_key, 45, 10500, 24100, 297, 684},
    {"No. 9 Envelope (4.125 x 9.5\")"_key, 77, 9800, 22500, 297, 639},
    {"Monarch Envelope (3.875 x 7.5\")"_key, 44, 9800, 19100, 279, 540},
    {"DL Envelope (110 x 220 mm)"_key, 46, 11000, 22000, 312, 624},
    {"5.5 x 7 Stock Size"_key, 76, 14000, 17800, 396, 504},
    {"Custom"_key, kStockSizeCustom, 0, 0, 0, 0},
};

} // namespace corvane
