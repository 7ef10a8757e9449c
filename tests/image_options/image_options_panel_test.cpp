#include "image_options/image_options_panel.h"

#include "common/keys.h"
#include "common/modal_dialog.h"
#include "image_options/image_options_context.h"
#include "image_options/image_pictures.h"
#include "model/image_settings.h"
#include "support/plugin_fixture.h"

namespace corvane {
namespace {

/// With a resolution and a screen that no menu lists.
const Dictionary kImported{
    {keys::FullColorOptions,
     Dictionary{{"FCLightness", 5}, {"FCTRC", "Press 2"}, {"GrayImagesProfile", "Dot gain"}}},
    {keys::Antialiasing, 1},
    {keys::Resolution, 4},
    {keys::HalftoneScreen, 22},
    {keys::InvertImageOptions, Dictionary{{"NegativeImage", 1}, {"MirrorImage", 1}}},
    {keys::ImageShiftOptionsJob, Dictionary{{"Option", 1},
                                            {"Inches", 1},
                                            {"FullPrecision", true},
                                            {"X1", 76},
                                            {"Y1", 0},
                                            {"X2", 0},
                                            {"Y2", -2540}}},
};

const Dictionary kUntouched{
    {keys::FullColorOptions, Dictionary()},
    {keys::Resolution, kPrinterDefaultValue},
    {keys::InvertImageOptions, Dictionary{{"NegativeImage", 0}, {"MirrorImage", 0}}},
};

class ImageOptionsPanelTest : public PlugInTest {
protected:
    ImageOptionsPanelTest()
    {
        const PanelInterface* interface = nullptr;
        GetImageOptionsPanelInterface(&interface);
        panel = interface->table;
        PanelDescription description;
        panel->Prolog(&context, &description);
        ticket() = Ticket(kImported);
        panel->Initialize(context, &pane, &session);
    }

    ~ImageOptionsPanelTest() override { panel->Terminate(context, noErr); }

    OSStatus reload(const Dictionary& items)
    {
        ticket() = Ticket(items);
        return panel->Sync(context, &session, true);
    }

    Dictionary written()
    {
        EXPECT_EQ(panel->Sync(context, &session, false), noErr);
        return ticket().items();
    }

    /// Any window will do to hold the pane.
    NibWindow window{bundle, "Utilities", "CustomValue"};
    Control pane = Control::createUserPane(window, {0, 0, 528, 446});
    const PanelInterfaceTable* panel = nullptr;
    void* context = nullptr;
};

TEST_F(ImageOptionsPanelTest, WritesBackWhatItReadWhetherOpenedOrNot)
{
    ticket() = {};
    EXPECT_EQ(written(), kImported);
    EXPECT_EQ(ticket().creatorOf(keys::Resolution), "K");

    for (int showing = 0; showing < 2; ++showing) {
        ASSERT_EQ(panel->Open(context), noErr);
        reload(written());
        EXPECT_EQ(written(), kImported);
        EXPECT_EQ((pane[{"KPDE", 1502}].text()), "As in the Job Ticket");
        panel->Close(context);
    }
}

TEST_F(ImageOptionsPanelTest, AReloadLeavesNothingBehind)
{
    panel->Open(context);
    EXPECT_EQ(reload({{keys::FullColorOptions, Dictionary()}}), kKeyNotFoundErr);
    EXPECT_FALSE((pane[{"KPDE", 2103}].isChecked()));
    EXPECT_EQ((pane[{"KPDE", 1002}].text()), "Printer Default");
    EXPECT_EQ(written(), kUntouched);

    EXPECT_EQ(reload(kImported), noErr);
    EXPECT_TRUE((pane[{"KPDE", 2103}].isChecked()));
    EXPECT_EQ(written(), kImported);
}

TEST_F(ImageOptionsPanelTest, ItemsOfTheWrongTypeCountAsAbsent)
{
    Dictionary items;
    for (const auto& [key, value] : kImported)
        items.set(key, "1");
    panel->Open(context);
    reload(items);
    EXPECT_EQ(written(), kUntouched);
}

TEST(ImageOptionsContext, TheShiftLearnsTheJobsPaperAndPlex)
{
    Ticket ticket({{keys::JobLevelStock, Dictionary{{"Size", 5}}}, {keys::FinishingDuplex, 3}});
    EXPECT_EQ(ReadImageOptions(ticket).imageShift,
              (IS_Options{.paperSize = kStockSizeA3, .plex = kDuplexShort}));
}

TEST_F(ImageOptionsPanelTest, PicturesFollowTheSettings)
{
    const std::pair<QString, QString> cases[] = {
        {ResolutionPicture(1), "Resolution_600"},
        {ResolutionPicture(3), "Resolution_1200"},
        {ResolutionPicture(7), "Resolution_1800"},
        {ResolutionPicture(kPrinterDefaultValue), "AntiAliasing_PrnDef"},
        {HalftonePicture(51), "Halftone"},
        {HalftonePicture(kHalftone200Line), "Halftone_Line"},
        {HalftonePicture(kHalftoneStochastic), "Halftone_Stochastic"},
        {HalftonePicture(52), "Halftone_PrnDef"},
        {AntialiasingPicture(1), "AntiAliasing_Off"},
        {AntialiasingPicture(2), "AntiAliasing_On"},
        {InvertImagePicture({.mirrorImage = true}), "InvertImage_Mirror"},
        {InvertImagePicture({.negativeImage = true, .mirrorImage = true}), "InvertImage_Off"},
    };
    for (const auto& [picture, name] : cases) {
        EXPECT_EQ(picture, "ImageOptions_" + name + ".gif");
        EXPECT_FALSE(ImageImportManager::componentForFilename(picture).isNull()) << qPrintable(picture);
    }
    EXPECT_EQ(AntialiasingPicture(3), "");
}

} // namespace
} // namespace corvane
