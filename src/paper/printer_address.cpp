#include "paper/printer_address.h"

#include <QRegularExpression>

namespace corvane {

std::optional<PrinterAddress> PrinterAddressFromDeviceURI(const QString& uri)
{
    // Not QUrl, which rejects a whole URI for one careless character in its password or queue name.
    const QStringList components = uri.split('/');
    const QString scheme = components.first().toLower();
    if (components.size() < 3 || scheme == "pap:")
        return std::nullopt;

    const QRegularExpression hostAndPort(R"(^(?:\[([^\]]*)\]|([^:?#]*))(?::(\d+))?)");
    const QRegularExpressionMatch match = hostAndPort.match(components[2].section('@', -1));
    PrinterAddress address{match.captured(1) + match.captured(2)};
    const int port = match.captured(3).toUShort();
    if (port != 0 && QStringList{"ipp:", "ipps:", "http:", "https:"}.contains(scheme))
        address.port = port;
    return address;
}

} // namespace corvane
