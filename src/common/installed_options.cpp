/*
 * Answers which features a printer has by joining the choices marked in its PPD with a table from
 * the caller. LoadInstallableOptions stores both in shared state, the look-ups test the table's
 * rows against it through Installs, and UnloadInstallableOptions must run before another load can
 * take effect.
 */
#include "common/installed_options.h"

namespace corvane {

namespace {

/// The installed choice by the keyword of its option.
std::optional<QHash<QString, QString>> installableOptionsDict;
// A view of the caller's rows, not a copy.
std::span<const InstalledFeatureMap> featureMap;

bool Installs(const InstalledFeatureMap& row, std::string_view feature)
{
    // An option that the PPD lacks yields no value, which equals no choice, so its row does not
    // count.
    return row.feature == feature &&
           (!row.option || getInstallableOptionValue(row.option) == QString(row.choice));
}

} // namespace

bool LoadInstallableOptions(ppd_file_t* ppd, std::span<const InstalledFeatureMap> table)
{
    if (installableOptionsDict)
        return false;
    // Set before the PPD is tested, so rows without an option count as installed even when there
    // is no PPD and the result is false.
    featureMap = table;
    installableOptionsDict.emplace();
    if (!ppd)
        return false;

    // Marks each option's default choice, which is the one that ppdFindMarkedChoice then finds.
    ppdMarkDefaults(ppd);
    for (const ppd_group_t& group : std::span(ppd->groups, ppd->num_groups)) {
        if (std::string_view(group.name) != "InstallableOptions")
            continue;
        for (const ppd_option_t& option : std::span(group.options, group.num_options)) {
            if (const ppd_choice_t* marked = ppdFindMarkedChoice(ppd, option.keyword))
                installableOptionsDict->insert(option.keyword, marked->choice);
        }
    }
    return !installableOptionsDict->isEmpty();
}

void UnloadInstallableOptions()
{
    installableOptionsDict.reset();
    featureMap = {};
}

std::optional<QString> getInstallableOptionValue(const QString& keyword)
{
    if (!installableOptionsDict || !installableOptionsDict->contains(keyword))
        return std::nullopt;
    return installableOptionsDict->value(keyword);
}

bool getInstalledFeature(std::string_view feature)
{
    return getInstallableOptionTicketValue(feature).has_value();
}

std::optional<int> getInstallableOptionTicketValue(std::string_view feature)
{
    // The first matching row wins, so the table's order matters. A value of 0 still means
    // installed.
    for (const InstalledFeatureMap& row : featureMap) {
        if (Installs(row, feature))
            return row.value;
    }
    return std::nullopt;
}

std::optional<QString> CopyLocalizedStringForInstalledFeatureFromPlugin(std::string_view feature,
                                                                        const Bundle& bundle)
{
    if (!bundle)
        return std::nullopt;
    for (const InstalledFeatureMap& row : featureMap) {
        if (!Installs(row, feature))
            continue;
        // A matching row without a label lets the search go on to later rows, unless it also has
        // no option, which ends it.
        if (row.label)
            return bundle.localized(*row.label);
        if (!row.option)
            break;
    }
    return std::nullopt;
}

} // namespace corvane
