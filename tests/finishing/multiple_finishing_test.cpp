/*
 * Tests the rules for combining staples, holes and a Z-fold, first on MultipleFinishing itself and
 * then through its dialog. A search over all choices collects the reachable states, which are
 * compared with a hand-written list and reopened from their stored form. Further tests open
 * settings that the printer or the kind does not support. The dialog tests check that buttons,
 * headings and the mimic follow the same rules.
 */
#include "finishing/multiple_finishing.h"

#include "finishing/finishing_fixture.h"

#include <set>

namespace corvane {
namespace {

class Multiple : public FinishingTest {
protected:
    // A test that needs a poorer printer calls installFeatures again, which replaces this set.
    Multiple() { installEveryStapleAndPunch(); }
};

/// Kind, staple position, hole position, number of holes and Z-fold, as stored.
using Outcome = std::array<int, 5>;

FinishingSettings Stored(const MultipleFinishing& finishing)
{
    // Starts from fresh settings, so nothing from an earlier finishing can show up in the result.
    FinishingSettings settings;
    finishing.applyTo(settings);
    return settings;
}

Outcome OutcomeOf(const MultipleFinishing& finishing)
{
    const FinishingSettings s = Stored(finishing);
    return {s.finishingKind, StaplePosition(s), s.holePunchPosition, s.holePunchCount, s.zFoldValue};
}

/// Every state that any sequence of choices leads to.
std::vector<MultipleFinishing> ReachableStates()
{
    std::vector<MultipleFinishing> states{MultipleFinishing(FinishingSettings())};
    // The primary family is part of the key, because states with equal outcomes can react
    // differently: the primary buttons move the holes if these were chosen first, otherwise the
    // staple.
    std::set<std::pair<Outcome, int>> seen;
    // Walked by index, as states grows inside the loop and push_back may move its elements. The
    // loop ends when no choice yields an unseen pair.
    for (std::size_t i = 0; i < states.size(); ++i) {
        const auto attempt = [&](auto choose, auto choice) {
            MultipleFinishing next = states[i];
            (next.*choose)(choice);
            if (seen.emplace(OutcomeOf(next), next.primary().family).second)
                states.push_back(next);
        };
        for (const auto staple :
             {kFinishingNone, kFinishingOneStaple, kFinishingTwoStaples, kFinishingCenterStaple})
            attempt(&MultipleFinishing::chooseStaple, staple);
        for (const int holes : {kNoHoles, kTwoHoles, kThreeHoles, kFourHoles})
            attempt(&MultipleFinishing::chooseHoles, holes);
        for (const bool on : {false, true})
            attempt(&MultipleFinishing::chooseZFold, on);
        for (std::size_t button = 0; button < 4; ++button) {
            attempt(&MultipleFinishing::TogglePrimaryRadioButtons, button);
            attempt(&MultipleFinishing::chooseSecondary, button);
        }
    }
    return states;
}

/// The combinations that a finisher can make, written out apart from the code's own tables.
std::set<Outcome> PossibleOutcomes()
{
    struct Staple {
        int position;
        int kind;
        std::vector<int> holeEdges;
        /// 0 where the Z-fold is impossible.
        int zFold;
    };
    // A corner staple goes with holes on either edge that meets there, such as 5 with 32 or 33.
    // The other staples lie along one edge and take holes on that edge.
    const Staple staples[] = {
        {5, 4, {32, 33}, 38}, {6, 4, {32, 34}, 38}, {7, 4, {33, 35}, 39}, {8, 4, {34, 35}, 39},
        {10, 9, {32}, 38},    {11, 9, {33}, 0},     {12, 9, {34}, 0},     {13, 9, {35}, 39},
        {26, 25, {32}, 38},   {27, 25, {33}, 0},    {28, 25, {34}, 0},    {29, 25, {35}, 39},
    };
    const std::map<int, int> zFoldOfHoles = {{32, 38}, {33, 0}, {34, 0}, {35, 39}};

    std::set<Outcome> outcomes{{0, 0, 0, 0, 0}};
    // Adds the combination as it is and, where a fold is possible, once more with the fold and its
    // kind: two holes at 32 give {30, 0, 32, 3, 0} and {52, 0, 32, 3, 38}.
    const auto add = [&](Outcome plain, int foldedKind, int zFold) {
        outcomes.insert(plain);
        if (zFold)
            outcomes.insert({foldedKind, plain[1], plain[2], plain[3], zFold});
    };
    for (const int holes : {3, 4, 5}) {
        for (const auto& [edge, zFold] : zFoldOfHoles)
            add({30, 0, edge, holes, 0}, 52, zFold);
    }
    for (const Staple& staple : staples) {
        add({staple.kind, staple.position, 0, 0, 0}, 51, staple.zFold);
        // Two staples, kind 9, do not go with three holes, whose count is stored as 4.
        for (const int holes : staple.kind == 9 ? std::vector{3, 5} : std::vector{3, 4, 5}) {
            // With holes, their edge decides on the fold: staple 5 alone allows 38, but with holes
            // at 33 it allows none.
            for (const int edge : staple.holeEdges)
                add({49, staple.position, edge, holes, 0}, 50, zFoldOfHoles.at(edge));
        }
    }
    return outcomes;
}

TEST_F(Multiple, ChoicesReachEveryPossibleCombinationAndNoOther)
{
    std::set<Outcome> reached;
    for (const MultipleFinishing& state : ReachableStates())
        reached.insert(OutcomeOf(state));
    // Comparing whole sets catches a combination that cannot be reached as well as one that should
    // not be.
    EXPECT_THAT(reached, testing::ContainerEq(PossibleOutcomes()));
}

TEST_F(Multiple, EveryCombinationOpensAgainAsItWasStored)
{
    for (const MultipleFinishing& state : ReachableStates()) {
        const MultipleFinishing reopened(Stored(state));
        EXPECT_EQ(OutcomeOf(reopened), OutcomeOf(state));
        EXPECT_EQ(reopened.mimic(), state.mimic());
    }
}

TEST_F(Multiple, OpeningLeavesOutWhatThePrinterLacks)
{
    installFeatures({"1StapleTR", "1StapleBL", "2HolePunchR"});
    // In order: corner 8 is not installed, so the staple goes to 6, and without a Z-fold kind 51
    // drops to 4. Two staples are missing, so the holes remain, moved from 32 to 35. Four holes
    // are missing, so staple 7 remains. A hole count left at the printer default gives nothing.
    const std::pair<FinishingSettings, Outcome> cases[] = {
        {{.finishingKind = 51, .staple1Position = 8, .zFoldValue = 39}, {4, 6, 0, 0, 0}},
        {{.finishingKind = 49, .staple2Position = 10, .holePunchPosition = 32, .holePunchCount = 3},
         {30, 0, 35, 3, 0}},
        {{.finishingKind = 49, .staple1Position = 7, .holePunchPosition = 35, .holePunchCount = 5},
         {4, 7, 0, 0, 0}},
        {{.finishingKind = 30, .holePunchPosition = 35, .holePunchCount = kPrinterDefaultValue},
         {0, 0, 0, 0, 0}},
    };
    for (const auto& [stored, outcome] : cases)
        EXPECT_EQ(OutcomeOf(MultipleFinishing(stored)), outcome);
}

// The kind decides what is taken: 49 has no fold, so 39 is dropped; 52 has no staple and 9 no
// holes; 40 is a fold that this dialog does not know.
TEST_F(Multiple, OpeningTakesOnlyWhatTheKindHas)
{
    // Turning one of them off, or giving them up for a fold, leaves the positions behind.
    const std::pair<FinishingSettings, Outcome> cases[] = {
        {{.finishingKind = 49,
          .staple1Position = 7,
          .holePunchPosition = 35,
          .holePunchCount = 3,
          .zFoldValue = 39},
         {49, 7, 35, 3, 0}},
        {{.finishingKind = 52,
          .staple2Position = 13,
          .holePunchPosition = 35,
          .holePunchCount = 4,
          .zFoldValue = 39},
         {52, 0, 35, 4, 39}},
        {{.finishingKind = 9, .staple2Position = 13, .holePunchPosition = 35, .holePunchCount = 3},
         {9, 13, 0, 0, 0}},
        {{.finishingKind = 40, .staple1Position = 5, .foldValue = 41}, {0, 0, 0, 0, 0}},
    };
    for (const auto& [stored, outcome] : cases)
        EXPECT_EQ(OutcomeOf(MultipleFinishing(stored)), outcome);
}

// Whichever of staple and holes is chosen first is primary; the other is secondary and picks among
// the places that fit the first. In the fourth case holes at 35 leave corners 7 and 8,
// secondary(1) takes 8, and the staple stays there when the holes go.
TEST_F(Multiple, WhatIsLeftOfStapleAndHolesKeepsItsPlace)
{
    using Step = std::function<void(MultipleFinishing&)>;
    // The steps capture by copy, as they run after these calls have returned.
    const auto staple = [](FinishingKind family) -> Step { return [=](auto& m) { m.chooseStaple(family); }; };
    const auto holes = [](int count) -> Step { return [=](auto& m) { m.chooseHoles(count); }; };
    const auto primary = [](int button) -> Step {
        return [=](auto& m) { m.TogglePrimaryRadioButtons(button); };
    };
    const auto secondary = [](int button) -> Step { return [=](auto& m) { m.chooseSecondary(button); }; };
    const auto one = kFinishingOneStaple, none = kFinishingNone;

    // Staple and holes at their third place, which is a corner and an edge on the right.
    const std::pair<std::vector<Step>, std::pair<int, int>> cases[] = {
        {{staple(one), primary(2), holes(kTwoHoles), holes(kNoHoles)}, {7, 0}},
        {{staple(one), primary(2), holes(kTwoHoles), secondary(1), staple(none)}, {0, 35}},
        {{holes(kTwoHoles), primary(2), staple(one), staple(none)}, {0, 35}},
        {{holes(kTwoHoles), primary(2), staple(one), secondary(1), holes(kNoHoles)}, {8, 0}},
        {{staple(kFinishingTwoStaples), primary(2), holes(kTwoHoles), staple(none)}, {0, 35}},
        {{holes(kTwoHoles), primary(2), staple(kFinishingCenterStaple), holes(kNoHoles)}, {29, 0}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        MultipleFinishing finishing{FinishingSettings()};
        for (const Step& step : cases[i].first)
            step(finishing);
        EXPECT_EQ(std::pair(finishing.staplePosition(), finishing.holePunchPosition()), cases[i].second)
            << "case " << i;
    }
}

TEST_F(Multiple, AFamilyWithFewerPositionsNeverKeepsAHiddenButtonOn)
{
    // One staple has three places here, and 7 is the third button, KPDE 1007. Two staples have one
    // place, 11, so the choice must fall back to the first button, KPDE 1005.
    installFeatures({"1StapleTL", "1StapleBL", "1StapleTR", "2StaplesT", "2HolePunchL"});
    settings.finishingKind = 4;
    settings.staple1Position = 7;
    ASSERT_TRUE(edit(RunModalMultipleFinishingDialog, R"(
        expect KPDE 1001 item "Center Staple" absent
        expect KPDE 1003 item "3 Hole Punch" absent
        expect KPDE 1014 hidden
        expect KPDE 1007 checked
        choose KPDE 1001 "2 Staples"
        expect KPDE 1006 hidden
        expect KPDE 1005 checked
        ok)"));
    EXPECT_EQ(settings,
              (FinishingSettings{.finishingKind = 9, .staple2Position = 11, .holePunchPosition = 0}));
}

TEST_F(Multiple, HolesChosenAfterOneStapleGoNextToItsCorner)
{
    // Both are switched on to show that ok clears them; the settings expected at the end lack
    // them.
    settings.squareFoldEnabled = settings.trimEnabled = true;
    // With a Z-fold, the half sheet takes the place of the plain paper picture at the bottom.
    hooks["mimic"] =
        expectPictures({"KPDE", 1009}, {"ProductionFinishing_MultiFin_Mimic_ZFoldHalfSheet-RightBind.gif",
                                        "ProductionFinishing_MultiFin_Mimic_1St_TRBR.gif",
                                        "ProductionFinishing_MultiFin_Mimic_3Hp_RB.gif"});
    // The holes join staple 7 at its first edge, 33, which allows no Z-fold, so the fold chosen
    // earlier falls back to None. KPDE 1012 moves them to 35, where a fold is possible again but
    // has to be chosen anew.
    ASSERT_TRUE(edit(RunModalMultipleFinishingDialog, R"(
        expect KPDE 1004 hidden
        expect KPDE 1014 disabled
        choose KPDE 1001 "1 Staple"
        expect KPDE 1004 is Location:
        expect KPDE 1010 hidden
        click KPDE 1007
        choose KPDE 1014 "Z Fold Half Sheet Enabled"
        choose KPDE 1003 "3 Hole Punch"
        expect KPDE 1004 is "Staple Location:"
        expect KPDE 1010 is "Hole Punch Location:"
        expect KPDE 1011 is "Portrait - Top or Landscape - Right"
        expect KPDE 1014 disabled
        expect KPDE 1014 is None
        click KPDE 1012
        expect KPDE 1011 unchecked
        choose KPDE 1014 "Z Fold Half Sheet Enabled"
        call mimic
        ok)"));
    EXPECT_EQ(settings, (FinishingSettings{.finishingKind = 50,
                                           .staple1Position = 7,
                                           .holePunchPosition = 35,
                                           .holePunchCount = 4,
                                           .zFoldValue = 39}));
}

TEST_F(Multiple, ArrowKeysMoveTheLocationAsAClickDoesAndTheMimicFollows)
{
    hooks["mimic"] = expectPictures({"KPDE", 1009}, {"ProductionFinishing_MultiFin_Mimic_Paper.gif",
                                                     "ProductionFinishing_MultiFin_Mimic_1St_TRBR.gif"});
    // Each Down both focuses and checks the next button, so two of them lead from KPDE 1005 to
    // corner 7.
    ASSERT_TRUE(edit(RunModalMultipleFinishingDialog, R"(
        choose KPDE 1001 "1 Staple"
        expect KPDE 1001 focused
        key Tab
        key Tab
        expect KPDE 1014 focused
        key Tab
        expect KPDE 1005 focused
        key Down
        key Down
        expect KPDE 1007 focused
        expect KPDE 1007 checked
        expect KPDE 1005 unchecked
        call mimic
        key Return)"));
    EXPECT_EQ(settings,
              (FinishingSettings{.finishingKind = 4, .staple1Position = 7, .holePunchPosition = 0}));
}

TEST_F(Multiple, OneStapleChosenAfterHolesKeepsItsCornerWhenTheyGo)
{
    // The holes come first, so the headings swap and KPDE 1012 picks the second corner beside edge
    // 32, which is 6. When the holes go, the staple moves to the upper buttons and is still the
    // second one, KPDE 1006.
    ASSERT_TRUE(edit(RunModalMultipleFinishingDialog, R"(
        choose KPDE 1003 "2 Hole Punch"
        choose KPDE 1001 "1 Staple"
        expect KPDE 1004 is "Hole Punch Location:"
        expect KPDE 1010 is "Staple Location:"
        expect KPDE 1011 is "Portrait - Top Left or Landscape - Top Right"
        click KPDE 1012
        choose KPDE 1003 None
        expect KPDE 1011 hidden
        expect KPDE 1006 checked
        ok)"));
    EXPECT_EQ(settings,
              (FinishingSettings{.finishingKind = 4, .staple1Position = 6, .holePunchPosition = 0}));
}

TEST_F(Multiple, TwoStaplesAndThreeHolesDisplaceEachOther)
{
    const FinishingSettings before{.finishingKind = 9, .staple2Position = 13};
    settings = before;
    // Either choice switches the other to None. The place survives the round trip: 13 is the third
    // button, and KPDE 1007 is checked when the staples return.
    ASSERT_TRUE(edit(RunModalMultipleFinishingDialog, R"(
        choose KPDE 1003 "3 Hole Punch"
        expect KPDE 1001 is None
        choose KPDE 1001 "2 Staples"
        expect KPDE 1003 is None
        expect KPDE 1007 checked
        cancel)"));
    EXPECT_EQ(settings, before);

    // Turning the staples off sets the kind to 0 but leaves 13 behind in staple2Position.
    ASSERT_TRUE(edit(RunModalMultipleFinishingDialog, "choose KPDE 1001 None\nok"));
    EXPECT_EQ(settings,
              (FinishingSettings{.finishingKind = 0, .staple2Position = 13, .holePunchPosition = 0}));
}

} // namespace
} // namespace corvane
