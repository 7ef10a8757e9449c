// The one style, font and set of colours that every window has.
#pragma once

#include <QFont>
#include <QPalette>

class QStyle;

namespace corvane::look {

constexpr int kSystemFontPixels = 13;
constexpr int kSmallFontPixels = 12;
constexpr int kWindowMargin = 20;
constexpr QSize kSmallestButton{80, 26};

/// The toolkit's Fusion style, which here shows the focus on every control that takes it. For
/// QApplication::setStyle, which takes it over.
QStyle* Style();

inline QFont Font(int pixels)
{
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    // Without hinting a text is equally wide on every screen, so what fits its control here fits anywhere.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

inline QPalette Palette()
{
    QPalette palette(QColor(0xF0F0F0), QColor(0xF0F0F0));
    palette.setColor(QPalette::Dark, QColor(0xC4C4C4));
    palette.setColor(QPalette::AlternateBase, QColor(0xF5F7FA));
    palette.setColor(QPalette::Highlight, QColor(0x2F6FC0));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x1D5AA6));
    palette.setColor(QPalette::PlaceholderText, QColor(0x808080));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x9A9A9A));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xF0F0F0));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0xB0B0B0));
    return palette;
}

} // namespace corvane::look
