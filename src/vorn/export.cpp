// Saving the current job's settings as a Vorn file.

#include "common/keys.h"
#include "common/pde.h"
#include "model/page_globals.h"
#include "model/ticket_fields.h"
#include "platform/files.h"
#include "platform/standard_dialogs.h"
#include "shell/pde_sync.h"
#include "vorn/ticket_writer.h"
#include "vorn/vorn_dialogs.h"
#include "vorn/vorn_files.h"

#include <QFileInfo>

#include <cmath>

namespace corvane {

namespace {

Dictionary CorvaneItems(const Ticket& ticket)
{
    Dictionary items;
    for (const auto& [key, value] : ticket.items()) {
        if (key.startsWith(keys::Prefix))
            items.set(key, value);
    }
    return items;
}

/// A paper without a size of its own is exported in the size of the document's page.
void TakePageSize(const Ticket* pageFormat)
{
    if (!pageFormat)
        return;
    const Dictionary paper = DictionaryOf((*pageFormat)[keys::PaperInfoTicket]);
    const Array edges = paper[keys::PMUnadjustedPaperRect].array().value_or(Array());
    const auto span = [&](int from, int to) {
        // The paper sizes are listed in whole points.
        const double points =
            std::round(edges.value(to).real().value_or(0) - edges.value(from).real().value_or(0));
        return std::abs(points) <= std::numeric_limits<float>::max() ? static_cast<float>(points) : 0;
    };
    enum { kTop, kLeft, kBottom, kRight };
    PageWidth = span(kLeft, kRight);
    PageLength = span(kTop, kBottom);
}

} // namespace

OSStatus VORNExportToFileAtPath(const QString& path, QString& reason)
{
    PrintSession* session = GetCurrentPrintSession();
    const OSStatus status = PDESync(session, false);
    const Ticket* ticket = status == noErr ? GetTicketFromSession(session, kPrintSettingsTicket) : nullptr;
    TakePageSize(GetTicketFromSession(session, kPageFormatTicket));
    const QByteArray document = ticket ? WriteVORN(CorvaneItems(*ticket)) : QByteArray();
    // With nothing to write no file is made and the user is told why: an empty file is no job ticket, and it
    // would replace one that was sound.
    if (document.isEmpty()) {
        reason = GetPDEBundle().localized("VORNSettingsUnavailable"_key);
        return status != noErr ? status : paramErr;
    }
    // For its owner only, as the print-settings ticket is: it carries the accounting user and account codes.
    if (const std::error_code error = ReplaceFile(path, document, FileAccess::OwnerOnly)) {
        reason = error == WriteRefusal::ForeignLink ? GetPDEBundle().localized("VORNForeignLink"_key)
                                                    : QString::fromLocal8Bit(error.message());
        return kInputOutputErr;
    }
    return noErr;
}

OSStatus RunModalVORNExportDialog()
{
    const Bundle& bundle = GetPDEBundle();
    const auto path = ChooseFileToSave(bundle.localized("VORNExportTitle"_key));
    if (!path)
        return noErr;
    QString reason;
    const OSStatus status = VORNExportToFileAtPath(*path, reason);
    if (status != noErr) {
        RunAlert({AlertKind::Stop,
                  bundle.format("VORNExportFailed"_key, DisplayPath(QFileInfo(*path).fileName())), reason,
                  bundle.localized("OK"_key)});
    }
    return status;
}

} // namespace corvane
