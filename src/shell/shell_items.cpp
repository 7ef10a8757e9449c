#include "shell/shell_items.h"

#include "common/keys.h"
#include "model/vorn_options.h"
#include "platform/system.h"

#include <algorithm>

namespace corvane {

namespace {

bool ControllerCanShow(const QString& name)
{
    return std::ranges::all_of(name, [](QChar c) { return c.unicode() >= 0x20 && c.unicode() <= 0xFE; });
}

Value ValueOf(const std::optional<QString>& text)
{
    return text ? Value(*text) : Value();
}

} // namespace

ClientInformation ClientInformation::ofThisMachine()
{
    return {ConsoleUserName(), ComputerName(), PrimaryIPv4Address()};
}

void WriteShellItems(Ticket& ticket, const ClientInformation& client)
{
    const Ticket::Writer out = ticket.writer(creators::K);
    out.set(keys::VORNOptions, Dictionary{{vorn_option_keys::All, true}});
    out.remove(keys::RotateBooklet180Degrees);
    out.set(keys::ControllerFamily, "Servane");
    out.set(keys::ControllerVersion, "6.0");
    out.set(keys::ClientUserName, ValueOf(client.userName));
    out.set(keys::ClientComputerName,
            ControllerCanShow(client.computerName.value_or("")) ? ValueOf(client.computerName) : Value());
    out.set(keys::ClientIPAddress, ValueOf(client.ipAddress));
}

} // namespace corvane
