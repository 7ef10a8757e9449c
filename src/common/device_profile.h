// The device profile: the features of the Vorn format that the printer understands.
#pragma once

#include "platform/value.h"

#include <vector>

namespace corvane {

/// The keys inside the profile's features, syntaxes and keywords.
namespace profile_keys {
constexpr auto ID = "ID";
constexpr auto Properties = "Properties";
constexpr auto Default = "Default";
constexpr auto Minimum = "Minimum";
constexpr auto Maximum = "Maximum";
constexpr auto CharacterSet = "CharacterSet";
constexpr auto Length = "Length";
/// Properties of a feature: it takes part in the exchange; some of its keywords are written as names.
constexpr auto VORN = "VORN";
constexpr auto KeywordsUseNameSyntax = "KeywordsUseNameSyntax";
/// Properties of a keyword: its text in a Vorn file; that text is a name.
constexpr auto VORNValue = "VORNValue";
constexpr auto NameSyntax = "NameSyntax";
} // namespace profile_keys

/// Loads "Device Profile.plist" of the plug-in's bundle. Without a profile every look-up finds nothing.
void KDPInitialize();
void KDPFinalize();

enum class SyntaxKind { Keyword, Name, Number };

std::optional<Dictionary> KDPGetFeature(const QString& name);

/// An absent `value` matches every feature that has the property.
std::vector<Dictionary> KDPGetFeaturesWithPropertyAndValue(const QString& property, const Value& value);
std::vector<Dictionary> KDPGetFeaturesWithProperty(const QString& property);

std::optional<Dictionary> KDPGetFeatureSyntax(const Dictionary& feature, SyntaxKind kind);
Value KDPGetFeatureProperty(const Dictionary& feature, const QString& property);
std::vector<Dictionary> KDPGetKeywordsWithPropertyAndValue(const Dictionary& feature, const QString& property,
                                                           const Value& value);

struct FeatureDefault {
    SyntaxKind kind;
    /// For a keyword, its name.
    Value value;
};

std::optional<FeatureDefault> KDPGetFeatureDefaultValue(const Dictionary& feature);

} // namespace corvane
