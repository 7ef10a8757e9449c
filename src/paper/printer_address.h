// Where a printer is asked for its papers.
#pragma once

#include <QString>

#include <optional>

namespace corvane {

struct PrinterAddress {
    /// A name or a number; an IPv6 number comes without its brackets. Empty for an address that is not known.
    QString host;
    /// Nothing for the default IPP port.
    std::optional<int> port;
    /// The printer is spoken to in TLS from the first byte, as the schemes ipps and https ask.
    bool encrypted = false;

    bool operator==(const PrinterAddress&) const = default;
};

/// Nothing for a URI whose scheme names no network host, such as that of a printer on USB or AppleTalk. The
/// URI's port counts only when it is one for IPP or HTTP, since a socket or LPD port does not answer IPP; its
/// user name and password never do, so that they are neither sent nor shown as part of a host name. The host
/// is empty when the URI does not show where the password ends and the host begins.
std::optional<PrinterAddress> PrinterAddressFromDeviceURI(const QString& uri);

} // namespace corvane
