// What the commands of the finishing menu do to the job.
#pragma once

#include "paper_output/paper_output_context.h"
#include "platform/events.h"

namespace corvane {

/// Opens the command's dialog where it has one. Commands that are not the finishing menu's change nothing.
void PerformFinishingCommand(const Bundle& bundle, const CommandEvent& command, const Menu& finishingMenu,
                             PaperOutputContext& context);

/// Withdraws the coil punch, square fold and trim from a paper that the finisher cannot treat so, and offers
/// them again for one that it can.
void RestrictFinishingToPaper(const Menu& finishingMenu, PaperOutputContext& context);

/// Gives up the booklet fold; the booklet layout stays.
void UnselectBooklet(PaperOutputContext& context);

void EnablePadsItem(const Menu& finishingMenu, bool enabled);

/// Enables or disables the items of a pop-up or menu button that carry the value. Returns the number of all
/// items.
int changeMenuItemState(const Control& control, int value, bool enabled);

} // namespace corvane
