// What the printer can do, according to the options that its PPD says are installed.
#pragma once

#include "platform/bundle.h"

#include <cups/ppd.h>

#include <span>

namespace corvane {

struct InstalledFeatureMap {
    const char* feature;
    /// The feature is installed when this PPD option has this choice; without an option it always is.
    const char* option = nullptr;
    const char* choice = nullptr;
    std::optional<StringKey> label;
    int value = 0;
};

/// The table must outlive UnloadInstallableOptions. False when options are already loaded or the PPD has
/// none.
bool LoadInstallableOptions(ppd_file_t* ppd, std::span<const InstalledFeatureMap> table);
void UnloadInstallableOptions();

/// The installed choice of a PPD option.
std::optional<QString> getInstallableOptionValue(const QString& keyword);

bool getInstalledFeature(std::string_view feature);
std::optional<int> getInstallableOptionTicketValue(std::string_view feature);
std::optional<QString> CopyLocalizedStringForInstalledFeatureFromPlugin(std::string_view feature,
                                                                        const Bundle& bundle);

} // namespace corvane
