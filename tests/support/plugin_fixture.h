// Puts a test where a panel's code stands while the print dialog is open.
#pragma once

#include "common/images.h"
#include "common/installed_options.h"
#include "common/pde.h"
#include "drive/driver.h"
#include "support/test_support.h"

namespace corvane {

/// The bundle's resources, a current print session on the sample printer with its PPD, finisher and device
/// profile, the picture cache, the help book and an empty home folder. The code under test is the test
/// program's own; the bundle's is not loaded.
class PlugInTest : public testing::Test {
protected:
    explicit PlugInTest(const QString& bundlePath = "plugins/Panteo.plugin");
    ~PlugInTest() override;

    Ticket& ticket() { return session.tickets[kPrintSettingsTicket]; }

    /// Replaces the session by one with these options of the print dialog.
    void useOptions(const QStringList& options);
    /// From now on exactly these features are installed.
    void installFeatures(const std::vector<const char*>& features);

    /// Calls `show` and plays the scenario on the windows that it opens. `expect ticket` reads ticket().
    testing::AssertionResult play(const QString& scenario, const std::function<void()>& show);

    TemporaryHome home;
    Bundle bundle;
    PrintSession session;
    /// For the scenario's `call NAME`.
    QMap<QString, std::function<void()>> hooks;
    /// How long a step waits for its target.
    int patienceMs = Stage().patienceMs;

private:
    ImageImportManager images_;
    std::vector<InstalledFeatureMap> features_;
};

} // namespace corvane
