// What each finisher of the sample printer brings, read from its PPD as the shell reads it.

#include "shell/installed_features.h"

#include "platform/files.h"
#include "support/test_support.h"

#include <QFile>

namespace corvane {
namespace {

const QStringList kStaples{"1StapleTL", "1StapleTR", "1StapleBL", "1StapleBR",
                           "2StaplesL", "2StaplesT", "2StaplesR", "2StaplesB"};

/// The sample PPD with its finisher's default, or the group that holds it, changed.
QByteArray SamplePPD(const QByteArray& from, const QByteArray& to)
{
    QByteArray text = ReadFile(SourcePath("printers/corvane-cl-m40.ppd"), read_limits::kPPD).value();
    // Without this check a text that the PPD does not have would leave it unchanged, and the case
    // would test the wrong finisher.
    EXPECT_TRUE(text.contains(from));
    return text.replace(from, to);
}

TEST(InstalledFeatures, FollowTheFinisherThatThePPDNames)
{
    const TemporaryHome home;
    const Bundle panteo = Bundle::open(BuildPath("plugins/Panteo.plugin"));
    const QByteArray finisher = "*DefaultOption1: HCSSM40";
    const QByteArray group = "*OpenGroup: InstallableOptions/";
    // Each case gives the line to put in place of the finisher's default and the features then
    // expected. The finisher case replaces the line by itself and so tests the sample as it is;
    // the group case renames the group instead, so that the finisher is no longer found among the
    // installable options.
    const std::pair<QByteArray, QStringList> cases[] = {
        {"*DefaultOption1: StdFinisher", {"SlipSheets", "Offset", "SimpleCatchTrayKey"}},
        {"*DefaultOption1: YFA", {"SlipSheets", "Offset", "Custom", "SimpleCatchTrayKey"}},
        {"*DefaultOption1: HCSM40", {"SlipSheets", "Offset", "SimpleCatchTrayKey", "StackerTray1Key"}},
        {finisher, QStringList{"SlipSheets", "Offset", "SimpleCatchTrayKey", "StackerTray1Key"} + kStaples},
        {"*DefaultOption1: Nothing", {}},
        {group, {}},
    };
    // Cases 1 and 3, counted from 0, together hold each feature of the table, so a feature that
    // must be absent is asked for as well. The indexes have to follow when cases are moved.
    const QStringList everyFeature = cases[1].second + cases[3].second;
    for (const auto& [changed, installed] : cases) {
        const QByteArray ppdText =
            changed == group ? SamplePPD(group, "*OpenGroup: Accessories/") : SamplePPD(finisher, changed);
        const std::unique_ptr<ppd_file_t, decltype(&ppdClose)> ppd(
            ppdOpenFile(QFile::encodeName(home.write("printer.ppd", ppdText))), ppdClose);
        ASSERT_TRUE(ppd);
        EXPECT_EQ(LoadInstallableOptions(ppd.get(), InstalledFeatures), !installed.isEmpty());
        for (const QString& feature : everyFeature) {
            EXPECT_EQ(getInstalledFeature(feature.toStdString()), installed.contains(feature))
                << changed.constData() << ' ' << qPrintable(feature);
        }
        // Both a ticket value and a label are expected from an installed tray, and neither from
        // one that is missing.
        const auto tray = [&](const char* feature, int value, const char* label) {
            const bool has = installed.contains(feature);
            EXPECT_EQ(getInstallableOptionTicketValue(feature), has ? std::optional(value) : std::nullopt);
            EXPECT_EQ(CopyLocalizedStringForInstalledFeatureFromPlugin(feature, panteo),
                      has ? std::optional<QString>(label) : std::nullopt);
        };
        tray("SimpleCatchTrayKey", 3, "Top Tray");
        tray("StackerTray1Key", 4, "Main Tray");
        // Offset has no label even where it is installed.
        EXPECT_EQ(CopyLocalizedStringForInstalledFeatureFromPlugin("Offset", panteo), std::nullopt);
        // The options stay loaded beyond the loop's own variables, so each case clears them for
        // the next.
        UnloadInstallableOptions();
    }
}

} // namespace
} // namespace corvane
