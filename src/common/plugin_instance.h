// The reference-counted objects through which the print dialog reaches a plug-in's entry points.
#pragma once

#include "platform/plugin_interface.h"

namespace corvane {

/// The body of a plug-in's exported factory: a new instance for the printer-module type, else null.
/// `entryPoints` supplies the slots from Prolog on.
IUnknown* CreatePlugInInstance(const QUuid& typeID, const QUuid& factoryID,
                               const PanelInterfaceTable& entryPoints);

} // namespace corvane
