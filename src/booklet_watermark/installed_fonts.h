// The TrueType and OpenType fonts of this computer.
#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace corvane {

struct InstalledFont {
    /// What the user knows it by, such as "Liberation Sans Bold".
    QString name;
    QString postScriptName;
    QString path;
    /// The face within the file and, above the low 16 bits, the instance of a variable font.
    int index = 0;
};

/// Orders by name, with numbers by their value: "Sans 9" comes before "Sans 10".
bool ATSFontComparator(const InstalledFont& first, const InstalledFont& second);

/// One font for each PostScript name, in the order of ATSFontComparator.
std::vector<InstalledFont> InstalledFonts();

/// The font of that name or else the system's substitute for the family and style that the name suggests.
/// Nothing only on a computer without fonts.
std::optional<InstalledFont> FindFont(const QString& postScriptName);

} // namespace corvane
