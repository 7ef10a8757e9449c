// The print-settings items that the shell writes on its own account.
#pragma once

#include "platform/printing.h"

namespace corvane {

/// Who is printing, and from where.
struct ClientInformation {
    std::optional<QString> userName;
    std::optional<QString> computerName;
    std::optional<QString> ipAddress;

    static ClientInformation ofThisMachine();
};

/// The Vorn options and the controller and client items. What is not known of the client is removed.
void WriteShellItems(Ticket& ticket, const ClientInformation& client);

} // namespace corvane
