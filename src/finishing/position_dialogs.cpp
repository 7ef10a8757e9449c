// The dialogs that the template builds: staples, hole punch, bind and tri-fold.

#include "common/features.h"
#include "common/installed_options.h"
#include "finishing/finishing_dialogs.h"
#include "finishing/positions.h"
#include "finishing/template_dialog.h"

namespace corvane {
namespace {

// The control number becomes the ID of the radio button in the template dialog; the position is
// the code that OK stores.
struct PositionRadio {
    int controlNumber;
    int position;
};

// Builds one row of the dialog for each entry, in the same order. Every position needs a row in
// the table of positions, because its title is dereferenced without a check.
std::vector<FinishingChoice> Choices(const std::function<QString(int position)>& picture,
                                     const std::vector<PositionRadio>& radios)
{
    std::vector<FinishingChoice> choices;
    choices.reserve(radios.size());
    for (const auto& [controlNumber, position] : radios)
        choices.push_back({*PositionTitle(position), picture(position), controlNumber, position});
    return choices;
}

// The lambda is needed because StaplePicture has a second, defaulted parameter, and a
// std::function cannot fill in a default.
std::vector<FinishingChoice> StapleChoices(const std::vector<PositionRadio>& radios)
{
    return Choices([](int position) { return StaplePicture(position); }, radios);
}

// Says whether confirming a position also switches off square fold and trim.
enum class SquareFoldAndTrim { Keep, TurnOff };

/// OK makes the chosen position, stored in `field`, the job's only one.
DialogResult ChoosePosition(const Bundle& bundle, const FinishingTemplate& contents, FinishingKind kind,
                            FinishingSettings& settings, int FinishingSettings::*field,
                            SquareFoldAndTrim squareFoldAndTrim)
{
    // The dialog works on a copy, so anything but OK leaves the settings untouched. The same
    // member supplies the starting choice and receives the result.
    int position = settings.*field;
    const DialogResult result = RunModalTemplateDialog(bundle, contents, position);
    if (result == DialogResult::Ok) {
        settings.finishingKind = kind;
        // The old positions are cleared before the new one is stored. In the opposite order the
        // clearing could take the new choice with it.
        settings.clearPositions();
        settings.*field = position;
        if (squareFoldAndTrim == SquareFoldAndTrim::TurnOff)
            settings.turnOffSquareFoldAndTrim();
    }
    return result;
}

} // namespace

DialogResult RunModal1StapleFinishingDialog(const Bundle& bundle, FinishingSettings& settings)
{
    // Three corners are listed without asking the printer. The bottom right one joins them, as the
    // last row, only where its feature is installed.
    std::vector<PositionRadio> corners = {
        {1001, kOneStapleTopLeft}, {1003, kOneStapleBottomLeft}, {1005, kOneStapleTopRight}};
    if (getInstalledFeature(features::OneStapleBottomRight))
        corners.push_back({1008, kOneStapleBottomRight});
    const FinishingTemplate contents{"1 Staple"_key, "paper_output/finishing/db_1_staple_d.htm",
                                     StapleChoices(corners)};
    return ChoosePosition(bundle, contents, kFinishingOneStaple, settings,
                          &FinishingSettings::staple1Position, SquareFoldAndTrim::TurnOff);
}

DialogResult RunModal2StaplesFinishingDialog(const Bundle& bundle, FinishingSettings& settings)
{
    // The order here is the order of the rows, from the top down. The first row is also the one
    // that comes up selected when the saved code matches none of them, so here OK would then store
    // kTwoStaplesLeft.
    const std::vector<PositionRadio> edges = {
        {1101, kTwoStaplesLeft}, {1103, kTwoStaplesTop}, {1105, kTwoStaplesBottom}, {1107, kTwoStaplesRight}};
    const FinishingTemplate contents{"2 Staples"_key, "paper_output/finishing/db_2_staples_d.htm",
                                     StapleChoices(edges)};
    return ChoosePosition(bundle, contents, kFinishingTwoStaples, settings,
                          &FinishingSettings::staple2Position, SquareFoldAndTrim::Keep);
}

DialogResult RunModalCenterStapleFinishingDialog(const Bundle& bundle, FinishingSettings& settings)
{
    const std::vector<PositionRadio> edges = {{1801, kCenterStapleLeft},
                                              {1803, kCenterStapleTop},
                                              {1805, kCenterStapleBottom},
                                              {1807, kCenterStapleRight}};
    // No help page is named, so it stays empty and the template dialog hides its Help button.
    const FinishingTemplate contents{.title = "Center Staple"_key, .choices = StapleChoices(edges)};
    return ChoosePosition(bundle, contents, kFinishingCenterStaple, settings,
                          &FinishingSettings::centerStaplePosition, SquareFoldAndTrim::TurnOff);
}

DialogResult RunModalHolePunchFinishingDialog(const Bundle& bundle, int holes, FinishingSettings& settings)
{
    // A hole count without a name ends here: no dialog opens and the settings keep their values.
    const auto name = HolePunchName(holes);
    if (!name)
        return DialogResult::Unavailable;
    // The position codes are the same for two, three and four holes. Only the pictures and the
    // title depend on the count.
    const std::vector<PositionRadio> edges = {
        {1902, kHolePunchLeft}, {1904, kHolePunchTop}, {1906, kHolePunchBottom}, {1908, kHolePunchRight}};
    const FinishingTemplate contents{
        *name, "paper_output/finishing/db_2_3_or_4_hole_punch_d.htm",
        Choices([holes](int position) { return HolePunchPicture(holes, position); }, edges)};
    for (const FinishingChoice& choice : contents.choices)
        Log(bundle.localized(choice.title) + '\n');

    const DialogResult result =
        ChoosePosition(bundle, contents, kFinishingHolePunch, settings, &FinishingSettings::holePunchPosition,
                       SquareFoldAndTrim::TurnOff);
    // ChoosePosition stores the edge but knows nothing of the count, so the count follows here.
    // Three holes on the left become kHolePunchLeft together with kThreeHoles.
    if (result == DialogResult::Ok)
        settings.holePunchCount = holes;
    return result;
}

DialogResult RunModalBindFinishingDialog(const Bundle& bundle, FinishingSettings& settings)
{
    // BindPicture takes the position alone and can be passed as it is. Binding is offered on the
    // left and right edges only.
    const FinishingTemplate contents{"Bind"_key, "paper_output/finishing/db_bind_d.htm",
                                     Choices(BindPicture, {{1201, kBindLeft}, {1203, kBindRight}})};
    return ChoosePosition(bundle, contents, kFinishingBind, settings, &FinishingSettings::bindPosition,
                          SquareFoldAndTrim::Keep);
}

DialogResult RunModalFoldFinishingDialog(const Bundle& bundle, FinishingSettings& settings)
{
    // The rows are written out because fold values are not in the table of positions, so Choices
    // would find no title for them. The result goes to foldValue, through the same steps as a
    // staple position.
    const FinishingTemplate contents{"Fold"_key,
                                     "paper_output/finishing/db_folding_d.htm",
                                     {{"C Tri-Fold"_key, "ProductionFinishing_C_Fold.gif", 1301, kTriFoldC},
                                      {"Z Tri-Fold"_key, "ProductionFinishing_Z_Fold.gif", 1303, kTriFoldZ}}};
    return ChoosePosition(bundle, contents, kFinishingTriFold, settings, &FinishingSettings::foldValue,
                          SquareFoldAndTrim::Keep);
}

} // namespace corvane
