/*
 * Answers questions about the machine, its user and its locale by asking the C library, Qt and the
 * kernel's route table anew at each call. The system version alone is a variable of the process,
 * read and written without a lock. A look-up that fails gives nullopt.
 */
#include "platform/system.h"

#include "platform/files.h"

#include <QLocale>
#include <QSysInfo>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <pwd.h>
#include <unistd.h>

#include <memory>

namespace corvane {

namespace {

SystemVersion gSystemVersion{10, 6, 0};

std::optional<QByteArray> PrimaryInterface()
{
    // A table that cannot be read counts as empty, and so gives no interface.
    const QByteArray routes = ReadFile("/proc/net/route", read_limits::kResource).value_or(QByteArray());
    for (const QByteArray& route : routes.split('\n')) {
        const QList<QByteArray> fields = route.split('\t');
        // The second column is the destination, in hexadecimal, and all zeros mark the default
        // route. A line too short to have that column yields an empty array here and is passed
        // over.
        if (fields.value(1) == "00000000")
            return fields.first();
    }
    return std::nullopt;
}

} // namespace

SystemVersion GetSystemVersion()
{
    return gSystemVersion;
}

void SetSystemVersion(SystemVersion version)
{
    gSystemVersion = version;
}

std::optional<QString> ConsoleUserName()
{
    if (const passwd* user = getpwuid(getuid()))
        return QString::fromLocal8Bit(user->pw_name);
    return std::nullopt;
}

std::optional<QString> ComputerName()
{
    const QString name = QSysInfo::machineHostName();
    return name.isEmpty() ? std::nullopt : std::optional(name);
}

std::optional<QString> PrimaryIPv4Address()
{
    const auto primary = PrimaryInterface();
    ifaddrs* first = nullptr;
    if (!primary || getifaddrs(&first) != 0)
        return std::nullopt;
    // Frees the whole list on either way out.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface without an address has a null `ifa_addr`.
        if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET && *primary == entry->ifa_name)
            return inet_ntoa(reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr);
    }
    return std::nullopt;
}

bool UsesUSMeasurements()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem;
}

} // namespace corvane
