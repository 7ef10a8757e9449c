/*
 * Runs the picture tool into a new folder before each test and measures what it drew. marksOf
 * splits a picture into groups of touching pixels, and the tests judge the number, size and place
 * of these groups, or compare the files' sizes and bytes. No stored picture serves as a model, so
 * a drawing may change as long as these properties hold.
 */
#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace corvane::pictures {
namespace {

bool IsOpaque(QRgb pixel)
{
    // A half transparent pixel counts too; only alpha 0 does not.
    return qAlpha(pixel) != 0;
}

bool IsDark(QRgb pixel)
{
    // The alpha is asked as well because a fully transparent pixel may have gray 0, which would
    // pass for black.
    return qAlpha(pixel) != 0 && qGray(pixel) < 128;
}

// The bounds of each group of touching pixels that are not transparent, or that `counts`.
QList<QRect> marksOf(QImage image, bool (*counts)(QRgb) = IsOpaque)
{
    // The fill uses up this copy of the picture. It needs a format with alpha, so that visited
    // pixels can be made transparent, and without a palette, where setPixel would take an index
    // instead of a colour.
    image.convertTo(QImage::Format_ARGB32);
    QList<QRect> marks;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QRect bounds;
            // Neighbours go onto the list unchecked; points outside the picture or already visited
            // are dropped when they are taken off. Pixels touch only by their sides here, so two
            // that meet at a corner are separate marks.
            for (QList<QPoint> open{{x, y}}; !open.isEmpty();) {
                const QPoint point = open.takeLast();
                if (!image.valid(point) || !counts(image.pixel(point)))
                    continue;
                // The pixel is now fully transparent and must no longer count. A `counts` that
                // accepted such pixels would keep the fill going forever.
                image.setPixel(point, 0);
                bounds |= QRect(point, point);
                for (QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                    open.append(point + step);
            }
            // The rectangle is still invalid when the pixel at the start did not count.
            if (bounds.isValid())
                marks.append(bounds);
        }
    }
    return marks;
}

class DrawPictures : public testing::Test {
protected:
    void SetUp() override
    {
        QProcess tool;
        // No platform plug-in has this name, so a tool that tried to start one would fail: the
        // pictures must be drawn without any display.
        tool.setEnvironment(QProcess::systemEnvironment() << "QT_QPA_PLATFORM=none-such");
        tool.start(DRAW_PICTURES, {"panteo", folder.path()});
        // A fatal failure in SetUp also keeps the test's body from running on missing pictures.
        ASSERT_TRUE(tool.waitForFinished(-1));
        ASSERT_EQ(tool.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    }

    QImage finishing(const QString& name) const
    {
        // A file that is missing or cannot be read gives a null image, in which marksOf finds
        // nothing.
        return QImage(folder.filePath("ProductionFinishing_" + name + ".gif"));
    }

    QTemporaryDir temporary;
    // Declared after `temporary`, from which it takes its path. None of the three nested folders
    // exists, so the tool has to make them.
    QDir folder{temporary.filePath("not/made/yet")};
};

TEST_F(DrawPictures, TheStochasticScreenSpreadsItsDotsWithoutAGridAndTheSameInEveryBuild)
{
    // How many of the dots that stand alone share their column with another: on a grid most do.
    const auto sharingAColumn = [](const QImage& image) {
        constexpr int kLargestDot = 12;
        std::multiset<int> columns;
        for (const QRect& dot : marksOf(image, IsDark)) {
            // Dots that have run together form larger marks, whose centres say nothing about a
            // grid.
            if (dot.width() <= kLargestDot && dot.height() <= kLargestDot)
                columns.insert(dot.center().x());
        }
        const auto shared = std::ranges::count_if(columns, [&](int x) { return columns.count(x) > 1; });
        // Centres in columns 4, 4, 9 and 15 give 2 of 4, or 0.5. Without any dot this is 0/0, a
        // NaN, which fails both comparisons below.
        return double(shared) / double(columns.size());
    };
    // How many dark pixels lie in the left or the right half.
    const auto darkIn = [](QImage image, bool left) {
        image.convertTo(QImage::Format_ARGB32);
        int dark = 0;
        // The right half is read from the outer edge inwards. With an odd width, the middle column
        // belongs to neither half.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width() / 2; ++x)
                dark += IsDark(image.pixel(left ? x : image.width() - 1 - x, y));
        }
        return dark;
    };
    const QImage regular(folder.filePath("ImageOptions_Halftone@2x.gif"));
    const QImage stochastic(folder.filePath("ImageOptions_Halftone_Stochastic@2x.gif"));
    EXPECT_GT(sharingAColumn(regular), 0.8);
    EXPECT_LT(sharingAColumn(stochastic), 0.5);
    const QImage lines(folder.filePath("ImageOptions_Halftone_Line@2x.gif"));
    // The left half must be clearly darker: with 100 dark pixels on the right, it needs more than
    // 150.
    for (const QImage& screen : {regular, lines, stochastic})
        EXPECT_GT(darkIn(screen, true), darkIn(screen, false) * 3 / 2);

