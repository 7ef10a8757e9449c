// What the Advanced panel holds, and its form in the print-settings ticket.
#pragma once

#include "common/setting_map.h"
#include "model/advanced_settings.h"
#include "platform/printing.h"

namespace corvane {

constexpr int kBookletOrderRightToLeft = 1, kBookletOrderLeftToRight = 2;

/// The job keeps the paper size of its document.
constexpr int kNewSizeOff = 0;

struct AdvancedContext {
    // These four are the positions, from 1, of the chosen items.
    int bookletOrder = kBookletOrderLeftToRight;
    int rotate = kRotationPrinterDefault + 1;
    int opiSubstitution = kOPISubstitutionPrinterDefault;
    int opiPrescan = kOPIPrescanPrinterDefault;

    bool sendTicket = true;

    bool pagesSelected = false;
    /// 0 for an empty field. Nothing while the panel has no fields; the ticket then keeps its own.
    std::optional<int> pagesFrom;
    std::optional<int> pagesTo;

    int newSize = kNewSizeOff;
    /// Of a custom size, in hundredths of a millimetre.
    int newSizeWidth = kPrinterDefaultValue;
    int newSizeLength = kPrinterDefaultValue;
};

AdvancedContext ReadAdvanced(const Ticket& ticket);
void WriteAdvanced(Ticket& ticket, const AdvancedContext& context);

} // namespace corvane
