// Taking the settings of Vorn files into the current job.

#include "common/keys.h"
#include "common/pde.h"
#include "model/job_type.h"
#include "platform/files.h"
#include "platform/standard_dialogs.h"
#include "platform/text.h"
#include "shell/pde_sync.h"
#include "vorn/importer.h"
#include "vorn/vorn_dialogs.h"
#include "vorn/vorn_files.h"

#include <QFileInfo>
#include <QLocale>

namespace corvane {

namespace {

bool IsSecret(const QString& key, const Value& value)
{
    if (key == QLatin1String(job_type_keys::SavedJobLocation))
        return value.string().value_or(QString()).contains('@');
    return key == QLatin1String(job_type_keys::SecurePrintPassword) ||
           key == QLatin1String(keys::AccountingUserID) || key == QLatin1String(keys::AccountingAccountID);
}

/// Every merged item, without its secrets. The values come from a foreign file, and there may be many of
/// them, so the dump is written as it is made, and each of its values keeps to its line.
class MergeDump {
public:
    void item(const QString& key, const Value& value)
    {
        DescribeForLog(key, write_);
        write_(u"\n");
        if (IsSecret(key, value))
            write_(u"********");
        else
            DescribeForLog(value, write_, IsSecret);
        write_(u"\n");
    }

private:
    LogStream log_;
    const DescriptionSink write_ = [this](QStringView text) { log_(text); };
};

QString ReasonOf(VORNImportError error)
{
    const Bundle& bundle = GetPDEBundle();
    switch (error) {
    case VORNImportError::NotWellFormed:
        return bundle.localized("VORNNotWellFormed"_key);
    case VORNImportError::NotAJobTicket:
        break;
    case VORNImportError::TooManyNodesOrNames:
        return bundle.localized("VORNTooManyNodesOrNames"_key);
    case VORNImportError::TooManySpecialPages:
        return bundle.format("VORNTooManySpecialPages"_key,
                             QLocale().toString(static_cast<qlonglong>(kMostVORNSpecialPages)));
    }
    return bundle.localized("VORNNotAJobTicket"_key);
}

} // namespace

OSStatus VORNImportFileAtPath(const QString& path, Dictionary& items, QString& reason)
{
    FileError unread;
    const auto xml = ReadFile(path, read_limits::kJobTicket, &unread);
    if (!xml) {
        // A pipe, a device or a file far larger than any job is no job ticket, whatever else it may be.
        reason = unread.refused ? GetPDEBundle().localized("VORNNotAJobTicket"_key) : unread.reason;
        return kBadFileFormatErr;
    }
    auto imported = VORNImportFromMemory(*xml, CurrentVORNImportProfile(), items);
    if (const auto* error = std::get_if<VORNImportError>(&imported)) {
        reason = ReasonOf(*error);
        return kBadFileFormatErr;
    }
    items = std::move(std::get<Dictionary>(imported));
    return noErr;
}

OSStatus VORNImportMergeIntoJobTicket(PrintSession* session, const Dictionary& items)
{
    if (!session)
        return paramErr;
    Ticket* ticket = GetTicketFromSession(session, kPrintSettingsTicket);
    if (items.isEmpty() || !ticket)
        return noErr;

    // The panels store their settings before the merge: the reload would otherwise undo what the user has
    // just set on the shown panel and the files leave alone.
    if (const OSStatus status = PDESync(session, false); status != noErr)
        return status;
    MergeDump dump;
    for (const auto& [key, value] : items) {
        dump.item(key, value);
        ticket->writer(creators::Import).set(key, value);
    }
    return PDESync(session, true);
}

OSStatus VORNImportFiles(const QStringList& paths)
{
    const Bundle& bundle = GetPDEBundle();
    Dictionary items;
    QStringList failures;
    for (const QString& path : paths) {
        if (QString reason; VORNImportFileAtPath(path, items, reason) != noErr)
            failures +=
                bundle.format("VORNImportFailure"_key, DisplayPath(QFileInfo(path).fileName()), reason);
    }
    const OSStatus status = VORNImportMergeIntoJobTicket(GetCurrentPrintSession(), items);
    if (!failures.isEmpty()) {
        RunAlert({AlertKind::Caution,
                  bundle.localized(items.isEmpty() ? "VORNNothingImported"_key : "VORNPartlyImported"_key),
                  failures.join('\n'), bundle.localized("OK"_key)});
    }
    return status;
}

OSStatus RunModalVORNImportDialog()
{
    const QStringList paths =
        ChooseFiles({.title = GetPDEBundle().localized("VORNImportTitle"_key), .allowSeveral = true});
    if (!paths.isEmpty())
        VORNImportFiles(paths);
    return noErr;
}

} // namespace corvane
