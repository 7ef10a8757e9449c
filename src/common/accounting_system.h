// The values of keys::AccountingSystem.
#pragma once

namespace corvane {

constexpr int kAccountingNone = 1;
constexpr int kAccountingLedgero = 2;
constexpr int kAccountingNetwork = 3;
/// The Accounting panel treats it like kAccountingNetwork.
constexpr int kAccountingOtherNetwork = 9;

} // namespace corvane
