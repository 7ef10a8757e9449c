#include "paper/custom_stock_size_dialog.h"

#include "common/setting_map.h"
#include "drive/screen.h"
#include "support/plugin_fixture.h"

#include <QLocale>

namespace corvane {
namespace {

// The dialog remembers its units for the whole process, so every scenario begins by settling them.
class CustomStockSizeTest : public PlugInTest {
protected:
    ~CustomStockSizeTest() override { QLocale::setDefault(locale); }

    testing::AssertionResult edit(const QString& scenario)
    {
        return play(scenario, [this] { RunModalCustomStockSizeDialog(bundle, size.first, size.second); });
    }

    const QLocale locale;
    std::pair<int, int> size{kPrinterDefaultValue, kPrinterDefaultValue};
};

TEST_F(CustomStockSizeTest, OpensInTheUnitsItWasLeftInAndConvertsBetweenThem)
{
    ASSERT_TRUE(edit("choose KPDE 1010 Millimeters\ncancel"));
    EXPECT_EQ(size.first, kPrinterDefaultValue);

    EXPECT_TRUE(edit(R"(
        expect KPDE 1006 is 215.9
        expect KPDE 1004 is Millimeters
        type KPDE 1006 210
        choose KPDE 1010 Inches
        choose KPDE 1010 Inches
        expect KPDE 1006 is 8.27
        expect KPDE 1002 is 11.00
        expect KPDE 1008 is Inches
        expect beeps 0
        ok
    )"));
    EXPECT_EQ(size, std::pair(21006, 27940));

    EXPECT_TRUE(edit("expect KPDE 1006 is 8.27\nok"));
    EXPECT_EQ(size, std::pair(21006, 27940));
}

TEST_F(CustomStockSizeTest, DefaultsFollowTheLocale)
{
    EXPECT_TRUE(edit("choose KPDE 1010 Millimeters\npress Defaults\nexpect KPDE 1006 is 8.50\nok"));
    EXPECT_EQ(size, std::pair(21590, 27940));

    QLocale::setDefault(QLocale("de_DE"));
    EXPECT_TRUE(edit("press Defaults\nexpect KPDE 1006 is 210,0\nok"));
    EXPECT_EQ(size, std::pair(21000, 29700));
}

TEST_F(CustomStockSizeTest, KeepsToThePrintersLimits)
{
    EXPECT_TRUE(edit(R"(
        choose KPDE 1010 Inches
        type KPDE 1006 3.99
        type KPDE 1002 25
        ok
        expect alert "Invalid Paper Size Header"
        ok
        expect KPDE 1006 is 4.00
        expect KPDE 1002 is 19.19
        ok
    )"));
    EXPECT_EQ(size, std::pair(10160, 48743));

    size = {std::numeric_limits<int>::max(), -5};
    EXPECT_TRUE(edit("ok"));
    EXPECT_EQ(size, std::pair(33020, 15240));
}

TEST_F(CustomStockSizeTest, ThePreviewDrawsTheSheetToScale)
{
    QRect sheet;
    hooks["measure"] = [&] {
        const QImage preview = VisibleControl({"KPDE", 1000}).grab().toImage();
        for (int y = 0; y < preview.height(); ++y) {
            for (int x = 0; x < preview.width(); ++x) {
                if (preview.pixelColor(x, y) == Qt::black)
                    sheet |= QRect(x, y, 1, 1);
            }
        }
    };
    EXPECT_TRUE(edit("choose KPDE 1010 Inches\ntype KPDE 1006 9.6\ntype KPDE 1002 19.19\ncall measure"));
    EXPECT_EQ(sheet, QRect(30, 0, 60, 120));
}

} // namespace
} // namespace corvane