    QTemporaryDir again;
    QProcess tool;
    tool.start(DRAW_PICTURES, {"panteo", again.path()});
    ASSERT_TRUE(tool.waitForFinished(-1));
    for (const QString name :
         {"ImageOptions_Halftone_Stochastic.gif", "ImageOptions_Halftone_Stochastic@2x.gif"}) {
        QFile first(folder.filePath(name)), second(QDir(again.path()).filePath(name));
        ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
        // Comparing bytes shows a pattern that depends on the clock or on another value that
        // changes from run to run.
        EXPECT_EQ(first.readAll(), second.readAll()) << name.toStdString();
    }
}

TEST_F(DrawPictures, EveryFileHasTheFormatOfItsNameAndADoubleDensityForm)
{
    const QFileInfoList files = folder.entryInfoList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo& file : files) {
        SCOPED_TRACE(file.fileName().toStdString());
        const QByteArray format = file.suffix().toLatin1();
        QImageReader reader(file.filePath(), format);
        // With detection on, the reader would go by the contents and accept a file whose suffix
        // names another format.
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull());
        if (file.baseName().endsWith("@2x"))
            continue;
        const QImage doubled = format == "icns" && reader.jumpToImage(1)
                                   ? reader.read()
                                   : QImage(folder.filePath(file.baseName() + "@2x." + format));
        EXPECT_EQ(doubled.size(), image.size() * 2);
    }
}

TEST_F(DrawPictures, OverlaysPutTheRightNumberOfMarksOnTheRightPartOfTheSheet)
{
    // Where the marks lie: -1 is left or top, 1 is right or bottom, 0 is spread evenly.
    using Places = std::vector<std::pair<QString, QPoint>>;
    const Places corners{{"TLTR", {-1, -1}}, {"BLTL", {-1, 1}}, {"TRBR", {1, -1}}, {"BRBL", {1, 1}}};
    const Places edges{{"LT", {-1, 0}}, {"TR", {0, -1}}, {"BL", {0, 1}}, {"RB", {1, 0}}};
    const std::tuple<QString, int, Places> families[] = {{"1St_", 1, corners}, {"2St_", 2, edges},
                                                         {"CtSt_", 1, edges},  {"2Hp_", 2, edges},
                                                         {"3Hp_", 3, edges},   {"4Hp_", 4, edges}};
    const std::pair<QString, QString> bases[] = {{"", "Normal"}, {"MultiFin_Mimic_", "Paper"}};

    // Two bases with six families of four places make 48 overlays, each held against the base of
    // its own series.
    for (const auto& [prefix, baseName] : bases) {
        const QImage base = finishing(prefix + baseName);
        const QRect sheet = marksOf(base).value(0);
        const int near = sheet.width() / 5;
        // For a sheet 50 wide, `near` is 10: an offset of -20 gives -1, 7 gives 0 and 11 gives 1.
        // The width sets the tolerance for both directions.
        const auto side = [near](int offset) { return (offset > near) - (offset < -near); };
        for (const auto& [family, count, places] : families) {
            for (const auto& [place, direction] : places) {
                SCOPED_TRACE((prefix + family + place).toStdString());
                const QImage overlay = finishing(prefix + family + place);
                // Places are compared between two pictures, which makes sense only when both have
                // the same size.
                EXPECT_EQ(overlay.size(), base.size());
                const QList<QRect> marks = marksOf(overlay);
                EXPECT_EQ(marks.size(), count);
                QRect all;
                for (const QRect& mark : marks)
                    all |= mark;
                EXPECT_TRUE(sheet.contains(all));
                // The marks are judged together: two staples along the left edge have their common
                // centre halfway down, hence {-1, 0}.
                const QPoint offset = all.center() - sheet.center();
                EXPECT_EQ(QPoint(side(offset.x()), side(offset.y())), direction);
            }
        }
    }
}

TEST_F(DrawPictures, AZFoldSticksOutAwayFromTheBindingForWhichItIsShown)
{
    // `true` asks for a mark whose centre lies right of the middle. The names alone do not tell:
    // LeftBind goes with false in the plain series and with true in the MultiFin_Mimic_ series.
    const std::pair<QString, bool> cases[] = {{"ZFold_Half_Left", true},
                                              {"ZFold_Half_Right", false},
                                              {"ZFold_HalfSheet-RightBind", true},
                                              {"ZFold_HalfSheet-LeftBind", false},
                                              {"MultiFin_Mimic_ZFoldHalfSheet-LeftBind", true},
                                              {"MultiFin_Mimic_ZFoldHalfSheet-RightBind", false}};
    for (const auto& [name, boundLeft] : cases) {
        const QImage image = finishing(name);
        const QList<QRect> marks = marksOf(image);
        ASSERT_EQ(marks.size(), 1) << name.toStdString();
        EXPECT_EQ(marks[0].center().x() > image.width() / 2, boundLeft) << name.toStdString();
    }
}

TEST_F(DrawPictures, FoldPicturesFitTheFoldDialogsLowRows)
{
    // The rectangle spans columns 0 to 63 and rows 6 to 57; a mark may touch its edges.
    const QRect row(0, 6, 64, 52);
    for (const char* name : {"BiFold_Inside", "BiFold_Outside", "Bklt_Fold_Layout", "CTri-Fold_Inside",
                             "CTri-Fold_Outside", "ZFold_Inside", "ZFold_Outside"}) {
        const QList<QRect> marks = marksOf(finishing(name));
        ASSERT_EQ(marks.size(), 1) << name;
        EXPECT_TRUE(row.contains(marks[0])) << name;
    }
}

} // namespace
} // namespace corvane::pictures
