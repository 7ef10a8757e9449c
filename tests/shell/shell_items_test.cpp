/*
 * Checks which items WriteShellItems leaves in a ticket, first for a fully known client and then
 * for names that are absent or contain characters it does not accept.
 */
#include "shell/shell_items.h"

#include "common/keys.h"
#include "support/test_support.h"

namespace corvane {
namespace {

TEST(ShellItems, NameTheControllerAndTheClient)
{
    Ticket ticket(Dictionary{{"com.corvane.print.RotateBooklet180Degrees", true}});
    WriteShellItems(ticket, {"ann", "Büro 2", "192.0.2.7"});
    // Comparing the whole dictionary also shows that the rotation item, present beforehand, is
    // gone.
    EXPECT_EQ(ticket.items(), (Dictionary{
                                  {"com.corvane.print.VORNOptions", Dictionary{{"VORNOptionAll", true}}},
                                  {"com.corvane.print.ControllerInformation.ControllerFamily", "Servane"},
                                  {"com.corvane.print.ControllerInformation.ControllerVersion", "6.0"},
                                  {"com.corvane.print.ClientInformation.UserName", "ann"},
                                  {"com.corvane.print.ClientInformation.ComputerName", "Büro 2"},
                                  {"com.corvane.print.ClientInformation.IPAddress", "192.0.2.7"},
                              }));
    EXPECT_EQ(ticket.creatorOf(keys::VORNOptions), "K");
}

TEST(ShellItems, WhatIsUnknownOrCannotBeShownIsRemoved)
{
    // The character þ (U+00FE) passes, while ÿ (U+00FF), a control character and the euro sign
    // each cost the whole name. An empty Value means that no item is there.
    const std::pair<std::optional<QString>, Value> computerNames[] = {
        {" þ", " þ"}, {"aÿ", {}}, {"a\x1F", {}}, {"a€", {}}, {std::nullopt, {}}};
    for (const auto& [name, written] : computerNames) {
        Ticket ticket;
        // Earlier values are written first, so that the second call has to remove them and not
        // merely skip them.
        WriteShellItems(ticket, {"earlier", "earlier", "earlier"});
        WriteShellItems(ticket, {.computerName = name});
        EXPECT_EQ(ticket[keys::ClientComputerName], written);
        EXPECT_FALSE(ticket.contains(keys::ClientUserName));
        EXPECT_FALSE(ticket.contains(keys::ClientIPAddress));
    }
}

} // namespace
} // namespace corvane
