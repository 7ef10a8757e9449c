#include "model/full_color_options.h"
#include "model/image_shift.h"
#include "model/invert_image.h"

#include "support/test_support.h"

namespace corvane {
namespace {

IS_Options ShiftFrom(const Dictionary& ticket)
{
    IS_Options options;
    ImageShiftSetOptionsFromTicket(options, ticket);
    return options;
}

TEST(ImageShift, EveryShiftSurvivesTheTicket)
{
    for (const bool inches : {true, false}) {
        for (int shift = -4880; shift <= 4880; ++shift) {
            const IS_Options options{.option = kShiftIndependent,
                                     .inches = inches,
                                     .X1 = shift,
                                     .X2 = -shift,
                                     .Y1 = shift / 2,
                                     .Y2 = 7};
            const Dictionary ticket = *ImageShiftCreateTicketFromOptions(options);
            ASSERT_EQ(ShiftFrom(ticket), options) << shift;

            // An import brings the lengths without their unit.
            Dictionary imported = ticket;
            imported.remove("Inches");
            ASSERT_EQ(ImageShiftCreateTicketFromOptions(ShiftFrom(imported)), ticket) << shift;
        }
    }
}

TEST(ImageShift, IsStoredInHundredthsOfAMillimetre)
{
    constexpr int most = std::numeric_limits<int>::max();
    EXPECT_EQ(ImageShiftCreateTicketFromOptions(
                  {.option = kShiftMirrorX, .X1 = 3, .X2 = -2, .Y1 = 100, .Y2 = most}),
              Dictionary({{"Option", 3},
                          {"Inches", 1},
                          {"FullPrecision", true},
                          {"X1", 76},
                          {"X2", -51},
                          {"Y1", 2540},
                          {"Y2", most}}));
    EXPECT_FALSE(ImageShiftCreateTicketFromOptions({.X1 = 3}));

    EXPECT_EQ(ShiftFrom({{"X1", 2540}, {"FullPrecision", true}}).X1, 100);
    EXPECT_EQ(ShiftFrom({{"X1", 2540}}).X1, 2540);
    EXPECT_EQ(ShiftFrom({{"X1", -1259}, {"Inches", 0}, {"FullPrecision", true}}).X1, -125);
}

TEST(ImageShift, AnEmptyDictionaryResetsAllButPaperAndPlex)
{
    IS_Options options{kStockSizeA4, kDuplexLong, kShiftTandemX, false, 1, 2, 3, 4};
    ImageShiftSetOptionsFromTicket(options, {});
    EXPECT_EQ(options, IS_Options({kStockSizeA4, kDuplexLong}));
}

TEST(InvertImage, FlagsAreNumbers)
{
    II_Options options{.negativeImage = true};
    InvertImageSetOptionsFromTicket(options, {{"MirrorImage", 7}});
    EXPECT_EQ(InvertImageCreateTicketFromOptions(options),
              Dictionary({{"NegativeImage", 0}, {"MirrorImage", 1}}));
}

const Dictionary kEveryColorOption{
    {"FCLightness", 10},
    {"FCContrast", -20},
    {"FCSaturation", 30},
    {"FCColorCast", Dictionary{{"FCCyanRed", 1}, {"FCMagentaGreen", 2}, {"FCYellowBlue", 3}}},
    {"FCTrapping", 1},
    {"FCTrappingFastDirection", 4},
    {"FCTrappingSlowDirection", 5},
    {"FCBlackOverprint", 2},
    {"FCTRC", "Warm"},
    {"RGBImagesProfile", "Camera"},
    {"RGBTextAndGraphicsProfile", 4},
    {"CMYKImagesProfile", "Press"},
    {"CMYKTextAndGraphicsProfile", 14},
    {"GrayImagesProfile", "Dot 20"},
    {"GrayTextAndGraphicsProfile", "Dot 30"},
    {"DestinationProfile", "Proof"},
    {"ImageRendering", 4},
    {"TextRendering", 5},
    {"GraphicRendering", 6},
};

TEST(FullColorOptions, KeepsEveryFieldThroughItsDictionary)
{
    EXPECT_EQ(FullColorOptions().asTicket(), Dictionary());

    const FullColorOptions options(kEveryColorOption);
    EXPECT_EQ(options.asTicket(), kEveryColorOption);
    EXPECT_EQ(options.colorCast(), ColorCast({1, 2, 3}));
    EXPECT_EQ(options.trappingAdjustment(), TrappingAdjustment({.widthPixels = 5, .heightPixels = 4}));
    EXPECT_EQ(options.rgbImagesProfile(), ColorProfile({5, "Camera"}));
    EXPECT_EQ(options.cmykImagesProfile(), ColorProfile({3, "Press"}));
    EXPECT_EQ(options.destinationProfile(), ColorProfile({2, "Proof"}));
}

TEST(FullColorOptions, ReadingMergesAllButTheTrapping)
{
    FullColorOptions options(kEveryColorOption);
    options.fromTicket({{"FCColorCast", Dictionary{{"FCCyanRed", 9}}},
                        {"FCTrappingFastDirection", 8},
                        {"CMYKImagesProfile", 2},
                        {"RGBImagesProfile", QString(256, 'x')},
                        {"GrayImagesProfile", 1}});
    EXPECT_EQ(options.lightness(), 10);
    EXPECT_EQ(options.colorCast(), ColorCast({9, 2, 3}));
    EXPECT_EQ(options.trapping(), kPrinterDefaultValue);
    EXPECT_EQ(options.trappingAdjustment(), TrappingAdjustment());
    EXPECT_EQ(options.cmykImagesProfile(), ColorProfile({2}));
    EXPECT_EQ(options.rgbImagesProfile().name, "Camera");
    EXPECT_EQ(options.grayImagesProfile(), "Dot 20");
}

TEST(FullColorOptions, LeavesOutWhatIsIncompleteOrSwitchedOff)
{
    FullColorOptions options({{"DestinationProfile", kDestinationProfileCustom}});
    EXPECT_EQ(options.setColorCast({10, kPrinterDefaultValue, -5}), noErr);
    options.setTrapping(kTrappingOff);
    EXPECT_EQ(options.setTrappingAdjustment({0, 20}), noErr);
    EXPECT_EQ(options.setRGBImagesProfile({kRGBProfileSRGB, "ignored"}), noErr);
    EXPECT_EQ(options.asTicket(), Dictionary({{"FCTrapping", 2}, {"RGBImagesProfile", 4}}));
}

TEST(FullColorOptions, ARefusedValueChangesNothing)
{
    FullColorOptions options(kEveryColorOption);
    const QString tooLong(256, 'x');
    const OSStatus statuses[] = {
        options.setLightness(101),
        options.setContrast(-101),
        options.setSaturation(101),
        options.setColorCast({0, 0, 101}),
        options.setTrappingAdjustment({21, 0}),
        options.setTrappingAdjustment({0, -1}),
        options.setRGBTextAndGraphicsProfile({kRGBProfileCustom}),
        options.setCMYKImagesProfile({kCMYKProfileCustom, tooLong}),
        options.setGrayImagesProfile(tooLong),
        options.setGrayTextAndGraphicsProfile(tooLong),
    };
    EXPECT_THAT(statuses, testing::Each(paramErr));
    EXPECT_EQ(options.asTicket(), kEveryColorOption);

    EXPECT_EQ(options.setLightness(kPrinterDefaultValue), noErr);
    EXPECT_EQ(options.setGrayImagesProfile(std::nullopt), noErr);
    EXPECT_EQ(options.asTicket().size(), kEveryColorOption.size() - 2);
}

} // namespace
} // namespace corvane
