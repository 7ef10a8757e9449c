// The booklet layout's ticket items, which the Paper/Output and Booklet/Watermark panels both read and write.
#pragma once

#include "model/finishing.h"
#include "platform/printing.h"

namespace corvane {

/// The two-sided value that was in force when the layout was last turned on; 0 before that. There is one for
/// the process, so that either panel can give back what the other took.
inline int gSavedDuplexValue = 0;

bool HasBookletLayout(const Ticket& ticket);

/// The first of the special-page items that is a list decides, and an empty one decides nothing.
std::optional<bool> SpecialPagesAllowBooklet(const Ticket& ticket);

/// The way to write keys::BookletLayout. Going from off to on remembers the ticket's two-sided value, and
/// going from on to off puts it back. Call it before forcing two-sided printing for the booklet.
void SetBookletLayout(Ticket& ticket, bool on);

/// Writes the value as PMDuplexing, as FinishingDuplex and as the PPD's choice.
void WriteDuplex(Ticket& ticket, int duplex);

/// Reads the layout and, when it is on, its outlines, gutter, creep and forced paper size.
void ReadBookletLayout(const Ticket& ticket, FinishingSettings& settings);

/// SetBookletLayout and, when the layout is on, the other four. The paper size goes into the job's stock.
void WriteBookletLayout(Ticket& ticket, const FinishingSettings& settings);

/// One sheet wraps a booklet, so it needs no second cover of the same kind. Only the Booklet/Watermark panel
/// takes it out, while it is shown: a ticket that is printed as it came keeps its covers.
void RemoveEqualBackCover(Ticket& ticket);

/// To follow the panels' writes. Under a booklet layout PMDuplexing is 2, the long edge, whichever panel was
/// shown last, although the Booklet/Watermark panel writes 3 for it when it syncs last. The printing system
/// lays a booklet's pages out for the long edge, as the Paper/Output panel writes it, while the controller,
/// which turns the sheets on the short edge, reads FinishingDuplex; and what is printed must not depend on
/// which panel the user looked at last.
void SettleBookletDuplexing(Ticket& ticket);

} // namespace corvane
