// What a plug-in knows of the print dialog that it is loaded into. Each plug-in has its own copy.
#pragma once

#include "platform/bundle.h"
#include "platform/control.h"
#include "platform/plugin_interface.h"
#include "platform/printing.h"

namespace corvane {

constexpr auto kPanteoBundleIdentifier = "com.corvane.print.pde.corvanefeatures.clm42_m32";
constexpr auto kPanteoKind = "com.corvane.print.pde.corvanefeatureskind";

/// Panteo leaves its Bundle on the print dialog's default button, so that Accounting can open its help book.
constexpr ControlProperty kPanteoBundleProperty{"KPDE", "MBND"};

/// The plug-in's bundle, set by its Prolog.
extern Bundle gBundle;
const Bundle& GetPDEBundle();

/// Null before Initialize and after Terminate.
PrintSession* GetCurrentPrintSession();

/// Null when there is no session, or it has no such ticket.
Ticket* GetTicketFromSession(PrintSession* session, const QString& key);

/// The print-settings ticket of the current session, or null.
Ticket* GetCurrentPrintSettings();

// The entry stubs: every entry point of a plug-in or panel begins with its stub.
OSStatus CorvanePDEProlog();
OSStatus CorvanePDEInitialize(PrintSession* session);
OSStatus CorvanePDESync();
OSStatus CorvanePDEGetSummaryText();
OSStatus CorvanePDEOpen();
OSStatus CorvanePDEClose();
OSStatus CorvanePDETerminate();

} // namespace corvane
