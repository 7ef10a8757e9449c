// Tickets and preference files whose values have the wrong types: nothing crashes, and such a value reads as
// absent.

#include "common/keys.h"
#include "platform/files.h"
#include "platform/property_list.h"
#include "platform/text.h"
#include "support/dialog_fixture.h"

#include <QDir>
#include <QRegularExpression>

namespace corvane {
namespace {

/// Every panel, and the dialogs that read the preference files, opened and closed again.
constexpr auto kVisits = R"(
    pane Panteo
    panel PaperOutput
    choose KPDE 107 SetupStockLibrary
    click KPDE 27109
    panel SpecialPagesTitle
    panel ImageOptions
    panel JobNotes
    panel BookletWatermarkPanelTitle
    choose KPDE 6010 Setup...
    cancel
    panel Advanced
    pane Accounting
)";

/// As deep as the files and tickets go, and one more.
constexpr int kDeepest = 5;

/// The same value with every leaf of another type, and every container at `depth` too, so that a reader
/// meets the wrong type at each level once. When `kept` is false, what would change is left out instead.
Value OfOtherType(const Value& value, int depth, bool kept = true)
{
    const auto array = value.array();
    const auto dictionary = value.dictionary();
    if (depth > 0 && dictionary) {
        Dictionary changed;
        for (const auto& [key, member] : *dictionary)
            changed.set(key, OfOtherType(member, depth - 1, kept));
        return changed;
    }
    if (depth > 0 && array) {
        Array changed;
        for (const Value& element : *array) {
            if (Value other = OfOtherType(element, depth - 1, kept); !other.isAbsent())
                changed.push_back(std::move(other));
        }
        return changed;
    }
    if (!kept)
        return {};
    if (dictionary)
        return Array{"7"};
    if (array)
        return Dictionary{{"0", 7}};
    if (value.string())
        return 7;
    return "7";
}

/// Each value that is no dictionary or array, by its path.
void CollectLeaves(const Value& value, const QString& path, std::map<QString, Value>& leaves)
{
    if (const auto dictionary = value.dictionary()) {
        for (const auto& [key, member] : *dictionary)
            CollectLeaves(member, path + '/' + key, leaves);
    } else if (const auto array = value.array()) {
        for (int index = 0; index < array->size(); ++index)
            CollectLeaves(array->at(index), Format("%@/%d", path, index), leaves);
    } else {
        leaves[path] = value;
    }
}

std::map<QString, Value> Leaves(const Value& value)
{
    std::map<QString, Value> leaves;
    CollectLeaves(value, {}, leaves);
    return leaves;
}

/// What a dialog that is given `wrong` prints must be what it prints when given `absent`, the same without
/// the values of the wrong type, but for those of them that it leaves as they are.
void ExpectReadAsAbsent(const Dictionary& printed, const Dictionary& printedFromAbsent,
                        const Dictionary& wrong, const std::string& what)
{
    const auto shown = Leaves(printed), expected = Leaves(printedFromAbsent), given = Leaves(wrong);
    for (const auto& [path, value] : shown) {
        const auto found = expected.find(path);
        const Value& right = found != expected.end() ? found->second
                             : given.contains(path)  ? given.at(path)
                                                     : Value();
        EXPECT_EQ(value, right) << what << ": " << path.toStdString();
    }
    for (const auto& [path, value] : expected)
        EXPECT_TRUE(shown.contains(path)) << what << ": " << path.toStdString() << " is missing";
}

QString Scenario(const char* name)
{
    return ReadFile(SourcePath(Format("tests/scenarios/%@.drive", name)), read_limits::kResource).value();
}

/// The scenario's choice of printer and plug-ins.
QString PrinterOf(const QString& scenario)
{
    return scenario.split('\n').filter(QRegularExpression("^options ")).join('\n') + '\n';
}

using WrongTypes = WholeDialogTest;

TEST_F(WrongTypes, InATicketReadAsAbsent)
{
    for (const char* job : {"whole_job_special_pages", "whole_job_booklet"}) {
        const QString setup = Scenario(job);
        ASSERT_TRUE(drive(setup)) << log.data();
        const Dictionary full = printed;

        for (int depth = 1; depth <= kDeepest; ++depth) {
            const std::string what = Format("%@ at depth %d", job, depth).toStdString();
            const Dictionary absent = OfOtherType(full, depth, false).dictionary().value();
            ASSERT_TRUE(drive(PrinterOf(setup) + kVisits + "ok", absent)) << what << log.data();
            const Dictionary fromAbsent = printed;
            const Dictionary wrong = OfOtherType(full, depth).dictionary().value();
            ASSERT_TRUE(drive(PrinterOf(setup) + kVisits + "ok", wrong)) << what << log.data();
            ExpectReadAsAbsent(printed, fromAbsent, wrong, what);
        }
    }
}

TEST_F(WrongTypes, InPreferenceFilesReadAsAbsent)
{
    const QString printer = PrinterOf(Scenario("whole_job_booklet"));
    const QString stored = printer + R"(
        panel PaperOutput
        choose KPDE 107 SetupStockLibrary
        choose KPDE 27101 "My Paper List"
        press New...
        type KPDE 22060 Card
        ok
        click KPDE 27109
        panel BookletWatermarkPanelTitle
        choose KPDE 6007 New...
        type KPDE 6002 Proof
        ok
        choose KPDE 6010 Setup...
        type KPDE 2003 Letterhead
        ok
        panel JobNotes
        type Kshl 2001 "Annual report"
        ok
    )";
    const QString absent = R"(
        panel PaperOutput
        choose KPDE 107 SetupStockLibrary
        choose KPDE 27101 "My Paper List"
        expect KPDE 27100 lacks Card
        click KPDE 27109
        panel BookletWatermarkPanelTitle
        expect KPDE 6007 item Proof absent
        expect KPDE 6010 item Letterhead absent
    )";
    const QStringList folders{home.path("config"), home.path("data/Corvane")};

    for (int depth = 0; depth <= kDeepest; ++depth) {
        for (const QString& folder : folders)
            QDir(folder).removeRecursively();
        ASSERT_TRUE(drive(printer + kVisits + "ok")) << log.data();
        const Dictionary fresh = printed;
        ASSERT_TRUE(drive(stored)) << log.data();
        home.write("config/com.corvane.print.jobnotes.plist",
                   PropertyListXML(Dictionary{{"useDocumentNameAsJobName", true},
                                              {"useLoginNameAsSenderName", true},
                                              {"useLoginNameAsRecipientName", true}}));

        QStringList files;
        for (const QString& folder : folders) {
            for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
                const Value contents = ReadPropertyList(file.filePath(), read_limits::kSettings);
                ASSERT_FALSE(contents.isAbsent()) << file.filePath().toStdString();
                ASSERT_FALSE(ReplaceFile(file.filePath(), PropertyListXML(OfOtherType(contents, depth))));
                files += file.fileName();
            }
        }
        EXPECT_GE(files.size(), 4) << files.join(' ').toStdString();

        ASSERT_TRUE(drive(printer + absent + kVisits + "ok")) << "at depth " << depth << log.data();
        EXPECT_EQ(printed, fresh) << "at depth " << depth;
    }
}

} // namespace
} // namespace corvane
