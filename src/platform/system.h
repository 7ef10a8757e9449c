// What the plug-ins ask about the machine and its user.
#pragma once

#include <QString>

#include <compare>
#include <optional>

namespace corvane {

struct SystemVersion {
    int majorVersion = 0;
    int minorVersion = 0;
    int bugFix = 0;

    // The checker takes the 0 that a defaulted comparison is compared with for a null pointer.
    // NOLINTNEXTLINE(modernize-use-nullptr)
    auto operator<=>(const SystemVersion&) const = default;
};

/// A current version, unless a test has set another.
SystemVersion GetSystemVersion();
void SetSystemVersion(SystemVersion version);

std::optional<QString> ConsoleUserName();
std::optional<QString> ComputerName();

/// The first IPv4 address of the interface that carries the default route.
std::optional<QString> PrimaryIPv4Address();

/// True when the current locale measures in inches.
bool UsesUSMeasurements();

} // namespace corvane
