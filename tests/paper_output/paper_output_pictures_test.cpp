/*
 * Checks which pictures represent the paper output settings and that the named files exist in the
 * plug-in's bundle. Finishing yields a list of layers that starts with the sheet and adds staples
 * and holes, while the other choosers turn one number into one file name. Both tests look names up
 * through the same helper.
 */
#include "paper_output/paper_output_pictures.h"

#include "common/output_pictures.h"
#include "support/plugin_fixture.h"

namespace corvane {
namespace {

using PaperOutputPictures = PlugInTest;

bool InBundle(const QString& picture)
{
    return !ImageImportManager::componentForFilename(picture).isNull();
}

TEST_F(PaperOutputPictures, FinishingIsLayeredFromTheSheetUp)
{
    // Fields that don't belong to the kind add no layer: kind 51 ignores the punch position and 52
    // the staple. If both staple positions are set, kinds 9 and 49 use the second. Kind 49 puts
    // staples before holes, kind 50 holes before staples. Under kind 50, positions 13 and 35 are
    // drawn on fold 39, but 11 and 33 add nothing to fold 38. Hole code 4 gives three holes, and
    // under kind 49 an unset code gives four.
    const std::pair<FinishingSettings, const char*> cases[] = {
        {{.finishingKind = 0}, "OutputColor_PrnDef"},
        {{.finishingKind = 0, .bookletLayout = 1}, "Bklt_Layout"},
        {{.finishingKind = 1}, "Normal"},
        {{.finishingKind = 2}, "Slip_Sheets"},
        {{.finishingKind = 3}, "Bklt_Fold"},
        {{.finishingKind = 4, .staple1Position = 6, .staple2Position = 10}, "Normal 1St_BLTL"},
        {{.finishingKind = 9, .staple1Position = 6, .staple2Position = 12}, "Normal 2St_BL"},
        {{.finishingKind = 25, .centerStaplePosition = 27}, "Normal CtSt_TR"},
        {{.finishingKind = 30, .holePunchPosition = 33, .holePunchCount = 4}, "Normal 3Hp_TR"},
        {{.finishingKind = 30, .holePunchPosition = 31}, "Normal"},
        {{.finishingKind = 36, .zFoldValue = 38}, "ZFold_Half_Left"},
        {{.finishingKind = 18, .foldValue = 19}, "C_Fold"},
        {{.finishingKind = 40, .foldValue = 46}, "CTri-Fold_Outside"},
        {{.finishingKind = 24, .foldValue = 53}, "BKlt_Fold&Stple"},
        {{.finishingKind = 24, .foldValue = 53, .bookletLayout = 1}, "Bklt_Fold&Stpl_Layout"},
        {{.finishingKind = 49, .staple1Position = 5, .staple2Position = 11, .holePunchPosition = 33},
         "Normal 2St_TR 4Hp_TR"},
        {{.finishingKind = 50, .staple2Position = 13, .holePunchPosition = 35, .zFoldValue = 39},
         "ZFold_HalfSheet-LeftBind 4Hp_RB 2St_RB"},
        {{.finishingKind = 50, .staple2Position = 11, .holePunchPosition = 33, .zFoldValue = 38},
         "ZFold_HalfSheet-RightBind"},
        {{.finishingKind = 51, .staple1Position = 5, .holePunchPosition = 32, .zFoldValue = 38},
         "ZFold_HalfSheet-RightBind 1St_TLTR"},
        {{.finishingKind = 52, .staple1Position = 5, .holePunchPosition = 32, .zFoldValue = 38},
         "ZFold_HalfSheet-RightBind 4Hp_LT"},
        {{.finishingKind = 777}, ""},
    };
    for (const auto& [finishing, expected] : cases) {
        const QStringList layers = FinishingPictures(finishing);
        // The common prefix and the extension are stripped from each layer to keep the table
        // short.
        EXPECT_EQ(layers.join(' ').remove("ProductionFinishing_").remove(".gif"), expected);
        // An unknown kind has no layers, and all_of is true for an empty list, so that case passes
        // here.
        EXPECT_TRUE(std::ranges::all_of(layers, InBundle)) << expected;
    }
}

TEST_F(PaperOutputPictures, EveryOtherPictureIsInTheBundle)
{
    for (const auto choose : {JobTypePicture, JobFormatPicture, DuplexPicture, JobColorPicture,
                              OfficeStaplePicture, OfficeHolePunchPicture}) {
        // Two settings must give different pictures, so a chooser that returned nothing for
        // everything would fail.
        EXPECT_NE(choose(1), choose(5));
        // Starts at -1 to include a value below the valid codes. A chooser may answer with an
        // empty name, but a name it does give must exist.
        for (int value = -1; value <= kFourStaples; ++value)
            EXPECT_TRUE(choose(value).isEmpty() || InBundle(choose(value))) << qPrintable(choose(value));
    }
    EXPECT_EQ(JobColorPicture(kPrinterDefaultValue), "OutputColor_PrnDef.gif");
}

} // namespace
} // namespace corvane
