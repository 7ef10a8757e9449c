// Where a printer is asked for its papers.
#pragma once

#include <QString>

#include <optional>

namespace corvane {

struct PrinterAddress {
    /// A name or a number; an IPv6 number comes without its brackets.
    QString host;
    /// Nothing for the default IPP port.
    std::optional<int> port;

    bool operator==(const PrinterAddress&) const = default;
};

/// Nothing for a printer on AppleTalk and for a URI that has no place for a host. The URI's port counts only
/// when it is one for IPP or HTTP, since a socket or LPD port does not answer IPP; its user name and password
/// never do, so that they are neither sent nor shown as part of a host name.
std::optional<PrinterAddress> PrinterAddressFromDeviceURI(const QString& uri);

} // namespace corvane
