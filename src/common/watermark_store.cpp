#include "common/watermark_store.h"

#include "common/preferences.h"
#include "platform/text.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace corvane {

namespace {

constexpr auto kGlyphsKey = "glyphs";
constexpr auto kGlyphCountKey = "glyphCount";
constexpr qsizetype kGlyphBytes = sizeof(std::uint16_t);

/// Calls `text` with the key, field and byte limit of each stored text, and `number` with the key and field
/// of each stored number.
void ForEachField(auto& watermark, auto text, auto number)
{
    text("textString", watermark.textString, WatermarkData::kMaximumNameBytes);
    text("filename", watermark.filename, WatermarkData::kMaximumNameBytes);
    text("filePath", watermark.filePath, WatermarkData::kMaximumPathBytes);
    text("fontName", watermark.fontName, WatermarkData::kMaximumNameBytes);
    number("xOffset", watermark.xOffsetInches);
    number("yOffset", watermark.yOffsetInches);
    number("xPos", watermark.xPos);
    number("yPos", watermark.yPos);
    number("angle", watermark.angle);
    number("density", watermark.density);
    number("scale", watermark.scale);
    number("units", watermark.units);
    number("fontSize", watermark.fontSize);
    number("wellColorRed", watermark.wellColor.red);
    number("wellColorGreen", watermark.wellColor.green);
    number("wellColorBlue", watermark.wellColor.blue);
    number("wellColorAlpha", watermark.wellColor.alpha);
    number("fontColorRed", watermark.fontColor.red);
    number("fontColorGreen", watermark.fontColor.green);
    number("fontColorBlue", watermark.fontColor.blue);
    number("fontColorAlpha", watermark.fontColor.alpha);
}

/// 0 for anything but a number that the type can hold.
template <class Number>
Number NumberOf(const Value& value)
{
    using Limits = std::numeric_limits<Number>;
    const double real = value.real().value_or(0);
    return real >= Limits::lowest() && real <= Limits::max() ? static_cast<Number>(real) : 0;
}

QList<std::uint16_t> GlyphsOf(const Dictionary& entry)
{
    const QByteArray bytes = entry[kGlyphsKey].data().value_or(QByteArray());
    QList<std::uint16_t> glyphs(
        std::clamp<qsizetype>(NumberOf<int>(entry[kGlyphCountKey]), 0, bytes.size() / kGlyphBytes));
    std::copy_n(bytes.constData(), glyphs.size() * kGlyphBytes, reinterpret_cast<char*>(glyphs.data()));
    return glyphs;
}

Dictionary EntryOf(const WatermarkData& watermark)
{
    Dictionary entry;
    const auto store = [&](const char* key, const auto& field, auto...) { entry.set(key, field); };
    ForEachField(watermark, store, store);
    if (const auto& glyphs = watermark.glyphs; !glyphs.isEmpty()) {
        entry.set(kGlyphCountKey, glyphs.size());
        entry.set(kGlyphsKey,
                  QByteArray(reinterpret_cast<const char*>(glyphs.constData()), glyphs.size() * kGlyphBytes));
    }
    return entry;
}

WatermarkData WatermarkOf(const Dictionary& entry)
{
    WatermarkData watermark{.glyphs = GlyphsOf(entry)};
    ForEachField(
        watermark,
        [&](const char* key, QString& field, int bytes) {
            field = CutToBytes(entry[key].string().value_or(QString()), bytes);
        },
        [&]<class Number>(const char* key, Number& field) { field = NumberOf<Number>(entry[key]); });
    return watermark;
}

Dictionary ContentsOf(const QString& fileName)
{
    return CopyXMLData(fileName).value_or(Dictionary());
}

bool IsReserved(const Dictionary& contents, const QString& name)
{
    // What counts is the key that the name becomes in the file.
    const QString key = WithoutNonXMLCharacters(name);
    return key == kWatermarkListKey || contents[key].data().has_value();
}

} // namespace

bool IsReservedWatermarkName(const QString& fileName, const QString& name)
{
    return IsReserved(ContentsOf(fileName), name);
}

bool saveWatermarkData(const QString& fileName, const WatermarkData& watermark)
{
    Dictionary contents = ContentsOf(fileName);
    if (watermark.name().isEmpty() || IsReserved(contents, watermark.name()))
        return false;
    contents.set(watermark.name(), EntryOf(watermark));
    const std::error_code error = WriteXMLData(fileName, contents, kWatermarksKept);
    if (error)
        Log(Format("saveWatermarkData: Error %ld writing data to file\n", error.value()));
    return !error;
}

std::optional<WatermarkData> loadWatermarkData(const QString& fileName, const QString& name)
{
    const auto entry = ContentsOf(fileName)[name].dictionary();
    return entry ? std::optional(WatermarkOf(*entry)) : std::nullopt;
}

bool removeWatermarkData(const QString& fileName, const QString& name)
{
    auto contents = CopyXMLData(fileName);
    if (!contents)
        return false;
    if (!IsReserved(*contents, name))
        contents->remove(name);
    if (auto names = (*contents)[kWatermarkListKey].array(); names && names->removeOne(Value(name)))
        contents->set(kWatermarkListKey, *names);
    return !WriteXMLData(fileName, *contents, kWatermarksKept);
}

bool saveWatermarkList(const QString& fileName, const QStringList& names)
{
    Dictionary contents = ContentsOf(fileName);
    contents.set(kWatermarkListKey, ArrayOf(names));
    return !WriteXMLData(fileName, contents, kWatermarksKept);
}

std::optional<QStringList> loadWatermarkList(const QString& fileName, const ListView& view)
{
    const Value list = ContentsOf(fileName)[kWatermarkListKey];
    if (!list.array())
        return std::nullopt;
    const QStringList names = StringsOf(list);
    std::vector<ItemID> rows(names.size());
    std::iota(rows.begin(), rows.end(), 0);
    view.setSource({.cell = [names](ItemID row, FourCC) { return ListCell{names.value(row)}; }});
    view.setRows(std::move(rows));
    return names;
}

bool storeFontData(const QString& fileName, const QString& key, const QByteArray& font)
{
    auto contents = CopyXMLData(fileName);
    if (!contents || key == kWatermarkListKey || (*contents)[key].dictionary())
        return false;
    contents->set(key, font);
    return !WriteXMLData(fileName, *contents, kWatermarkFontKept);
}

QByteArray loadFontData(const QString& fileName, const QString& key)
{
    return ContentsOf(fileName)[key].data().value_or(QByteArray());
}

} // namespace corvane
