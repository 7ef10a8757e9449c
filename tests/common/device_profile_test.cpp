#include "common/device_profile.h"

#include "common/pde.h"
#include "platform/property_list.h"
#include "support/test_support.h"

namespace corvane {
namespace {

using testing::ElementsAre;

Dictionary WithProperty(const QString& property, const Value& value)
{
    return {{"Properties", Dictionary{{property, value}}}};
}

Dictionary Default(const Value& value)
{
    return {{"Default", value}};
}

TEST(DeviceProfile, FeaturesAreFoundWhileTheProfileIsLoaded)
{
    const TemporaryHome home;
    const auto writeProfile = [&](const Dictionary& features) {
        home.write("Contents/Resources/Device Profile.plist",
                   PropertyListXML(Dictionary{{"Features", features}}));
    };
    home.write("Contents/Info.plist", PropertyListXML(Dictionary()));
    gBundle = Bundle::open(home.path());
    KDPFinalize();
    KDPInitialize();
    EXPECT_TRUE(KDPGetFeaturesWithProperty("VORN").empty());

    const Dictionary exchanged = WithProperty("VORN", true), local = WithProperty("VORN", false);
    writeProfile({{"A", exchanged}, {"B", local}, {"C", WithProperty("Other", true)}, {"D", "no feature"}});
    KDPInitialize();
    writeProfile({});
    KDPInitialize();
    EXPECT_EQ(KDPGetFeature("B"), local);
    EXPECT_EQ(KDPGetFeature("D"), std::nullopt);
    EXPECT_THAT(KDPGetFeaturesWithPropertyAndValue("VORN", true), ElementsAre(exchanged));
    EXPECT_THAT(KDPGetFeaturesWithProperty("VORN"), ElementsAre(exchanged, local));

    KDPFinalize();
    EXPECT_EQ(KDPGetFeature("B"), std::nullopt);
    gBundle = {};
}

TEST(DeviceProfile, KeywordsAreFoundByAProperty)
{
    const Dictionary blue = WithProperty("VORNValue", "blue");
    const Dictionary keywords{{"Blue", blue}, {"Red", WithProperty("VORNValue", "red")}};
    const Dictionary feature{{"Syntax", Dictionary{{"Keyword", keywords}}}};
    EXPECT_THAT(KDPGetKeywordsWithPropertyAndValue(feature, "VORNValue", "blue"), ElementsAre(blue));
    EXPECT_TRUE(KDPGetKeywordsWithPropertyAndValue({}, "VORNValue", "blue").empty());
}

TEST(DeviceProfile, TheDefaultIsAKeywordElseANameElseANumber)
{
    const auto defaultOf = [](const Value& keyword, const Value& name, const Value& number) {
        const Dictionary keywords{{"A", Default(false)}, {"B", Default(keyword)}};
        return KDPGetFeatureDefaultValue(
            {{"Syntax",
              Dictionary{{"Keyword", keywords}, {"Name", Default(name)}, {"Number", Default(number)}}}});
    };
    using testing::FieldsAre, testing::Optional;
    EXPECT_THAT(defaultOf(true, "name", 1), Optional(FieldsAre(SyntaxKind::Keyword, "B")));
    EXPECT_THAT(defaultOf(false, "name", 1), Optional(FieldsAre(SyntaxKind::Name, "name")));
    EXPECT_THAT(defaultOf({}, {}, 1), Optional(FieldsAre(SyntaxKind::Number, 1)));
    EXPECT_FALSE(defaultOf("true", 5, "five"));
    EXPECT_FALSE(KDPGetFeatureDefaultValue({}));
}

} // namespace
} // namespace corvane
