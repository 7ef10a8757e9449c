// The names of the features that a printer's installed options can bring.
#pragma once

namespace corvane::features {

// Staples at a corner, two on an edge, and one in the centre of an edge.
constexpr auto OneStapleTopLeft = "1StapleTL";
// These constants are plain character pointers, and == between two of them compares addresses. The
// look-ups in installed_options.h take a string_view, which compares the whole text and minds
// upper and lower case.
constexpr auto OneStapleBottomLeft = "1StapleBL";
constexpr auto OneStapleTopRight = "1StapleTR";
constexpr auto OneStapleBottomRight = "1StapleBR";
constexpr auto TwoStaplesLeft = "2StaplesL";
constexpr auto TwoStaplesTop = "2StaplesT";
constexpr auto TwoStaplesBottom = "2StaplesB";
constexpr auto TwoStaplesRight = "2StaplesR";
// One letter after "Staple" is an edge and two are a corner: "1StapleL" is the centre of the left
// edge, "1StapleTL" the top left corner. Since "1StapleT" also begins "1StapleTL", compare whole
// names and not beginnings.
constexpr auto CenterStapleLeft = "1StapleL";
constexpr auto CenterStapleTop = "1StapleT";
constexpr auto CenterStapleBottom = "1StapleB";
constexpr auto CenterStapleRight = "1StapleR";

// Punches and binding.
constexpr auto TwoHolesLeft = "2HolePunchL";
// The digit counts the holes and the last letter gives the edge, so "3HolePunchT" is three holes
// at the top.
constexpr auto TwoHolesTop = "2HolePunchT";
constexpr auto TwoHolesBottom = "2HolePunchB";
constexpr auto TwoHolesRight = "2HolePunchR";
constexpr auto ThreeHolesLeft = "3HolePunchL";
constexpr auto ThreeHolesTop = "3HolePunchT";
constexpr auto ThreeHolesBottom = "3HolePunchB";
constexpr auto ThreeHolesRight = "3HolePunchR";
constexpr auto FourHolesLeft = "4HolePunchL";
constexpr auto FourHolesTop = "4HolePunchT";
constexpr auto FourHolesBottom = "4HolePunchB";
constexpr auto FourHolesRight = "4HolePunchR";
// The text ends in "Key" although the constant's name does not. Some names below do the same and
// others do not, so the text cannot be built from the name.
constexpr auto AdvancedPunch = "AdvancedPunchKey";
constexpr auto BindLeft = "BindLeft";

// Folds and booklets.
constexpr auto BiFoldSingleInside = "BiFoldSingleInside";
constexpr auto BiFoldSingleOutside = "BiFoldSingleOutside";
constexpr auto BiFoldMultiple = "BiFoldMultiple";
constexpr auto BiFoldStapleMultiple = "BiFoldStapleMultiple";
constexpr auto CFoldSingleInside = "CFoldSingleInside";
constexpr auto CFoldSingleOutside = "CFoldSingleOutside";
constexpr auto ZFoldSingleInside = "ZFoldSingleInside";
constexpr auto ZFoldSingleOutside = "ZFoldSingleOutside";
constexpr auto ZFoldHalfLeft = "ZFoldHalfLeft";
constexpr auto ZFoldHalfRight = "ZFoldHalfRight";
constexpr auto BookletFold = "BookletFoldKey";
constexpr auto SquareFoldTrimmer = "SquareFoldTrimmerKey";
// The text is an abbreviation here, so a search for the constant's name will not find it in data.
constexpr auto SignatureBookletMaker = "SBM";

// Other finishing.
constexpr auto CustomFinishing = "Custom";
constexpr auto SlipSheets = "SlipSheets";
constexpr auto Offset = "Offset";

// Inserters.
constexpr auto PostPrintInserter = "PostPrintInserterKey";
// Without "Key" at the end, unlike the inserter above.
constexpr auto AltessaInserter = "AltessaInserter";

// Finishers, alone and in chains. BFM is the basic finisher module, FTM the finisher transport module and
// FTMS that with a stacker.
constexpr auto MultifunctionFinisher = "MultifunctionFinisher";
constexpr auto MultifunctionProPlusFinisher = "MultifunctionProPlusFinisher";
constexpr auto BasicFinisherModule = "BasicFinisherModule";
constexpr auto FinisherTransportWithStacker = "FinisherTransportWithStacker";
constexpr auto FinisherTransportModule = "FinisherTransportModule";
constexpr auto BFMPlusBFM = "BFMPlusBFMKey";
constexpr auto BFMFTM = "BFMFTMKey";
// A chain is read from left to right: two BFMs, then an FTM. Two BFMs alone are written with
// "Plus" between them.
constexpr auto BFMBFMFTM = "BFMBFMFTMKey";
// Shares its first seven letters with "BFMFTMSFTMSKey", one more reason to match the whole text.
constexpr auto BFMFTMStacker = "BFMFTMStackerKey";
constexpr auto FTMSFTMS = "FTMSFTMSKey";
constexpr auto BFMFTMSFTMS = "BFMFTMSFTMSKey";
constexpr auto BFMBFMFTMS = "BFMBFMFTMSKey";

// Output trays.
constexpr auto AutoSwitchTray = "AutoSwitchTrayKey";
constexpr auto SimpleCatchTray = "SimpleCatchTrayKey";
constexpr auto StackerTray1 = "StackerTray1Key";
constexpr auto FinisherATopTray = "FinisherATopTrayKey";
// For finishers A to D the top tray's text ends in "Key" and the main stacker's does not.
constexpr auto FinisherAMainStacker = "FinisherAMainStacker";
constexpr auto FinisherBTopTray = "FinisherBTopTrayKey";
constexpr auto FinisherBMainStacker = "FinisherBMainStacker";
constexpr auto FinisherCTopTray = "FinisherCTopTrayKey";
constexpr auto FinisherCMainStacker = "FinisherCMainStacker";
constexpr auto FinisherDTopTray = "FinisherDTopTrayKey";
constexpr auto FinisherDMainStacker = "FinisherDMainStacker";

} // namespace corvane::features
