/*
 * Plays a scenario by running the `drive` program on files in the test's home folder: the settings
 * and the scenario go in, the printed ticket and the log come back, and the exit code decides the
 * result.
 */
#include "support/dialog_fixture.h"

#include "platform/property_list.h"

#include <QFile>

namespace corvane {

testing::AssertionResult WholeDialogTest::drive(const QString& scenario, const Dictionary& settings)
{
    const QString output = home.path("printed.plist");
    // A ticket left by an earlier scenario would pass for this one's when nothing gets printed.
    QFile::remove(output);
    const QString start = home.write("settings.plist", PropertyListXML(settings));
    const QString file = home.write("scenario.drive", scenario.toUtf8());
    const ToolResult result = RunTool(
        BuildPath("bin/drive"),
        QStringList{"--home", home.path(), "--settings", start, "--output", output} + options << file);

    printed = ReadPropertyList(output, read_limits::kSettings).dictionary().value_or(Dictionary());
    log = result.output + result.errors;
    if (result.exitCode == 0)
        return testing::AssertionSuccess();
    // The driver's last words are "FILE:LINE: reason".
    const QString verdict = QString::fromUtf8(result.errors).section(file + ':', -1);
    // After "FILE:3: reason" the verdict is "3: reason", so the step is item 2 of the split
    // scenario, its third line.
    const QString step = scenario.split('\n').value(verdict.section(':', 0, 0).toInt() - 1).trimmed();
    return testing::AssertionFailure() << step.toStdString() << ", line " << verdict.toStdString();
}

} // namespace corvane
