/*
 * Sets up the global state that a panel's code expects, and takes it down after the test. The
 * constructor opens the bundle and ends in useOptions, which a test may call again for another
 * session; installFeatures exchanges the installed options alone. play hands the windows, the
 * ticket and the hooks to PlayScenario.
 */
#include "support/plugin_fixture.h"

#include "common/device_profile.h"
#include "common/ppd.h"
#include "host/options.h"
#include "platform/help.h"
#include "shell/installed_features.h"

namespace corvane {

PlugInTest::PlugInTest(const QString& bundlePath)
    : bundle(Bundle::open(BuildPath(bundlePath))), images_(bundle.resourcePath())
{
    EXPECT_TRUE(bundle) << "the bundle has not been built";
    gBundle = bundle;
    RegisterHelpBook(bundle);
    KDPInitialize();
    useOptions({});
}

PlugInTest::~PlugInTest()
{
    // The options were loaded for the current PPD, so they go before it is closed.
    UnloadInstallableOptions();
    PPDCloseCurrent();
    KDPFinalize();
    CorvanePDETerminate();
}

void PlugInTest::useOptions(const QStringList& options)
{
    UnloadInstallableOptions();
    PPDCloseCurrent();
    session = CreatePrintSession(ParseDialogOptions(options, BuildPath(".")));
    // `session` is a member, so its address stays the same when a later call replaces its
    // contents.
    CorvanePDEInitialize(&session);
    LoadInstallableOptions(PPDGetCurrent(), InstalledFeatures);
}

void PlugInTest::installFeatures(const std::vector<const char*>& features)
{
    UnloadInstallableOptions();
    // The list changes only after the options loaded from it are gone, and as a member it outlives
    // this call.
    features_.clear();
    for (const char* feature : features)
        features_.push_back({feature});
    LoadInstallableOptions(PPDGetCurrent(), features_);
}

testing::AssertionResult PlugInTest::play(const QString& scenario, const std::function<void()>& show)
{
    const Stage stage{.show = show,
                      .bundles = {bundle},
                      .ticket = [this] { return ticket().items(); },
                      .hooks = hooks,
                      .variables = {{"BUILD", BuildPath(".")}, {"HOME", home.path()}},
                      .patienceMs = patienceMs};
    const auto failure = PlayScenario(scenario, stage);
    if (!failure)
        return testing::AssertionSuccess();
    // The failure counts lines from 1, the list from 0.
    const QString step = scenario.split('\n').value(failure->line - 1).trimmed();
    return testing::AssertionFailure()
           << Format("line %d, %@: %@", failure->line, step, failure->reason).toStdString();
}

} // namespace corvane
