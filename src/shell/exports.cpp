// The functions by which the print dialog and the panels find the shell.

#include "common/plugin_instance.h"
#include "shell/panteo.h"
#include "shell/pde_sync.h"

namespace corvane {

PLUGIN_EXPORT IUnknown* CorvanePDEPluginFactory(const QUuid* typeID)
{
    constexpr QUuid kFactoryID{0x61EE4407, 0x5451, 0x4B87, 0xBC, 0x6E, 0x3A, 0x99, 0x37, 0x7B, 0x2A, 0x1A};
    return CreatePlugInInstance(*typeID, kFactoryID, kPanelTable<PanteoContext>);
}

OSStatus PDESync(PrintSession* /*session*/, bool reinitialize)
{
    return kPanelTable<PanteoContext>.Sync(static_cast<Panel*>(gContext), GetCurrentPrintSession(),
                                           reinitialize);
}

namespace exported {

/// Null before the first Prolog.
PLUGIN_EXPORT const Bundle* GetPDEBundle()
{
    return gBundle ? &gBundle : nullptr;
}

} // namespace exported

} // namespace corvane
