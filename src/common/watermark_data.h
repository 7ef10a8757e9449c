// One watermark, as it is edited, drawn and stored.
#pragma once

#include <QList>
#include <QString>

#include <cstdint>

namespace corvane {

/// Components from 0 to 1.
struct WatermarkColor {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;

    bool operator==(const WatermarkColor&) const = default;
};

/// The values of WatermarkData::units.
constexpr int kWatermarkUnitsInches = 0;
constexpr int kWatermarkUnitsMillimeters = 1;

struct WatermarkData {
    /// The most that the texts may take in UTF-8. A longer one is cut when it is loaded.
    static constexpr int kMaximumNameBytes = 511;
    static constexpr int kMaximumPathBytes = 8191;

    QString textString;
    /// The picture's name as the user sees it, and its path.
    QString filename;
    QString filePath;
    /// A PostScript name.
    QString fontName;
    /// From the centre of the page to that of the text, rightwards and upwards.
    float xOffsetInches = 0;
    float yOffsetInches = 0;
    /// Stored as a copy of `wellColor`, which is the one that is drawn.
    WatermarkColor fontColor;
    WatermarkColor wellColor;
    /// Degrees, counter-clockwise.
    int angle = 0;
    /// A text's opacity and a picture's size, in percent.
    int density = 0;
    int scale = 0;
    /// What the editor shows the offsets in.
    int units = kWatermarkUnitsInches;
    int fontSize = 0;
    /// The page that the watermark is edited for. Not stored.
    double pageHeightPoints = 0;
    double pageWidthPoints = 0;
    /// Where the text was last drawn, in points with y upwards, and its glyphs as they were then laid out.
    double xPos = 0;
    double yPos = 0;
    QList<std::uint16_t> glyphs;

    bool isText() const { return !textString.isEmpty(); }
    /// What the watermark is listed and stored under.
    const QString& name() const { return isText() ? textString : filename; }

    bool operator==(const WatermarkData&) const = default;
};

} // namespace corvane
