/*
 * Answers questions about the device's features from a property list in the plug-in's bundle.
 * KDPInitialize loads it into one shared dictionary and KDPFinalize drops it; outside that span
 * every lookup behaves as if there were no features. Missing or wrongly typed entries are read as
 * empty dictionaries, so nested lookups need no checks between their steps.
 */
#include "common/device_profile.h"

#include "common/pde.h"
#include "platform/files.h"
#include "platform/property_list.h"

namespace corvane {

namespace {

// Empty until the profile has been loaded, and again after KDPFinalize.
std::optional<Dictionary> dev_profile;

Dictionary DictionaryOf(const Value& value)
{
    // Turns anything that is not a dictionary into an empty one, which lets callers chain lookups.
    return value.dictionary().value_or(Dictionary());
}

Dictionary Features()
{
    return dev_profile ? DictionaryOf((*dev_profile)["Features"]) : Dictionary();
}

const char* NameOf(SyntaxKind kind)
{
    return kind == SyntaxKind::Keyword ? "Keyword" : kind == SyntaxKind::Name ? "Name" : "Number";
}

Dictionary SyntaxOf(const Dictionary& feature, SyntaxKind kind)
{
    return KDPGetFeatureSyntax(feature, kind).value_or(Dictionary());
}

/// Features and keywords keep their properties alike.
std::vector<Dictionary> EntriesWithProperty(const Dictionary& entries, const QString& property,
                                            const Value& value)
{
    std::vector<Dictionary> found;
    for (const auto& [name, stored] : entries) {
        const Dictionary entry = DictionaryOf(stored);
        const Value own = KDPGetFeatureProperty(entry, property);
        // The entry must have the property in any case. An absent value then matches whatever is
        // stored, while a given one must be equal.
        if (!own.isAbsent() && (value.isAbsent() || own == value))
            found.push_back(entry);
    }
    return found;
}

} // namespace

void KDPInitialize()
{
    // Once the profile is loaded, further calls do nothing. If reading yields no dictionary, the
    // next call tries again.
    if (!dev_profile)
        dev_profile =
            ReadPropertyList(GetPDEBundle().resourcePath("Device Profile.plist"), read_limits::kResource)
                .dictionary();
}

void KDPFinalize()
{
    dev_profile.reset();
}

std::optional<Dictionary> KDPGetFeature(const QString& name)
{
    return Features()[name].dictionary();
}

std::vector<Dictionary> KDPGetFeaturesWithPropertyAndValue(const QString& property, const Value& value)
{
    return EntriesWithProperty(Features(), property, value);
}

std::vector<Dictionary> KDPGetFeaturesWithProperty(const QString& property)
{
    // The empty value is the absent one, which EntriesWithProperty takes to mean any value.
    return KDPGetFeaturesWithPropertyAndValue(property, {});
}

std::optional<Dictionary> KDPGetFeatureSyntax(const Dictionary& feature, SyntaxKind kind)
{
    return DictionaryOf(feature["Syntax"])[NameOf(kind)].dictionary();
}

Value KDPGetFeatureProperty(const Dictionary& feature, const QString& property)
{
    return DictionaryOf(feature[profile_keys::Properties])[property];
}

std::vector<Dictionary> KDPGetKeywordsWithPropertyAndValue(const Dictionary& feature, const QString& property,
                                                           const Value& value)
{
    return EntriesWithProperty(SyntaxOf(feature, SyntaxKind::Keyword), property, value);
}

// Keywords are tried first, then a name, then a number. A keyword marks itself as the default with
// a true flag in its own entry, whereas the name and number syntaxes hold the default value
// itself.
std::optional<FeatureDefault> KDPGetFeatureDefaultValue(const Dictionary& feature)
{
    for (const auto& [keyword, entry] : SyntaxOf(feature, SyntaxKind::Keyword)) {
        if (DictionaryOf(entry)[profile_keys::Default].boolean().value_or(false))
            return FeatureDefault{SyntaxKind::Keyword, keyword};
    }
    // A default of the wrong type is passed over: a number stored under the name syntax is not
    // returned, and the search goes on to the number syntax.
    if (const Value name = SyntaxOf(feature, SyntaxKind::Name)[profile_keys::Default]; name.string())
        return FeatureDefault{SyntaxKind::Name, name};
    if (const Value number = SyntaxOf(feature, SyntaxKind::Number)[profile_keys::Default]; number.real())
        return FeatureDefault{SyntaxKind::Number, number};
    return std::nullopt;
}

} // namespace corvane
