// Finishing: a portrait set or a Z-folded sheet, the staples, holes and bindings laid over it, and offsets.
#include "shapes.h"

namespace corvane::pictures {
namespace {

// Every base has its binding edges here, so that any overlay fits any base.
constexpr QRectF kSet{10, 4, 44, 54};

// Staples lie nearer the edge than holes, so that both can share one.
constexpr qreal kStapleInset = 3.5, kHoleInset = 8.5, kCornerInset = 5.5;

// File names give a position twice: in portrait, then in landscape. The pictures show portrait.
struct Edge {
    const char* name;
    QPointF middle;
    qreal degrees; // Turns the top edge into this one.
    qreal length;
};

constexpr Edge kLeft{"LT", {kSet.left(), kSet.center().y()}, -90, kSet.height()};
constexpr Edge kTop{"TR", {kSet.center().x(), kSet.top()}, 0, kSet.width()};
constexpr Edge kBottom{"BL", {kSet.center().x(), kSet.bottom()}, 180, kSet.width()};
constexpr Edge kRight{"RB", {kSet.right(), kSet.center().y()}, 90, kSet.height()};

struct Corner {
    const char* name;
    QPointF point;
    QPointF inwards;
};

constexpr Corner kTopLeft{"TLTR", kSet.topLeft(), {1, 1}};
constexpr Corner kCorners[] = {kTopLeft,
                               {"BLTL", kSet.bottomLeft(), {1, -1}},
                               {"TRBR", kSet.topRight(), {-1, 1}},
                               {"BRBL", kSet.bottomRight(), {-1, -1}}};

// Draws `count` marks centred on an edge. A mark gets its place along the edge; y points into the sheet.
Drawing along(const Edge& edge, int count, qreal pitch, void (*mark)(Canvas&, qreal))
{
    return [=](Canvas& canvas) {
        canvas.placed(edge.middle, 1, edge.degrees, [&] {
            for (int index = 0; index < count; ++index)
                mark(canvas, (index - (count - 1) / 2.0) * pitch);
        });
    };
}

Drawing staples(const Edge& edge, int count)
{
    return along(edge, count, count > 2 ? 12 : edge.length / 2 - 1, [](Canvas& canvas, qreal x) {
        staple(canvas, {x, kStapleInset}, 0, 9);
    });
}

Drawing holes(const Edge& edge, int count)
{
    // The outer holes stay clear of a staple in the corner.
    const qreal pitch = count == 2 ? 14 : (edge.length - 22) / (count - 1);
    return along(edge, count, pitch, [](Canvas& canvas, qreal x) { hole(canvas, {x, kHoleInset}); });
}

Drawing coil(const Edge& edge)
{
    return along(edge, 10, 5, [](Canvas& canvas, qreal x) { hole(canvas, {x, 4.5}, 1.5); });
}

Drawing tape(const Edge& edge)
{
    return [edge](Canvas& canvas) {
        canvas.placed(edge.middle, 1, edge.degrees, [&] {
            canvas.box({-edge.length / 2, -1, edge.length, 7}, kOrange);
        });
    };
}

Drawing cornerStaple(const Corner& corner)
{
    return [corner](Canvas& canvas) {
        staple(canvas, corner.point + corner.inwards * kCornerInset,
               -45 * corner.inwards.x() * corner.inwards.y(), 10);
    };
}

void set(Canvas& canvas)
{
    stack(canvas, kSet, 2, {2, 2});
    canvas.box({23, 18, 11, 3}, kBlue);
    textLines(canvas, {23, 25, 18, 20});
}

Drawing onSet(Drawing overlay)
{
    return [draw = std::move(overlay)](Canvas& canvas) {
        set(canvas);
        draw(canvas);
    };
}

// The folds lie on the side away from the binding.
void zFoldBoundLeft(Canvas& canvas)
{
    sheet(canvas, kSet);
    canvas.polygon({{53.5, 4.5}, {31.5, 9.5}, {31.5, 61}, {53.5, 57.5}}, kFaint, kOutline);
    canvas.polygon({{31.5, 9.5}, {61.5, 12.5}, {61.5, 63.5}, {31.5, 61}}, kWhite, kOutline);
    canvas.transformed({1, 0.1, 0, 1, 37, 19}, [&] {
        // Without the short last line, which would betray the mirroring.
        canvas.clipped({0, -1, 19, 35}, [&] { textLines(canvas, {0, 0, 19, 38}); });
    });
    canvas.line({{31.5, 4.5}, {53.5, 4.5}, {31.5, 9.5}, {61.5, 12.5}}, kOrange, 1.5);
}

// Shown without staples or holes, the sheet needs another sign of its binding edge.
void zFoldMarkedLeft(Canvas& canvas)
{
    zFoldBoundLeft(canvas);
    canvas.box({kSet.topLeft(), QSizeF(4, kSet.height())}, kInk);
}

void customFinishing(Canvas& canvas)
{
    set(canvas);
    badge(canvas, pencilGlyph, kOrange);
}

void slipSheets(Canvas& canvas)
{
    const QRectF front(5, 20, 31, 40);
    for (int depth = 4; depth > 0; --depth)
        sheet(canvas, front.translated(QPointF(6, -4) * depth), depth % 2 ? kAmber : kWhite);
    page(canvas, front);
}

// The pile in the tray, seen from its side: two sets, white and blue, of two subsets each.
Drawing pile(int setShift, int subsetShift)
{
    return [=](Canvas& canvas) {
        constexpr int kWidth = 36;
        const int left = (kOrdinarySize.width() - kWidth - setShift - subsetShift) / 2;
        for (int subset = 0; subset < 4; ++subset) {
            const int copy = subset / 2;
            const QRectF lowest(left + copy * setShift + subset % 2 * subsetShift, 48 - 9 * subset, kWidth,
                                4);
            stack(canvas, lowest, 3, {0, -3}, copy == 0 ? kWhite : kPaleBlue);
        }
        canvas.line({{3, 47}, {3, 54}, {61, 54}, {61, 47}}, kInk, 2);
    };
}

} // namespace

Pictures finishingPictures()
{
    const Drawing zFoldBoundRight = mirrored(zFoldBoundLeft);
    Pictures pictures{
        {"ProductionFinishing_Normal.gif", set},
        {"ProductionFinishing_Custom.gif", customFinishing},
        {"ProductionFinishing_Slip_Sheets.gif", slipSheets},
        {"ProductionFinishing_ZFold_Half_Left.gif", zFoldMarkedLeft},
        {"ProductionFinishing_ZFold_Half_Right.gif", mirrored(zFoldMarkedLeft)},
        // These two are crossed on purpose: the panel shows "RightBind" for a job bound on the left.
        {"ProductionFinishing_ZFold_HalfSheet-RightBind.gif", zFoldBoundLeft},
        {"ProductionFinishing_ZFold_HalfSheet-LeftBind.gif", zFoldBoundRight},
        {"image.gif", set}, // The base of the coil punch dialog.

        {"OfficeFinishing_None.gif", set},
        {"OfficeFinishing_1St.gif", onSet(cornerStaple(kTopLeft))},
        {"OfficeFinishing_2St.gif", onSet(staples(kLeft, 2))},
        {"OfficeFinishing_4St.gif", onSet(staples(kLeft, 4))},
        {"OfficeFinishing_2Hp.gif", onSet(holes(kLeft, 2))},
        {"OfficeFinishing_3Hp.gif", onSet(holes(kLeft, 3))},
        {"OfficeFinishing_4Hp.gif", onSet(holes(kLeft, 4))},

        {"OffsetSubset_NoOffset.gif", pile(0, 0)},
        {"OffsetSubset_OffsetSets.gif", pile(12, 0)},
        {"OffsetSubset_OffsetSubset.gif", pile(0, 6)},
        {"OffsetSubset_OffsetBoth.gif", pile(12, 5)},
    };

    const auto addOverlay = [&](const QString& name, const Drawing& draw) {
        pictures.push_back({name + ".gif", draw, kOrdinarySize, Backdrop::WhitePaper});
    };
    const auto addMimic = [&](const QString& name, const Drawing& draw, Backdrop backdrop) {
        pictures.push_back({"ProductionFinishing_MultiFin_Mimic_" + name + ".gif", enlarged(draw, 2),
                            kOrdinarySize * 2, backdrop});
    };
    const auto addOverlayAndMimic = [&](const QString& name, const Drawing& draw) {
        addOverlay("ProductionFinishing_" + name, draw);
        addMimic(name, draw, Backdrop::WhitePaper);
    };

    addMimic("Paper", set, Backdrop::Window);
    addMimic("ZFoldHalfSheet-LeftBind", zFoldBoundLeft, Backdrop::Window);
    addMimic("ZFoldHalfSheet-RightBind", zFoldBoundRight, Backdrop::Window);
    for (const Corner& corner : kCorners)
        addOverlayAndMimic(QString("1St_") + corner.name, cornerStaple(corner));
    for (const Edge& edge : {kLeft, kTop, kBottom, kRight}) {
        addOverlayAndMimic(QString("2St_") + edge.name, staples(edge, 2));
        addOverlayAndMimic(QString("CtSt_") + edge.name, staples(edge, 1));
        for (int count : {2, 3, 4})
            addOverlayAndMimic(QString::number(count) + "Hp_" + edge.name, holes(edge, count));
    }
    for (const Edge& edge : {kLeft, kRight}) {
        addOverlay(QString("ProductionFinishing_Bnd_") + edge.name, tape(edge));
        addOverlay(QString("CoilPunch_") + edge.name, coil(edge));
    }
    return pictures;
}

} // namespace corvane::pictures
