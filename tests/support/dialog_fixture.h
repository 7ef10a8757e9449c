// Plays scenarios on the whole print dialog with the built plug-ins, each in a process of its own.
#pragma once

#include "support/test_support.h"

namespace corvane {

/// A test's scenarios share one home folder, which they know as `$HOME`. The test program must depend on
/// `drive` and on the bundles.
class WholeDialogTest : public testing::Test {
protected:
    /// Starts the dialog from the ticket `settings`.
    testing::AssertionResult drive(const QString& scenario, const Dictionary& settings = {});

    TemporaryHome home;
    /// More of the driver's options, for every scenario.
    QStringList options;

    /// The ticket that the last scenario printed last; empty when it printed none.
    Dictionary printed;
    /// All that the last scenario's process wrote to standard output and standard error.
    QByteArray log;
};

} // namespace corvane
