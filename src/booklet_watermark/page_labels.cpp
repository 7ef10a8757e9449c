/*
 * Reads print options into the page globals and writes PostScript that puts a classification and
 * label at the top and bottom of a page. SetCommonOptions comes first, because WriteLabels works
 * from the globals it sets. In the output, the rectangle procedures and the label prolog must
 * precede the labels, which merely call the procedure defined there. Margins are handled as
 * distances from an edge, though the globals hold the right and top ones as coordinates.
 */
#include "booklet_watermark/page_labels.h"

#include "common/ppd.h"
#include "model/page_globals.h"
#include "platform/files.h"
#include "platform/text.h"

#include <QMap>

#include <algorithm>
#include <array>
#include <clocale>

namespace corvane {
namespace {

// The values index kMarginOptions, the rows of kSheetSides and the array in Margin, so their order
// must not change on its own.
enum Side { kLeft, kRight, kBottom, kTop };

constexpr std::array kMarginOptions{"page-left", "page-right", "page-bottom", "page-top"};

/// For each PageTurn, the sides of the sheet that become the page's left, right, bottom and top.
constexpr std::array<std::array<Side, 4>, 4> kSheetSides{{
    {kLeft, kRight, kBottom, kTop},
    {kBottom, kTop, kLeft, kRight},
    {kRight, kLeft, kTop, kBottom},
    {kTop, kBottom, kRight, kLeft},
}};

/// The turns for the values of "orientation-requested", which start at 3.
constexpr std::array kRequestedTurns{kTurnPortrait, kTurnLandscape, kTurnReverseLandscape,
                                     kTurnReversePortrait};
// The value 3 picks the first entry, portrait, and 6 the last, reverse portrait.
constexpr int kFirstRequestedTurn = 3;

struct RectangleProcedure {
    const char* name;
    const char* purpose;
    /// The operator of language level 2, and what stands in for it, with "%s" for the rectangle's path.
    const char* builtIn;
    // Wrapped in gsave and grestore for fill and stroke, so that the current path survives as it
    // does with the built-in operators. The clip must outlast the procedure and has no such pair.
    const char* standIn;
};

constexpr RectangleProcedure kRectangleProcedures[] = {
    {"ESPrc", "Clip to", "rectclip", "%s clip newpath"},
    {"ESPrf", "Fill", "rectfill", "gsave %s fill grestore"},
    {"ESPrs", "Stroke", "rectstroke", "gsave %s stroke grestore"},
};
/// Takes x y w h from the stack.
constexpr auto kRectanglePath =
    "newpath 3 index 3 index moveto 1 index 0 rlineto 0 exch rlineto neg 0 rlineto closepath pop pop";

template <class... Arguments>
void WriteLine(std::ostream& out, const QString& format, const Arguments&... arguments)
{
    out << Format(format, arguments...).toStdString() << '\n';
}

bool IsSideways(int turn)
{
    return turn % 2 != 0;
}

// The distance from the sheet's edge: with a width of 612 and PageRight at 594 the right margin is
// 18.
float Margin(Side side)
{
    return std::array{PageLeft, PageWidth - PageRight, PageBottom, PageLength - PageTop}[side];
}

// The inverse of Margin. Right and top are computed from the current page size, so the size has to
// be set before the margins.
void SetMargin(Side side, float points)
{
    switch (side) {
    case kLeft:
        PageLeft = points;
        break;
    case kRight:
        PageRight = PageWidth - points;
        break;
    case kBottom:
        PageBottom = points;
        break;
    case kTop:
        PageTop = PageLength - points;
        break;
    }
}

Side SheetSide(Side pageSide)
{
    // The unsigned remainder keeps the index within 0 to 3 for a negative Orientation too: -1
    // gives 3.
    return kSheetSides[static_cast<unsigned>(Orientation) % kSheetSides.size()][pageSide];
}

std::optional<QByteArray> Option(std::span<cups_option_t> options, const char* name)
{
    const char* value = cupsGetOption(name, static_cast<int>(options.size()), options.data());
    return value ? std::optional<QByteArray>(value) : std::nullopt;
}

void ReadPage(ppd_file_t* ppd)
{
    // A null name asks for the size marked in the PPD, so the marking must be done by now. Without
    // one the size and margins keep their old values.
    if (const ppd_size_t* size = ppdPageSize(ppd, nullptr)) {
        PageWidth = size->width;
        PageLength = size->length;
        PageLeft = size->left;
        PageBottom = size->bottom;
        PageRight = size->right;
        PageTop = size->top;
        Log(Format("DEBUG: Page = %.0fx%.0f; %.0f,%.0f to %.0f,%.0f\n", PageWidth, PageLength, PageLeft,
                   PageBottom, PageRight, PageTop));
    }
    ColorDevice = ppd->color_device;
    LanguageLevel = ppd->language_level;
}

void ReadOrientation(std::span<cups_option_t> options)
{
    const QByteArray landscape = Option(options, "landscape").value_or("no").toLower();
    const int requested = Option(options, "orientation-requested").value_or("").toInt();
    // Any value but these three turns the page, and it takes precedence over
    // "orientation-requested". There, text that is no number reads as 0 and changes nothing.
    if (!QByteArrayList{"no", "off", "false"}.contains(landscape))
        Orientation = kTurnLandscape;
    else if (requested >= kFirstRequestedTurn &&
             requested - kFirstRequestedTurn < std::ssize(kRequestedTurns))
        Orientation = kRequestedTurns[requested - kFirstRequestedTurn];
}

void ReadMargins(std::span<cups_option_t> options)
{
    for (const Side side : {kLeft, kRight, kBottom, kTop}) {
        // The options name sides of the turned page, while the globals still describe the sheet.
        // With Orientation 1, "page-left" sets the sheet's bottom margin.
        if (const auto points = Option(options, kMarginOptions[side]))
            SetMargin(SheetSide(side), points->toFloat());
    }
}

bool IsTwoSided(ppd_file_t* ppd)
{
    // PPD files name the two-sided option differently, so each of these spellings is tried.
    return std::ranges::any_of(
        std::array{"Duplex", "JCLDuplex", "EFDuplex", "KD03Duplex"}, [&](const char* option) {
            return ppdIsMarked(ppd, option, "DuplexNoTumble") || ppdIsMarked(ppd, option, "DuplexTumble");
        });
}

QByteArray Classification()
{
    const QMap<QByteArray, QByteArray> banners{
        {"none", ""},         {"confidential", "CONFIDENTIAL"}, {"classified", "CLASSIFIED"},
        {"secret", "SECRET"}, {"topsecret", "TOP SECRET"},      {"unclassified", "UNCLASSIFIED"},
    };
    const QByteArray classification = qgetenv("CLASSIFICATION");
    // An unlisted classification is printed as it stands, "none" gives an empty text, and so does
    // an unset variable.
    return banners.value(classification, classification);
}

/// The text as it stands between the parentheses of a PostScript string.
QString Escaped(const QByteArray& text)
{
    QString escaped;
    for (const char character : text) {
        // Unsigned, so that bytes above 127 give proper octal numbers: 0xE9 becomes \351. Three
        // digits are written so that a digit following in the text is not taken into the escape.
        const auto byte = static_cast<unsigned char>(character);
        if (byte < ' ' || byte > '~')
            escaped += '\\' + QString::number(byte, 8).rightJustified(3, '0');
        else if (byte == '(' || byte == ')' || byte == '\\')
            escaped.append('\\').append(character);
        else
            escaped += character;
    }
    return escaped;
}

} // namespace

OpenPPD SetCommonOptions(std::span<cups_option_t> options, bool changeSize)
{
    // Only the time category follows the environment here; the form of numbers is not touched.
    std::setlocale(LC_TIME, "");
    OpenPPD ppd(PPDOpenFile(PathFromBytes(qgetenv("PPD"))), ppdClose);
    if (!ppd)
        return ppd;
    // The defaults go first, so that the job's options override them.
    ppdMarkDefaults(ppd.get());
    cupsMarkOptions(ppd.get(), static_cast<int>(options.size()), options.data());

    ReadPage(ppd.get());
    ReadOrientation(options);
    ReadMargins(options);
    // The margins were set in the sheet's terms, so the turn has to come after them. Without it
    // the globals go on describing the unturned sheet.
    if (changeSize)
        UpdatePageVars();
    if (IsTwoSided(ppd.get()))
        Duplex = 1;
    return ppd;
}

void UpdatePageVars()
{
    constexpr std::array kSides{kLeft, kRight, kBottom, kTop};
    // All margins are read before anything is written, since Margin depends on the size that is
    // swapped below. With Orientation 1, a sheet of 612 by 792 with margins of 18 at the sides and
    // 36 at top and bottom becomes 792 by 612, with PageLeft 36, PageRight 756, PageBottom 18 and
    // PageTop 594. A second call would turn the globals again.
    std::array<float, kSides.size()> margins{};
    for (const Side side : kSides)
        margins[side] = Margin(SheetSide(side));
    if (IsSideways(Orientation))
        std::swap(PageWidth, PageLength);
    for (const Side side : kSides)
        SetMargin(side, margins[side]);
}

void WriteCommon(std::ostream& out)
{
    for (const auto& [name, purpose, builtIn, standIn] : kRectangleProcedures) {
        WriteLine(out, "%% x y w h %s - %s a rectangle.", name, purpose);
        WriteLine(out, "userdict /%s /%s where {/%s get} {", name, builtIn, builtIn);
        // With 10 20 30 40 on the stack, the path starts at (10, 20), runs 30 right, 40 up and 30
        // back, closes, and takes all four numbers off.
        WriteLine(out, "  {%s} bind", Format(standIn, kRectanglePath));
        WriteLine(out, "} ifelse put");
    }
}

void WriteLabelProlog(const QByteArray& label, float bottomPoints, float topPoints, float widthPoints,
                      std::ostream& out)
{
    QByteArrayList texts{Classification(), label};
    // Empty parts go, so that " - " stands only between two texts.
    texts.removeAll(QByteArray());
    if (texts.isEmpty()) {
        // An empty procedure, so that WriteLabels can call it whether or not there is a label.
        WriteLine(out, "userdict/ESPwl{}bind put");
        return;
    }

    const auto writeBoxes = [&](int gray, const char* procedure) {
        WriteLine(out, "  %d setgray", gray);
        // Each box is 20 high with the text's baseline 4 above its lower edge. The box starts 6
        // left of the text, and "3 index" fetches its width from below the text's left edge, x and
        // y. For a text 100 wide on a page of 612, the text starts at 256 and the box, 112 wide,
        // at 250.
        for (const float y : {bottomPoints - 2, topPoints - 18})
            WriteLine(out, "  dup 6 sub %.0f 3 index 20 %s", y, procedure);
    };
    WriteLine(out, "userdict/ESPpl(%s)put", Escaped(texts.join(" - ")));
    WriteLine(out, "userdict/ESPpf /Helvetica-Bold findfont 14 scalefont put");
    WriteLine(out, "userdict/ESPwl{");
    WriteLine(out, "  ESPpf setfont");
    // Leaves the width of a box and the left edge of the text on the stack.
    WriteLine(out, "  ESPpl stringwidth pop dup 12 add exch -0.5 mul %.0f add", widthPoints / 2);
    // White is filled before the black outline, which it would otherwise partly cover.
    writeBoxes(1, "ESPrf");
    writeBoxes(0, "ESPrs");
    WriteLine(out, "  dup %.0f moveto ESPpl show", bottomPoints + 2);
    // Uses up the left edge that the line before had duplicated; the pop then drops the box's
    // width.
    WriteLine(out, "  %.0f moveto ESPpl show", topPoints - 14);
    WriteLine(out, "pop");
    WriteLine(out, "}bind put");
}

void WriteLabels(int orientation, std::ostream& out)
{
    // The globals are already turned for Orientation. If just one of the two turns is sideways,
    // width and length change places, so that both are measured as the content sees them.
    const bool swapped = IsSideways(orientation) != IsSideways(Orientation);
    const float width = swapped ? PageLength : PageWidth;
    const float length = swapped ? PageWidth : PageLength;

    WriteLine(out, "gsave");
    // Each case moves the origin to the corner where the turned page begins. For landscape content
    // on a portrait page of 612 by 792, length is 612, and the origin moves to the lower right
    // corner. Portrait needs no move.
    if (orientation == kTurnLandscape)
        WriteLine(out, "%.1f 0.0 translate 90 rotate", length);
    else if (orientation == kTurnReversePortrait)
        WriteLine(out, "%.1f %.1f translate 180 rotate", width, length);
    else if (orientation == kTurnReverseLandscape)
        WriteLine(out, "0.0 %.1f translate -90 rotate", width);
    WriteLine(out, "ESPwl");
    WriteLine(out, "grestore");
}

} // namespace corvane
