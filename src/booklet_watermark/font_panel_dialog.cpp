/*
 * Runs a modal dialog for a watermark's font and size and writes the choice back on OK; any other
 * result leaves the watermark as it was. The popup's items carry indexes into a font list that is
 * read once and kept until the dialog has ended, so list and popup must stay in step.
 */
#include "booklet_watermark/font_panel_dialog.h"

#include "booklet_watermark/installed_fonts.h"
#include "common/setting_map.h"
#include "controls/spin_control.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr ControlID kFontPopup{"KPDE", 1001};
constexpr ControlID kSizeArrows{"KPDE", 1004};
constexpr int kSmallestSizePoints = 1, kLargestSizePoints = 999;

/// Each item's value is its font's index.
void PopulateFontList(const Control& popup, const std::vector<InstalledFont>& fonts,
                      const QString& chosenName)
{
    // The lookup may return a substitute, so the comparison below uses the found font's name and
    // not the chosen one.
    const std::optional<InstalledFont> chosen = FindFont(chosenName);
    for (int index = 0; const InstalledFont& font : fonts) {
        const int item = popup.menu().append({.text = font.name, .value = index++});
        if (chosen && font.postScriptName == chosen->postScriptName)
            popup.setValue(item);
    }
}

} // namespace

void SetWatermarkColor(WatermarkData& watermark, RGBColor color)
{
    constexpr float kFull = RGBColor::kFull;
    watermark.fontColor =
        watermark.wellColor = {color.red / kFull, color.green / kFull, color.blue / kFull, 1};
}

void getFontSelection(const FontSelection& selection, WatermarkData& watermark)
{
    // The limit counts bytes, not characters.
    watermark.fontName = CutToBytes(selection.postScriptName, WatermarkData::kMaximumNameBytes);
    watermark.fontSize = selection.sizePoints;
    // Without a colour both of the watermark's colours stay as they are.
    if (selection.color)
        SetWatermarkColor(watermark, *selection.color);
}

DialogResult RunModalFontPanelDialog(const Bundle& bundle, WatermarkData& watermark)
{
    ModalDialog dialog(bundle, "FontPanel", "FontPanel");
    const std::vector<InstalledFont> fonts = InstalledFonts();
    PopulateFontList(dialog[kFontPopup], fonts, watermark.fontName);
    SpinControl size(dialog[kSizeArrows], kSmallestSizePoints, kLargestSizePoints);
    // A size outside the range is moved to its nearer end: 0 is shown as 1, and 1200 as 999.
    size.setValue(std::clamp(watermark.fontSize, size.minimum(), size.maximum()));

    const DialogResult result = dialog.run();
    if (result == DialogResult::Ok) {
        // With no fonts there is no item whose value could index the list, so the old name is
        // kept.
        const QString name = fonts.empty()
                                 ? watermark.fontName
                                 : fonts[GetPopupButtonTicketValue(dialog[kFontPopup])].postScriptName;
        getFontSelection({name, size.value()}, watermark);
    }
    return result;
}

} // namespace corvane
