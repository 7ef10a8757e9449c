/*
 * Lists the fonts that fontconfig knows and finds one by PostScript name. Both ways build a
 * pattern, query fontconfig and pass the result through one filter, so a substitute meets the same
 * demands as a listed font. The fontconfig objects are owned by smart pointers, and strings are
 * copied out before these let go.
 */
#include "booklet_watermark/installed_fonts.h"

#include "platform/files.h"

#include <QCollator>
#include <QRegularExpression>
#include <QSet>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <span>

namespace corvane {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using FontSet = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;
using ObjectSet = std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)>;

// A null property gives an empty pattern, which matches all fonts.
Pattern PatternWith(const char* property, const QString& text)
{
    Pattern pattern(FcPatternCreate(), FcPatternDestroy);
    if (property)
        FcPatternAddString(pattern.get(), property, reinterpret_cast<const FcChar8*>(qUtf8Printable(text)));
    return pattern;
}

QByteArray Property(FcPattern* font, const char* property)
{
    // Stays null when the font lacks the property, and the result is then an empty array.
    FcChar8* text = nullptr;
    FcPatternGetString(font, property, 0, &text);
    return reinterpret_cast<const char*>(text);
}

/// Only the formats that can be laid out and subset count.
std::vector<InstalledFont> UsableFonts(const FontSet& set)
{
    std::vector<InstalledFont> fonts;
    if (!set)
        return fonts;
    for (FcPattern* pattern : std::span(set->fonts, set->nfont)) {
        InstalledFont font{QString::fromUtf8(Property(pattern, FC_FULLNAME)),
                           QString::fromUtf8(Property(pattern, FC_POSTSCRIPT_NAME)),
                           PathFromBytes(Property(pattern, FC_FILE))};
        FcPatternGetInteger(pattern, FC_INDEX, 0, &font.index);
        if (font.name.isEmpty())
            font.name = font.postScriptName;

        FcBool outline = FcFalse;
        FcPatternGetBool(pattern, FC_OUTLINE, 0, &outline);
        const QByteArray format = Property(pattern, FC_FONTFORMAT);
        // A web font can report the same format as the font packed inside it, so the file's ending
        // has to tell them apart.
        const bool webFont = font.path.endsWith(".woff") || font.path.endsWith(".woff2");
        if (outline && (format == "TrueType" || format == "CFF") && !webFont &&
            !font.postScriptName.isEmpty())
            fonts.push_back(std::move(font));
    }
    return fonts;
}

std::vector<InstalledFont> FontsMatching(const Pattern& pattern)
{
    // The patterns that FcFontList returns hold just the properties named here, so one that
    // UsableFonts reads must be in this list.
    const ObjectSet properties(FcObjectSetBuild(FC_FULLNAME, FC_POSTSCRIPT_NAME, FC_FILE, FC_INDEX,
                                                FC_OUTLINE, FC_FONTFORMAT, nullptr),
                               FcObjectSetDestroy);
    return UsableFonts({FcFontList(nullptr, pattern.get(), properties.get()), FcFontSetDestroy});
}

/// The best come first. "ArialMT" asks for the family Arial, "TimesNewRomanPS-BoldMT" for a bold Times New
/// Roman.
std::vector<InstalledFont> SubstitutesFor(const QString& postScriptName)
{
    // "TimesNewRomanPS-BoldMT" gives the family "TimesNewRoman" and the style "BoldMT". The
    // missing blanks do no harm, as fontconfig ignores them when it compares families.
    const QString family = postScriptName.section('-', 0, 0).remove(QRegularExpression("(PS)?(MT)?$"));
    const QString style = postScriptName.section('-', 1);

    const Pattern pattern = PatternWith(FC_FAMILY, family);
    if (style.contains("Bold"))
        FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    if (style.contains("Italic") || style.contains("Oblique"))
        FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ITALIC);
    // FcFontSort expects a pattern that has been through both substitutions, the configuration's
    // first and then the defaults.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    // Trimming is off, so the whole sorted list comes back and there are further candidates when
    // the filter drops the best ones.
    return UsableFonts({FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result), FcFontSetDestroy});
}

} // namespace

bool ATSFontComparator(const InstalledFont& first, const InstalledFont& second)
{
    // Font names are English, and the "C" locale has no numeric order.
    static const QCollator collator = [] {
        // Built once, on the first call, because a sort compares many times.
        QCollator numeric{QLocale(QLocale::English)};
        numeric.setNumericMode(true);
        return numeric;
    }();
    return collator(first.name, second.name);
}

std::vector<InstalledFont> InstalledFonts()
{
    std::vector<InstalledFont> fonts;
    QSet<QString> names;
    for (InstalledFont& font : FontsMatching(PatternWith(nullptr, {}))) {
        // Of several files with the same PostScript name the first that fontconfig lists is kept.
        if (names.contains(font.postScriptName))
            continue;
        names.insert(font.postScriptName);
        fonts.push_back(std::move(font));
    }
    // Stable, so fonts with equal names keep fontconfig's order.
    std::ranges::stable_sort(fonts, ATSFontComparator);
    return fonts;
}

std::optional<InstalledFont> FindFont(const QString& postScriptName)
{
    // An exact match wins; the guess from the parts of the name is made when there is none.
    std::vector<InstalledFont> fonts = FontsMatching(PatternWith(FC_POSTSCRIPT_NAME, postScriptName));
    if (fonts.empty())
        fonts = SubstitutesFor(postScriptName);
    if (fonts.empty())
        return std::nullopt;
    return fonts.front();
}

} // namespace corvane
