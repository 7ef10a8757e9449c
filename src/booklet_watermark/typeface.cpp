/*
 * Opens a font file through HarfBuzz and gives its glyphs, outlines and widths in ems, and
 * TrueType subsets. The blob, face and font each hold a reference to the one before, so a Typeface
 * needs to keep only the font. Layout, outlines and subsetting work on that one font and its face,
 * and so share its glyph numbers.
 */
#include "booklet_watermark/typeface.h"

#include "platform/files.h"

#include <QTransform>

#include <hb-subset.h>

#include <span>

namespace corvane {
namespace {

template <class T>
std::unique_ptr<T, void (*)(T*)> Owned(T* object, void (*destroy)(T*))
{
    // A unique_ptr does not call its deleter on null, so the result of a failed creation can be
    // passed in and tested afterwards.
    return {object, destroy};
}

QPainterPath& PathOf(void* data)
{
    return *static_cast<QPainterPath*>(data);
}

/// Draws into the QPainterPath that it is given as its data.
auto CreatePathPen()
{
    // No callback is set for closing a contour, since a QPainterPath closes its subpaths
    // implicitly when filled.
    auto pen = Owned(hb_draw_funcs_create(), hb_draw_funcs_destroy);
    hb_draw_funcs_set_move_to_func(
        pen.get(), [](auto*, void* path, auto*, float x, float y, void*) { PathOf(path).moveTo(x, y); },
        nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(
        pen.get(), [](auto*, void* path, auto*, float x, float y, void*) { PathOf(path).lineTo(x, y); },
        nullptr, nullptr);
    // Quadratic curves arrive here too, converted.
    hb_draw_funcs_set_cubic_to_func(
        pen.get(),
        [](auto*, void* path, auto*, float x1, float y1, float x2, float y2, float x, float y, void*) {
            PathOf(path).cubicTo(x1, y1, x2, y2, x, y);
        },
        nullptr, nullptr);
    return pen;
}

bool HasStaticTrueTypeOutlines(hb_face_t* face)
{
    const auto outlines = Owned(hb_face_reference_table(face, HB_TAG('g', 'l', 'y', 'f')), hb_blob_destroy);
    // The table holds only the default instance of a variable font.
    const bool isInstance = hb_face_get_index(face) >> 16 != 0;
    return hb_blob_get_length(outlines.get()) > 0 && !isInstance;
}

auto CreateSubsetInput(const QList<GlyphID>& glyphs)
{
    auto input = Owned(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
    if (!input)
        return input;
    for (const GlyphID glyph : glyphs)
        hb_set_add(hb_subset_input_glyph_set(input.get()), glyph);
    // Without this flag the subset would keep glyph 0 but empty its outline.
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NOTDEF_OUTLINE);

    // A PostScript interpreter reads no other tables, and those for layout would draw more glyphs in.
    hb_set_t* dropped = hb_subset_input_set(input.get(), HB_SUBSET_SETS_DROP_TABLE_TAG);
    // The set starts with HarfBuzz's own choice of tables to drop. It is emptied, filled with the
    // tables to keep and then inverted, so that all others are dropped. 'post' and 'name' are
    // among those, so such a subset suits CreateType42Font, not convertTTFtoPS42.
    hb_set_clear(dropped);
    for (const char* tag : {"cvt ", "fpgm", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "prep"})
        hb_set_add(dropped, hb_tag_from_string(tag, -1));
    hb_set_invert(dropped);
    return input;
}

} // namespace

Typeface::Typeface(hb_font_t* font) : font_(font, hb_font_destroy) {}

std::optional<Typeface> Typeface::open(const QString& postScriptName)
{
    const std::optional<InstalledFont> font = FindFont(postScriptName);
    return font ? open(*font) : std::nullopt;
}

std::optional<Typeface> Typeface::open(const InstalledFont& font)
{
    const auto contents = ReadFile(font.path, read_limits::kFont);
    if (!contents)
        return std::nullopt;
    // The blob refers to these bytes without copying them, so they live on the heap until HarfBuzz
    // drops its last reference and calls the deleter.
    auto* kept = new QByteArray(*contents);
    const auto file =
        Owned(hb_blob_create(kept->constData(), static_cast<unsigned>(kept->size()), HB_MEMORY_MODE_READONLY,
                             kept, [](void* bytes) { delete static_cast<QByteArray*>(bytes); }),
              hb_blob_destroy);
    const auto face = Owned(hb_face_create(file.get(), font.index), hb_face_destroy);
    // HarfBuzz returns an empty face, not null, for unusable data or a wrong index, so the glyph
    // count is what shows failure.
    if (hb_face_get_glyph_count(face.get()) == 0)
        return std::nullopt;
    return Typeface(hb_font_create(face.get()));
}

double Typeface::unitsPerEm() const
{
    return hb_face_get_upem(hb_font_get_face(font_.get()));
}

Typeface::Line Typeface::layOut(const QString& text) const
{
    const auto buffer = Owned(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf16(buffer.get(), text.utf16(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font_.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* records = hb_buffer_get_glyph_infos(buffer.get(), &count);
    Line line;
    // Winding fill keeps overlapping glyphs solid, where the odd-even rule would cut holes.
    line.outline.setFillRule(Qt::WindingFill);
    double x = 0;
    for (const hb_glyph_info_t& record : std::span(records, count)) {
        // After shaping, the codepoint field holds a glyph number. The shaped positions are not
        // used: with widths of 0.6 and 0.5 em, the third glyph stands at 1.1.
        const auto glyph = static_cast<GlyphID>(record.codepoint);
        line.glyphs.append(glyph);
        line.outline.addPath(outline(glyph).translated(x, 0));
        x += advance(glyph);
    }
    return line;
}

QPainterPath Typeface::outline(GlyphID glyph) const
{
    QPainterPath path;
    hb_font_get_glyph_shape(font_.get(), glyph, CreatePathPen().get(), &path);
    // A new HarfBuzz font works in font units, so at 2048 units per em a coordinate of 1024
    // becomes 0.5.
    return QTransform::fromScale(1 / unitsPerEm(), 1 / unitsPerEm()).map(path);
}

double Typeface::advance(GlyphID glyph) const
{
    return hb_font_get_glyph_h_advance(font_.get(), glyph) / unitsPerEm();
}

std::optional<Typeface::TrueTypeSubset> Typeface::trueTypeSubset(const QList<GlyphID>& glyphs) const
{
    hb_face_t* face = hb_font_get_face(font_.get());
    const auto input = CreateSubsetInput(glyphs);
    if (!input || !HasStaticTrueTypeOutlines(face))
        return std::nullopt;
    const auto plan = Owned(hb_subset_plan_create_or_fail(face, input.get()), hb_subset_plan_destroy);
    // A failed plan passes on as a null face, so one test below covers both steps. The plan stays
    // alive because the glyph mapping belongs to it.
    const auto subsetFace =
        Owned(plan ? hb_subset_plan_execute_or_fail(plan.get()) : nullptr, hb_face_destroy);
    if (!subsetFace)
        return std::nullopt;

    const auto blob = Owned(hb_face_reference_blob(subsetFace.get()), hb_blob_destroy);
    TrueTypeSubset subset{QByteArray(hb_blob_get_data(blob.get(), nullptr), hb_blob_get_length(blob.get()))};
    const hb_map_t* mapping = hb_subset_plan_old_to_new_glyph_mapping(plan.get());
    for (const GlyphID glyph : glyphs) {
        // Glyphs that the plan does not contain get no entry. Numbers are packed: 36 and 40,
        // without components, become 1 and 2.
        if (hb_map_has(mapping, glyph))
            subset.newGlyphs[glyph] = static_cast<GlyphID>(hb_map_get(mapping, glyph));
    }
    return subset;
}

} // namespace corvane
