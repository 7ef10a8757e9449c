#include "paper/printer_address.h"

#include <QRegularExpression>

namespace corvane {

std::optional<PrinterAddress> PrinterAddressFromDeviceURI(const QString& uri)
{
    // Not QUrl, which rejects a whole URI for one careless character in its password or queue name.
    const qsizetype schemeEnd = uri.indexOf("://");
    const QString scheme = uri.left(schemeEnd).toLower();
    // Other schemes, such as that of a printer on USB or AppleTalk, name no host that answers IPP.
    if (schemeEnd < 0 || !QStringList{"ipp", "ipps", "http", "https", "socket", "lpd"}.contains(scheme))
        return std::nullopt;

    const QString rest = uri.sliced(schemeEnd + 3);
    static const QRegularExpression authorityEnd("[/?#]");
    qsizetype end = rest.indexOf(authorityEnd);
    if (end < 0)
        end = rest.size();
    // An @ further on may end a password that holds one of those characters: then any part could be the
    // host, and none is asked.
    if (rest.indexOf('@', end) >= 0)
        return PrinterAddress{};
    static const QRegularExpression hostAndPort(R"(^(?:\[([^\]]*)\]|([^:]*))(?::(\d+))?)");
    const QRegularExpressionMatch match = hostAndPort.match(rest.first(end).section('@', -1));
    PrinterAddress address{match.captured(1) + match.captured(2)};
    const int port = match.captured(3).toUShort();
    if (port != 0 && QStringList{"ipp", "ipps", "http", "https"}.contains(scheme))
        address.port = port;
    return address;
}

} // namespace corvane
