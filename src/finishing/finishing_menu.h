// The Paper/Output panel's finishing menu, which offers what the installed finisher can do.
#pragma once

#include "platform/bundle.h"
#include "platform/control.h"

namespace corvane {

namespace commands {
constexpr FourCC FinishingPrinterDefault = "Pdef";
constexpr FourCC FinishingNone = "None";
constexpr FourCC OneStaple = "Stp1";
constexpr FourCC TwoStaples = "Stp2";
constexpr FourCC CenterStaple = "CStp";
constexpr FourCC Bind = "Bind";
constexpr FourCC TwoHolePunch = "Hpn2";
constexpr FourCC ThreeHolePunch = "Hpn3";
constexpr FourCC FourHolePunch = "Hpn4";
constexpr FourCC Fold = "Fold";
constexpr FourCC ZFoldHalfSheet = "Zfol";
constexpr FourCC MultipleFinishing = "FMul";
constexpr FourCC SignatureBooklet = "FSBM";
constexpr FourCC CustomFinishing = "Cust";
constexpr FourCC SlipSheets = "Spsh";
constexpr FourCC OffsetSubset = "Ofsb";
constexpr FourCC Pads = "PADS";
constexpr FourCC BookletCreation = "Bkcr";

// No item of the finishing menu sends these.
constexpr FourCC CoilPunch = "Coil";
constexpr FourCC NoStaple = "Stp0";
constexpr FourCC FourStaples = "Stp4";
constexpr FourCC NoHolePunch = "Hpn0";
constexpr FourCC NoZFoldHalfSheet = "Zfl0";
constexpr FourCC NoFold = "Fld0";
constexpr FourCC BiFold = "Bfld";
constexpr FourCC CFold = "Cfld";
constexpr FourCC ZFold = "Zfld";
constexpr FourCC SquareFold = "SFOL";
constexpr FourCC Trim = "TRIM";
} // namespace commands

/// Replaces the menu's items. The menu goes with its button, so there is nothing to finalise.
void PopulateFinishingMenu(const Menu& menu, const Bundle& bundle);
void InitializeFinishingMenuButton(const Control& button, const Bundle& bundle);

/// Enables or disables the items for one, two and four staples, which a booklet rules out.
void EnableStapleItems(const Menu& finishingMenu, bool enabled);

} // namespace corvane
