/*
 * Plays one scripted dialog holding a combo box, a percent spin control and a colour swatch, then
 * compares what the three controls hold once it has closed.
 */
#include "common/modal_dialog.h"
#include "common/preferences.h"
#include "common/sample_window.h"
#include "controls/color_swatch.h"
#include "controls/k_combo_box.h"
#include "controls/spin_control.h"
#include "support/plugin_fixture.h"

namespace corvane {
namespace {

using ControlsOnScreenTest = PlugInTest;

TEST_F(ControlsOnScreenTest, AllThreeWorkInAModalDialog)
{
    // Puts into the history the row that the scenario's first step chooses.
    WriteUserPreference(kInputHistoryFile, "names", Array{"Earlier"}, "Kept Typed Input"_key);
    ModalDialog dialog(SampleBundle(), "Sample", "Sample");
    const KComboBox box(dialog[{"Test", 2}], {.historyKey = "names"});
    SpinControl spin(dialog[{"Test", 5}], 0, 100);
    spin.setMode(SpinControl::Mode::Percent);
    const Control swatch = HIColorSwatchCreate(dialog, {232, 160, 44, 24}, {});
    swatch.setID({"Test", 20});

    EXPECT_TRUE(play(R"(
        choose Test 2 Earlier
        click Test 20
        color "#FF0000"
        type Test 4 007
        key Tab
        expect Test 4 is 7%
        type Test 4 150
        ok)",
                     [&] { dialog.run(); }));
    EXPECT_EQ(box.copyValue(), "Earlier");
    // The 8-bit FF of the typed colour becomes 0xFFFF, as RGBColor has 16 bits per component.
    EXPECT_EQ(HIColorSwatchGetColor(swatch), (RGBColor{0xFFFF, 0, 0}));
    // The typed 150 is above the maximum of 100, so the value is limited while the entry still
    // counts as invalid.
    EXPECT_EQ(spin.value(), 100);
    EXPECT_FALSE(spin.isInputValid());
}

} // namespace
} // namespace corvane
