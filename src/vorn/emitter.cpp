/*
 * Turns a print job's settings into the elements of a Vorn XML ticket, written piece by piece to a
 * VornSink. The caller fixes the document's shape: header first, trailer last, and between the job
 * attribute start and end calls the writers whose elements belong inside. Values reach the ticket
 * mostly through keyword tables that pair an internal number with its ticket word, and single-line
 * settings go through WriteVornCommands, which skips an absent value. Larger writers such as page
 * exceptions reuse the smaller ones for media, image shift and color. Nothing is remembered here
 * between calls, so balanced start and end calls are up to the caller.
 */
#include "vorn/emitter.h"

#include "model/pads.h"
#include "model/page_globals.h"

namespace corvane {

namespace {

using Form = VornSink::Form;
using enum VornSyntax;

constexpr VORNKeyword kSides[] = {
    {kVornOneSided, nullptr, "one-sided"},
    {kVornLongEdge, nullptr, "two-sided-long-edge"},
    {kVornShortEdge, nullptr, "two-sided-short-edge"},
};

// The ticket carries orientation as an enum number, so the text column holds digits and the fourth
// field marks the syntax. Portrait goes out as 3 and reverse landscape as 6.
constexpr VORNKeyword kOrientations[] = {
    {kTurnPortrait, nullptr, "3", Enum},
    {kTurnLandscape, nullptr, "4", Enum},
    {kTurnReversePortrait, nullptr, "5", Enum},
    {kTurnReverseLandscape, nullptr, "6", Enum},
};

// Different internal bins may share one ticket word: kBinTop and kBinTopHCS both become "top". The
// mapping therefore can't be reversed to find the bin that was chosen.
constexpr VORNKeyword kBins[] = {
    {kBinAutomatic, nullptr, "automatic"}, {kBinTop, nullptr, "top"},
    {kBinStacker, nullptr, "stacker"},     {kBinSide, nullptr, "side"},
    {kBinTop1, nullptr, "top-1"},          {kBinTop2, nullptr, "top-2"},
    {kBinStacker1, nullptr, "stacker-1"},  {kBinStacker2, nullptr, "stacker-2"},
    {kBinStacker3, nullptr, "stacker-3"},  {kBinTopHCS, nullptr, "top"},
    {kBinStackerHCS, nullptr, "stacker"},  {kBinTray1, nullptr, "tray-1"},
    {kBinTray2, nullptr, "tray-2"},
};

constexpr VORNKeyword kTonerSaving[] = {{0, nullptr, "none"}, {1, nullptr, "standard"}};
constexpr VORNKeyword kRotations[] = {{0, nullptr, "rotate-180"}, {1, nullptr, "rotate-0"}};
constexpr VORNKeyword kOPIInsertions[] = {{0, nullptr, "insert"}, {1, nullptr, "do-not-insert"}};
constexpr VORNKeyword kOPIPrescans[] = {
    {0, nullptr, "no-pre-scan"}, {1, nullptr, "pre-scan"}, {2, nullptr, "pre-scan-and-gather"}};

/// A command that writes one line: a keyword, or without keywords the number itself.
struct SimpleCommand {
    // Key of the lookup in WriteSimpleCommand. The search stops at the first match, so a second
    // row for the same command would never be used.
    VornCommand command;
    const char* element;
    // Left empty, it makes the value go out as a plain integer, as for copies. Otherwise the value
    // is looked up here and its word is written.
    VORNKeywordMap keywords;
    Form form = Form::Usual;
};

// A new one-line setting needs just a row here, since WriteVornCommands sends whatever its switch
// doesn't name to this table. Commands that need a set, a collection or a fallback value have
// their own case in that switch instead.
constexpr SimpleCommand kSimpleCommands[] = {
    {VornCommand::Copies, "copies"},
    {VornCommand::Sides, "sides", kSides},
    {VornCommand::OutputBin, "output-bin", kBins},
    {VornCommand::DarknessValue, "adjust-bw-darkness-value"},
    {VornCommand::TonerSaver, "toner-saver", kTonerSaving},
    {VornCommand::DarknessMode, "adjust-bw-darkness-mode", VORNPresselEmulationMap},
    {VornCommand::PageRotation, "page-rotation", kRotations},
    {VornCommand::OPIInsertion, "opi-image-insertion", kOPIInsertions},
    {VornCommand::OPIPrescan, "opi-image-pre-scan", kOPIPrescans},
    {VornCommand::AntiAliasing, "anti-aliasing", VORNAntialiasingMap},
    {VornCommand::Lightness, "adjust-lightness", {}, Form::BlankBeforeEquals},
    {VornCommand::Contrast, "adjust-contrast", {}, Form::BlankBeforeEquals},
    {VornCommand::Saturation, "adjust-saturation", {}, Form::BlankBeforeEquals},
    {VornCommand::CyanRed, "adjust-cyan-red", {}, Form::BlankBeforeEquals},
    {VornCommand::MagentaGreen, "adjust-magenta-green", {}, Form::BlankBeforeEquals},
    {VornCommand::YellowBlue, "adjust-yellow-blue", {}, Form::BlankBeforeEquals},
    {VornCommand::Trapping, "trapping", VORNTrappingMap},
    {VornCommand::TrapWidthFast, "trap-width-fast"},
    {VornCommand::TrapWidthSlow, "trap-width-slow"},
    {VornCommand::BlackOverprint, "black-overprint", VORNBlackOverprintMap},
    {VornCommand::ImageRendering, "rendering-intent-images", VORNRenderingMap},
    {VornCommand::TextRendering, "rendering-intent-text", VORNRenderingMap},
    {VornCommand::GraphicRendering, "rendering-intent-graphics", VORNRenderingMap},
    {VornCommand::PageDelivery, "page-delivery", VORNOutputOrderMap},
    {VornCommand::ColorEffects, "color-effects-type", VORNColorEffectsMap},
};

void WriteSimpleCommand(VornSink& sink, VornCommand command, int value)
{
    // A command without a row writes nothing and reports nothing, so a forgotten row shows up only
    // as an element absent from the ticket.
    const auto simple = std::ranges::find(kSimpleCommands, command, &SimpleCommand::command);
    if (simple == std::end(kSimpleCommands))
        return;
    if (simple->keywords.empty())
        sink.integer(2, simple->element, value, simple->form);
    else
        sink.keyword(2, simple->element, simple->keywords, value);
}

// Writes the members of the job-offset set opened by WriteVornCommands. The tests are separate ifs
// because one setting can need two members: kVornOffsetSetAndSubset passes both the second and the
// third test and yields the kOffsetSets value, then the kOffsetSubsets value. An offset that
// matches no test leaves the set without members.
void WriteOffsetValues(VornSink& sink, int offset)
{
    if (offset == kVornNoOffset)
        sink.keyword(3, "value", VORNOffsetMap, kOffsetNone);
    if (offset == kVornOffsetSet || offset == kVornOffsetSetAndSubset)
        sink.keyword(3, "value", VORNOffsetMap, kOffsetSets);
    if (offset == kVornOffsetSubset || offset == kVornOffsetSetAndSubset)
        sink.keyword(3, "value", VORNOffsetMap, kOffsetSubsets);
    if (offset == kVornOffsetJob)
        sink.element(3, "value", Keyword, "offset-job");
}

// Nests three levels from the depth given: the set at depth, its rangeOfInteger value at depth +
// 1, the bounds at depth + 2. For pages 3 to 7 at depth 2, the bounds 3 and 7 are written at depth
// 4. The bounds are not compared or swapped, so the caller must supply them in order.
void WriteRange(VornSink& sink, int depth, const char* name, VornRange range)
{
    sink.set(depth, name, [&] {
        sink.group(depth + 1, "value", "rangeOfInteger", [&] {
            sink.integer(depth + 2, "lower-bound", range.lower);
            sink.integer(depth + 2, "upper-bound", range.upper);
        });
    });
}

// Writes both sides whenever it is called, with "none" standing for the uncoated one. The sides
// are worked out by exclusion: the front counts as coated unless sides says none or back only, the
// back unless it says none or one. Any other value therefore coats both sides with the same
// coating type.
void WriteCoatings(VornSink& sink, int sides, std::optional<int> coatingType)
{
    const auto side = [&](const char* name, bool coated) {
        sink.word(3, name,
                  coated ? WordFor(VORNMediaCoatingTypeMap, coatingType) : VornWord{Keyword, "none"});
    };
    side("media-front-coating", sides != kSidesCoatedNone && sides != kSidesCoatedBack);
    side("media-back-coating", sides != kSidesCoatedNone && sides != kSidesCoatedOne);
}

struct MediaTypeKeyword {
    VornMediaType type;
    const char* keyword;
    // Most types are media-type words, so that is the default. Rows that override it describe the
    // stock by another property, such as pre-printing, and then no media-type element is written
    // for them.
    const char* element = "media-type";
};

// Named has no row because its word comes from the media data rather than from a constant.
// Recycled is the odd one: it is expressed as "standard" under media-recycled.
constexpr MediaTypeKeyword kMediaTypes[] = {
    {VornMediaType::Stationery, "stationery"},
    {VornMediaType::Transparency, "transparency"},
    {VornMediaType::TabStock, "tab-stock"},
    {VornMediaType::PrecutTabs, "pre-cut-tabs"},
    {VornMediaType::FullCutTabs, "full-cut-tabs"},
    {VornMediaType::Labels, "labels"},
    {VornMediaType::Envelope, "envelope"},
    {VornMediaType::Bond, "bond"},
    {VornMediaType::Other, "other"},
    {VornMediaType::Blank, "blank", "media-pre-printed"},
    {VornMediaType::PrePrinted, "pre-printed", "media-pre-printed"},
    {VornMediaType::Letterhead, "letter-head", "media-pre-printed"},
    {VornMediaType::Recycled, "standard", "media-recycled"},
};

void WriteMediaType(VornSink& sink, const MEDIADATA& media)
{
    using enum VornMediaType;
    // The table is tried first, then Named. A type that is neither in the table nor Named writes
    // no type element, while the remaining media attributes still follow.
    const auto* listed = std::ranges::find(kMediaTypes, media.type, &MediaTypeKeyword::type);
    if (listed != std::end(kMediaTypes))
        sink.element(3, listed->element, Keyword, listed->keyword);
    else if (media.type == Named)
        sink.element(3, "media-type", Name, media.typeName);
    // The order count goes only with tab stock, pre-cut tabs and named types. Full-cut tabs are
    // not included.
    if (media.type == TabStock || media.type == PrecutTabs || media.type == Named)
        sink.integer(3, "media-order-count", media.orderCount);
}

// Spells out the media in full, for the case in WriteVornMedia where neither the inserter nor a
// media key identifies it.
void WriteMediaAttributes(VornSink& sink, const MEDIADATA& media)
{
    WriteMediaType(sink, media);
    sink.integer(3, "media-weight-metric", media.weightGsm);
    sink.element(3, "media-description", Name, media.description);
    sink.integer(3, "media-hole-count", media.holeCount);
    sink.word(3, "media-color", media.color);
    // Both dimensions must be nonzero. With a width of 21000 and a height of 0 the whole
    // media-size collection is left out, rather than written with one side missing.
    if (media.xHundredthsMm != 0 && media.yHundredthsMm != 0) {
        sink.collection(3, "media-size", [&] {
            sink.integer(4, "x-dimension", media.xHundredthsMm);
            sink.integer(4, "y-dimension", media.yHundredthsMm);
        });
    }
    // Unset sides mean that nothing is known about coating, so neither coating element appears.
    // That differs from kSidesCoatedNone, which writes "none" for both sides.
    if (media.sidesCoated)
        WriteCoatings(sink, *media.sidesCoated, media.coatingType);
    sink.keyword(3, "media-tooth", VORNMediaFinishMap1, media.tooth);
    sink.keyword(3, "media-grain", VORNMediaGrainMap, media.grain);
}

// Shared by the start and end writers so that the opening and closing tags can't drift apart.
// Every kind other than Inserts is treated as page overrides.
const char* SetName(VornSpecialPages kind)
{
    return kind == VornSpecialPages::Inserts ? "insert-sheet" : "page-overrides";
}

constexpr VORNKeyword kCoilPunches[] = {{kCoilPunchLeft, nullptr, "254", Enum},
                                        {kCoilPunchRight, nullptr, "256", Enum}};

// Folding with and without staples gives the same fold word. The difference is carried by
// kBookletStapleTypes, which is looked up with the same value, so the two tables have to be read
// together.
constexpr VORNKeyword kBookletFoldTypes[] = {
    {kBiFoldSingleInside, nullptr, "short-edge-single-sheet-concave"},
    {kBiFoldSingleOutside, nullptr, "short-edge-single-sheet-convex"},
    {kBookletFold, nullptr, "short-edge-n-sheet-convex"},
    {kBookletFoldAndStaple, nullptr, "short-edge-n-sheet-convex"},
};

constexpr VORNKeyword kBookletStapleTypes[] = {
    {kBookletFold, nullptr, "none"},
    {kBookletFoldAndStaple, nullptr, "standard"},
};

constexpr VORNKeyword kSquareFoldTypes[] = {
    {kSquareFoldOff, nullptr, "none"},
    {kSquareFoldMoreSquare, nullptr, "high-2"},
    {kSquareFoldSlightlyMoreSquare, nullptr, "high-1"},
    {kSquareFoldNormal, nullptr, "normal"},
    {kSquareFoldSlightlyLessSquare, nullptr, "low-1"},
    {kSquareFoldLessSquare, nullptr, "low-2"},
};

void WriteFinishingsSet(VornSink& sink, const FinishingData& finishing)
{
    // For the log line only: an option that isn't selected has a null pointer and is logged as -1.
    const auto code = [](const FinishingKeyword* keyword) { return keyword ? keyword->code : -1; };
    Log(Format("DEBUG: WriteVornFinishing: nStapleOptions = %d, nFoldOptions = %d, nHolePunchOptions = %d, "
               "nHolePunchNumHoles = %d\n",
               code(finishing.staple), code(finishing.fold), code(finishing.holePunch),
               code(finishing.holeCount)));

    // A hole count means something only together with a punch, so a count left over without one is
    // dropped here.
    const FinishingKeyword* holeCount = finishing.holePunch ? finishing.holeCount : nullptr;
    // Each selected option becomes one enum member, in the order staple, fold, punch, hole count.
    // A staple plus a punch with a count gives three members, and the missing fold is skipped.
    sink.set(2, "finishings", [&] {
        for (const FinishingKeyword* keyword :
             {finishing.staple, finishing.fold, finishing.holePunch, holeCount}) {
            if (keyword)
                sink.element(3, "value", Enum, QString::number(keyword->finishings));
        }
    });
}

void WriteBookletMaking(VornSink& sink, const FinishingData& finishing)
{
    // A stapled booklet stands in the staple's place.
    const FinishingKeyword* booklet = finishing.fold ? finishing.fold : finishing.staple;
    // With neither a fold nor a staple, as when only trimming or square folding is wanted,
    // kPositionCleared goes into both the fold and the staple lookup.
    const int fold = booklet ? booklet->value : kPositionCleared;
    // kTrimOff is a marker and not a width, so it must not reach the ticket. When trimming is off
    // the type is "none" and the width is written as 0.
    const bool trimmed = finishing.trimHundredthsMm != kTrimOff;
    sink.collection(3, "booklet-making", [&] {
        sink.keyword(4, "booklet-fold-type", kBookletFoldTypes, fold);
        sink.keyword(4, "booklet-square-fold-type", kSquareFoldTypes, finishing.squareFold);
        sink.keyword(4, "booklet-staple-type", kBookletStapleTypes, fold);
        sink.element(4, "booklet-trim-type", Keyword, trimmed ? "trim-width" : "none");
        sink.integer(4, "booklet-trim-width", trimmed ? finishing.trimHundredthsMm : 0);
    });
}

// Element names for the three ways of giving a color: by keyword, by custom mix or by number. Two
// of them may be the same name, as they are for the mapping color.
struct HighlightElements {
    const char* keyword;
    const char* custom;
    const char* numbered;
};

// The name arrays run parallel to color.mix, and the index joins them: with an RGB color, mix[1]
// goes to color-srgb-green. The mix may hold at most three components, in the order of the names,
// or the index runs past the arrays.
void WriteHighlightMix(VornSink& sink, const HighlightColor& color)
{
    constexpr std::array kRGB{"color-srgb-red", "color-srgb-green", "color-srgb-blue"};
    constexpr std::array kHSV{"color-hsv-hue", "color-hsv-saturation", "color-hsv-value"};
    sink.collection(3, color.isRGB ? "color-srgb-col" : "color-hsv-col", [&] {
        for (std::size_t i = 0; i < color.mix.size(); ++i)
            sink.integer(4, (color.isRGB ? kRGB : kHSV)[i], color.mix[i]);
    });
}

// A numbered color is sent by a name built from its number, so number 4 becomes
// "corvane-custom-color-4". A custom color sends its three components instead.
void WriteHighlightColor(VornSink& sink, const HighlightColor& color, VORNKeywordMap keywords,
                         const HighlightElements& elements)
{
    if (color.color == kHighlightNumbered)
        sink.element(2, elements.numbered, Name, Format("corvane-custom-color-%d", color.number));
    if (color.color == kHighlightCustom)
        sink.collection(2, elements.custom, [&] { WriteHighlightMix(sink, color); });
    // This lookup runs for every color, numbered and custom ones included. A row for either of
    // those in the keyword map would put a second element beside the one already written.
    sink.keyword(2, elements.keyword, keywords, color.color);
}

// Selector 0 means that the profile is chosen by name; any other selector is looked up among the
// built-in profiles, and the name is then ignored.
void WriteSourceProfile(VornSink& sink, const char* element, VORNKeywordMap builtIn,
                        const ProfileSelection& profile)
{
    if (profile.selector != 0)
        sink.keyword(2, element, builtIn, profile.selector);
    else
        sink.element(2, element, Name, profile.name);
}

// The ticket has separate elements for text and graphics, but the data holds one selection for the
// two, so it is written twice. The destination is likewise repeated for front and back. A change
// to one of a pair normally needs the same change to the other.
void WriteProfiles(VornSink& sink, const FullColorData& color)
{
    WriteVornRGBSource(sink, "undefined-source-rgb-images", color.rgbImages);
    WriteVornRGBSource(sink, "undefined-source-rgb-text", color.rgbTextAndGraphics);
    WriteVornRGBSource(sink, "undefined-source-rgb-graphics", color.rgbTextAndGraphics);
    WriteVornCMYKSource(sink, "undefined-source-cmyk-images", color.cmykImages);
    WriteVornCMYKSource(sink, "undefined-source-cmyk-text", color.cmykTextAndGraphics);
    WriteVornCMYKSource(sink, "undefined-source-cmyk-graphics", color.cmykTextAndGraphics);
    WriteVornGraySource(sink, "undefined-source-gray-images", color.grayImages);
    WriteVornGraySource(sink, "undefined-source-gray-text", color.grayTextAndGraphics);
    WriteVornGraySource(sink, "undefined-source-gray-graphics", color.grayTextAndGraphics);
    WriteVornColorDestination(sink, "color-destination-profile-front", color.destination);
    WriteVornColorDestination(sink, "color-destination-profile-back", color.destination);
}

/// A set that holds one collection.
void WriteSingleValueSet(VornSink& sink, int depth, const char* name, const VornSink::Members& members)
{
    sink.set(depth, name, [&] { sink.collection(depth + 1, "value", members); });
}

// Saves the job as a form under the given name. Location and file format are fixed here, unlike
// for saved jobs in WriteVornJobTypes, which take both from the job.
void WriteFormSave(VornSink& sink, const QString& name)
{
    sink.collection(2, "form-save", [&] {
        sink.keyword(3, "form-save-disposition", VORNJobTypeMap, kJobTypeSaved);
        WriteSingleValueSet(sink, 3, "form-save-info", [&] {
            sink.element(5, "form-save-location", URI, "file:///form-repository/");
            sink.element(5, "form-save-name", Name, name);
            sink.keyword(5, "form-save-format", VORNSaveFormatMap, kJobFormatSinglePageTIFF);
        });
    });
}

} // namespace

void WriteVornHeader(VornSink& sink, int dtdVersion)
{
    sink.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    // The version's digit is appended to a fixed prefix, so version 0 names vorn-v02020.dtd. A
    // version below 0 or above kNewestVornDTD leaves the DOCTYPE out and the ticket continues
    // without one.
    if (dtdVersion >= 0 && dtdVersion <= kNewestVornDTD)
        sink.write(Format("<!DOCTYPE vorn SYSTEM \"vorn-v0202%d.dtd\">\n", dtdVersion).toUtf8());
    // This opens the root element, which stays open until WriteVornTrailer closes it.
    sink.write("<vorn version=\"1.0\" xml:lang=\"en-US\" ziva-version=\"2.01\">\n");
}

// Opens an element that WriteVornJobAttribEnd must close, with the depth 2 settings written in
// between.
void WriteVornJobAttribStart(VornSink& sink)
{
    sink.write("\t<job-template-attributes>\n");
}

void WriteVornJobAttribEnd(VornSink& sink)
{
    sink.end(1, "job-template-attributes");
}

void WriteVornTrailer(VornSink& sink)
{
    sink.write("</vorn>");
}

// Has two quite different outputs. Normally it writes a complete operation attributes group at
// depth 1, which therefore belongs outside the job template attributes. With recipientOnly it
// writes depth 2 job notes elements and no group around them, and jobName is not used.
void WriteVornOpAttrib(VornSink& sink, bool recipientOnly, const QString& jobName, const QString& userName)
{
    if (recipientOnly) {
        // Only the recipient is filled in; the other notes keep the defaults of JobNotesData.
        WriteVornJobNotes(sink, {.recipient = userName});
        return;
    }
    sink.write("\t<vorn-operation-attributes>\n");
    sink.element(2, "job-name", Name, jobName);
    sink.element(2, "requesting-user-name", Name, userName);
    sink.element(2, "document-format", MimeMediaType, "application/postscript");
    sink.end(1, "vorn-operation-attributes");
}

// Entry point for settings that may be unset. An empty value returns before anything is written,
// so callers can pass their optional fields straight in without testing them. A value of 0 is not
// empty and does get written, for instance as toner-saver "none".
void WriteVornCommands(VornSink& sink, VornCommand command, std::optional<int> value)
{
    if (!value)
        return;
    Log("DEBUG: in WriteVornCommands funcion \n");
    switch (command) {
    case VornCommand::SheetCollate:
        // Only 1 means collated; every other value present is written as uncollated.
        sink.element(2, "sheet-collate", Keyword, value == 1 ? "collated" : "uncollated");
        break;
    case VornCommand::OrientationRequested:
        // A value without a row falls back to portrait, so a present but unknown orientation is
        // written as 3 instead of being lost.
        sink.keyword(2, "orientation-requested", kOrientations,
                     FindRow(kOrientations, value) ? *value : kTurnPortrait);
        break;
    case VornCommand::JobOffset:
        sink.set(2, "job-offset", [&] { WriteOffsetValues(sink, *value); });
        break;
    case VornCommand::PagesPerSubset:
        sink.set(2, "pages-per-subset", [&] { sink.integer(3, "value", value); });
        break;
    // The number itself isn't read: any value present turns separator sheets on. A caller that
    // wants none has to pass an empty value, not 0.
    case VornCommand::SlipSheets:
        sink.collection(2, "separator-sheets",
                        [&] { sink.keyword(3, "separator-sheets-type", VORNSlipSheetMap, kSlipSheetOn); });
        break;
    default:
        WriteSimpleCommand(sink, command, *value);
    }
}

// Picks one way to identify the media, in strict priority. The inserter wins over everything, then
// a media key stands alone, and only without either are the attributes listed. Weight, color or
// size set beside a key are therefore not written.
void WriteVornMedia(VornSink& sink, const MEDIADATA& media)
{
    if (media.fromInserter)
        sink.element(2, "media", Keyword, "post-fuser-inserter");
    else if (!media.mediaKey.isEmpty())
        sink.collection(2, "media-col", [&] { sink.element(3, "media-key", Name, media.mediaKey); });
    else
        sink.collection(2, "media-col", [&] { WriteMediaAttributes(sink, media); });
}

// The media is nested inside the cover element, so the same media choice rules apply to covers as
// to the job itself.
void WriteVornCovers(VornSink& sink, VornCover which, int coverType, const MEDIADATA& media)
{
    sink.collection(2, which == VornCover::Front ? "cover-front" : "cover-back", [&] {
        sink.keyword(3, "cover-type", VORNCoverTypeMap, coverType);
        WriteVornMedia(sink, media);
    });
}

void WriteVornPads(VornSink& sink, const QString& backCover, int sheetsPerPad, const MEDIADATA& media)
{
    // The cover choice arrives as text and is matched without regard to case. Text that is neither
    // the blank nor the none choice writes no cover and no printing type, though the sheet count
    // can still appear.
    const bool blankCover = backCover.compare(kPadBackCoverBlank, Qt::CaseInsensitive) == 0;
    const bool noCover = backCover.compare(kPadBackCoverNone, Qt::CaseInsensitive) == 0;
    sink.collection(1, "pad-printing", [&] {
        if (blankCover)
            sink.collection(2, "cover-back-pad", [&] { WriteVornMedia(sink, media); });
        // Zero stands for no count given, so the element is left out instead of asking for pads of
        // no sheets.
        if (sheetsPerPad != 0)
            sink.integer(2, "number-of-sheets-per-pad", sheetsPerPad);
        if (blankCover || noCover)
            sink.element(2, "pad-printing-type", Keyword,
                         noCover ? "pads-single-no-cover" : "pads-single-back-cover");
    });
}

// Opens the set that holds the values from WriteVornInserts or WriteVornPageExceptions. It must be
// closed by WriteVornSpecialPagesEnd with the same kind, because the closing tag's name is derived
// from it again.
void WriteVornSpecialPagesStart(VornSink& sink, VornSpecialPages kind)
{
    sink.start(2, SetName(kind), "1setOf");
}

void WriteVornSpecialPagesEnd(VornSink& sink, VornSpecialPages kind)
{
    sink.end(2, SetName(kind));
}

// One insert position per call, written as a member of the set already opened for inserts. Several
// positions take several calls between one start and one end.
void WriteVornInserts(VornSink& sink, int afterPage, int count, const MEDIADATA& media)
{
    sink.collection(3, "value", [&] {
        sink.integer(3, "insert-after-page-number", afterPage);
        sink.integer(3, "insert-count", count);
        WriteVornMedia(sink, media);
    });
}

// Writes one exception as a member of the page-overrides set. Both ranges are written for each
// exception, while sides, darkness and image shift appear only when the page sets them. Color goes
// through the same writer as any other PAGEDATA, so an element added to WriteVornFullColor also
// turns up in each page exception.
void WriteVornPageExceptions(VornSink& sink, const PAGEDATA& page, const MEDIADATA& media)
{
    sink.collection(3, "value", [&] {
        WriteRange(sink, 3, "input-documents", page.inputDocuments);
        WriteRange(sink, 3, "pages", page.pages);
        WriteVornCommands(sink, VornCommand::Sides, page.sides);
        WriteVornCommands(sink, VornCommand::DarknessValue, page.darkness);
        if (page.imageShift)
            WriteVornImageShift(sink, *page.imageShift, 3);
        WriteVornMedia(sink, media);
        WriteVornFullColor(sink, page);
    });
}

// Three decisions, made independently: coil punch, then either a custom template or the single
// options, then booklet making. A coil punch does not stop the later parts, so one call can write
// several elements.
void WriteVornFinishing(VornSink& sink, const FinishingData& finishing)
{
    if (const auto coilPunch = WordFor(kCoilPunches, finishing.coilPunch))
        sink.set(2, "finishings", [&] { sink.word(3, "value", coilPunch); });

    // A custom template replaces staple, fold and punch altogether; those selections are ignored
    // when one is given.
    if (finishing.customTemplate) {
        sink.collection(2, "finishings-col",
                        [&] { sink.element(3, "finishing-template", Name, finishing.customTemplate); });
    } else if (finishing.staple || finishing.fold || finishing.holePunch) {
        WriteFinishingsSet(sink, finishing);
    }

    // Square folding or trimming alone is enough to ask for booklet making. With both off, a
    // booklet fold or staple is expressed just through the finishings set above.
    if (finishing.squareFold != kSquareFoldOff || finishing.trimHundredthsMm != kTrimOff)
        sink.collection(2, "finishings-col", [&] { WriteBookletMaking(sink, finishing); });
}

void WriteVornJobNotes(VornSink& sink, const JobNotesData& notes)
{
    sink.element(2, "job-message-to-operator", Text, notes.message);
    sink.element(2, "job-recipient-name", Name, notes.recipient);
    sink.element(2, "job-sheet-message", Text, notes.sheetMessage);
    sink.element(2, "job-accounting-data", Text, notes.additionalInfo);
}

void WriteVornJobTypes(VornSink& sink, const JOBDATA& job)
{
    // The disposition decides how much is written. A background form writes nothing here, since
    // WriteVornBackgroundForms handles saving forms. Hold writes only job-hold-until, outside any
    // collection. The rest open job-save-disposition.
    if (job.disposition == kJobTypeBackgroundForm)
        return;
    if (job.disposition == kJobTypeHold) {
        sink.keyword(3, "job-hold-until", VORNJobTypeMap, kJobTypeHold);
        return;
    }
    sink.collection(2, "job-save-disposition", [&] {
        sink.keyword(3, "save-disposition", VORNJobTypeMap, job.disposition);
        // Leaves only the callback, so the collection still holds its save-disposition. A normal
        // job stops there, while the remaining dispositions add where, under which name and in
        // which format to save.
        if (job.disposition == kJobTypeNormal)
            return;
        WriteSingleValueSet(sink, 3, "save-info", [&] {
            sink.element(5, "save-location", URI, job.savedJobLocation);
            sink.element(5, "save-name", Name, job.savedJobName);
            sink.keyword(5, "save-document-format", VORNSaveFormatMap, job.format);
        });
    });
}

void WriteVornResolution(VornSink& sink, const ResolutionData& resolution)
{
    sink.group(2, "printer-resolution", "resolution", [&] {
        sink.integer(3, "cross-feed", resolution.crossFeed);
        sink.integer(3, "feed-direction", resolution.feedDirection);
        sink.integer(3, "units", resolution.units);
    });
}

// Depth is a parameter because the shift is written at more than one level; page exceptions pass
// 3. All four offsets are written together, so a side without a shift needs a value of its own in
// the selections.
void WriteVornImageShift(VornSink& sink, const ImageShiftSelections& shift, int depth)
{
    sink.integer(depth, "x-side1-image-shift", shift.xSide1);
    sink.integer(depth, "x-side2-image-shift", shift.xSide2);
    sink.integer(depth, "y-side1-image-shift", shift.ySide1);
    sink.integer(depth, "y-side2-image-shift", shift.ySide2);
}

// Printing and mapping colors share one writer and differ in keyword map and element names. For
// the mapping color, the keyword and the numbered form use the same element.
void WriteVornHLC(VornSink& sink, const HighlightData& highlight)
{
    WriteHighlightColor(
        sink, highlight.printing, VORNHighlightPrintingColorMap,
        {"highlight-colorant", "highlight-colorant-color-custom-col", "highlight-colorant-color"});
    WriteHighlightColor(sink, highlight.mapping, VORNHighlightMappingColorMap,
                        {"highlight-map-color", "highlight-map-color-custom-col", "highlight-map-color"});
    sink.keyword(2, "highlight-colorant-mismatch", VORNHighlightMismatchMap, highlight.mismatchAction);
    sink.keyword(2, "highlight-map", VORNHighlightAlgorithmMap, highlight.algorithm);
}

// Takes the whole page and not just its color data, because anti-aliasing, halftone and output
// color are stored on the page itself.
void WriteVornFullColor(VornSink& sink, const PAGEDATA& page)
{
    const FullColorData& color = page.color;
    WriteVornCommands(sink, VornCommand::Lightness, color.lightness);
    WriteVornCommands(sink, VornCommand::Contrast, color.contrast);
    WriteVornCommands(sink, VornCommand::Saturation, color.saturation);
    WriteVornCommands(sink, VornCommand::CyanRed, color.cyanRed);
    WriteVornCommands(sink, VornCommand::MagentaGreen, color.magentaGreen);
    WriteVornCommands(sink, VornCommand::YellowBlue, color.yellowBlue);
    WriteVornCommands(sink, VornCommand::Trapping, color.trapping);
    WriteVornCommands(sink, VornCommand::TrapWidthFast, color.trapWidthFast);
    WriteVornCommands(sink, VornCommand::TrapWidthSlow, color.trapWidthSlow);
    WriteVornCommands(sink, VornCommand::BlackOverprint, color.blackOverprint);
    // The curve name is optional and WriteVornTRC takes a plain string, so its presence is tested
    // before it is dereferenced.
    if (color.trc)
        WriteVornTRC(sink, *color.trc);
    WriteProfiles(sink, color);
    WriteVornCommands(sink, VornCommand::ImageRendering, color.imageRendering);
    WriteVornCommands(sink, VornCommand::TextRendering, color.textRendering);
    WriteVornCommands(sink, VornCommand::GraphicRendering, color.graphicRendering);
    WriteVornCommands(sink, VornCommand::AntiAliasing, page.antialiasing);
    WriteVornHalfTone(sink, page.halftone);
    WriteVornCommands(sink, VornCommand::ColorEffects, page.outputColor);
}

void WriteVornTRC(VornSink& sink, const QString& name)
{
    sink.collection(2, "trc", [&] { sink.element(3, "trc-name", Name, name); });
}

void WriteVornRGBSource(VornSink& sink, const char* element, const ProfileSelection& profile)
{
    WriteSourceProfile(sink, element, VORNRGBProfileMap, profile);
}

void WriteVornCMYKSource(VornSink& sink, const char* element, const ProfileSelection& profile)
{
    WriteSourceProfile(sink, element, VORNCMYKProfileMap, profile);
}

// Gray has no built-in profiles to select from, so there is no selector, just an optional name
// handed on to the sink as it is.
void WriteVornGraySource(VornSink& sink, const char* element, const std::optional<QString>& name)
{
    sink.element(2, element, Name, name);
}

// Unlike the source profiles, every nonzero selector gives the same system profile keyword; which
// one was selected doesn't show in the ticket.
void WriteVornColorDestination(VornSink& sink, const char* element, const ProfileSelection& profile)
{
    if (profile.selector != 0)
        sink.element(2, element, Keyword, kSystemProfileKeyword.text, Form::NoLineFeed);
    else
        sink.element(2, element, Name, profile.name);
}

// One screen choice applies to graphics, images and text alike, so the three elements get the same
// keyword.
void WriteVornHalfTone(VornSink& sink, std::optional<int> screen)
{
    for (const char* element : {"halftone-graphics", "halftone-images", "halftone-text"})
        sink.keyword(2, element, VORNHalftoneScreenMap, screen);
}

// Saving a new form and printing on an existing one are tested separately, so a job that has both
// names writes both parts, the save first.
void WriteVornBackgroundForms(VornSink& sink, const BGFORMSDATA& forms)
{
    if (forms.newName)
        WriteFormSave(sink, *forms.newName);
    if (forms.existingName) {
        WriteSingleValueSet(sink, 2, "forms-col", [&] {
            sink.element(4, "form-name", Name, forms.existingName);
            sink.integer(4, "form-cycle-start", forms.cycleStart);
            sink.integer(4, "forms-x-image-shift", forms.xOffsetHundredthsMm);
            sink.integer(4, "forms-y-image-shift", forms.yOffsetHundredthsMm);
        });
    }
}

void WriteVornAccounting(VornSink& sink, const QString& userID, const QString& accountID)
{
    sink.element(2, "job-accounting-user-id", Name, userID);
    sink.element(2, "job-account-id", Name, accountID);
}

void WriteVornPageRanges(VornSink& sink, VornRange pages)
{
    WriteRange(sink, 2, "page-ranges", pages);
}

} // namespace corvane
