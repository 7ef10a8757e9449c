#include "paper/printer_address.h"

#include <QRegularExpression>

#include <algorithm>

namespace corvane {

namespace {

struct Scheme {
    const char* name;
    /// Its port answers IPP.
    bool portAnswersIPP;
    bool encrypted;
};

// Other schemes, such as that of a printer on USB or AppleTalk, name no host that answers IPP. A URI without
// a port, or with one that does not answer IPP, is asked at the default IPP port.
constexpr Scheme kSchemes[] = {
    {"ipp", true, false},  {"ipps", true, true},     {"http", true, false},
    {"https", true, true}, {"socket", false, false}, {"lpd", false, false},
};

} // namespace

std::optional<PrinterAddress> PrinterAddressFromDeviceURI(const QString& uri)
{
    // Not QUrl, which rejects a whole URI for one careless character in its password or queue name.
    const qsizetype schemeEnd = uri.indexOf("://");
    const QString name = uri.left(schemeEnd).toLower();
    const auto* scheme =
        std::ranges::find_if(kSchemes, [&name](const Scheme& each) { return name == each.name; });
    if (schemeEnd < 0 || scheme == std::end(kSchemes))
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
    const int port = match.captured(3).toUShort();
    return PrinterAddress{match.captured(1) + match.captured(2),
                          port != 0 && scheme->portAnswersIPP ? std::optional(port) : std::nullopt,
                          scheme->encrypted};
}

} // namespace corvane
