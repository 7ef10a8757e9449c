// The C interface between the print dialog and its plug-ins.
#pragma once

#include "platform/four_cc.h"
#include "platform/status.h"

#include <QStringList>
#include <QUuid>

/// Marks one of the few functions that a bundle offers by name.
#define PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))

namespace corvane {

class Control;
struct PrintSession;

/// The type of plug-in that extends the print dialog for one printer.
constexpr QUuid kPrinterModuleTypeID{0xBDB091F4, 0xE57F, 0x11D3, 0xB5, 0xCC, 0x00,
                                     0x50,       0xE4,   0x60,   0x32, 0x77};
constexpr QUuid kPDEInterfaceID{0xA996FD7E, 0xB738, 0x11D3, 0x85, 0x19, 0x00, 0x50, 0xE4, 0x60, 0x32, 0x77};
constexpr QUuid kIUnknownID{0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46};

constexpr OSStatus E_NOINTERFACE = static_cast<OSStatus>(0x80000004);

struct IUnknown;

struct IUnknownTable {
    OSStatus (*QueryInterface)(IUnknown* instance, const QUuid* interfaceID, void** out);
    std::uint32_t (*AddRef)(IUnknown* instance);
    std::uint32_t (*Release)(IUnknown* instance);
};

struct IUnknown {
    const IUnknownTable* table;
};

/// The function that a bundle's information list names under "CFPlugInFactories".
using PlugInFactory = IUnknown*(const QUuid* typeID);

struct APIVersion {
    std::uint32_t buildMajor, buildMinor, baseMajor, baseMinor;
};

/// What Prolog tells about a panel.
struct PanelDescription {
    FourCC creator;
    QString kind;
    QString title;
    int maxH = 0;
    int maxV = 0;
};

struct PanelInterface;

/// The calls come in the order Prolog, Initialize, (Open, Sync, Close)*, Sync, Terminate. `context` is
/// what Prolog handed out. A panel inside a plug-in leaves the first three slots empty.
struct PanelInterfaceTable {
    OSStatus (*Retain)(PanelInterface* object);
    OSStatus (*Release)(PanelInterface** object);
    OSStatus (*GetAPIVersion)(PanelInterface* object, APIVersion* version);
    OSStatus (*Prolog)(void** context, PanelDescription* description);
    OSStatus (*Initialize)(void* context, const Control* parentUserPane, PrintSession* session);
    /// `reinitialize` true reads the panel's state from the tickets, false writes it into them.
    OSStatus (*Sync)(void* context, PrintSession* session, bool reinitialize);
    OSStatus (*GetSummaryText)(void* context, QStringList* titles, QStringList* summaries);
    OSStatus (*Open)(void* context);
    OSStatus (*Close)(void* context);
    OSStatus (*Terminate)(void* context, OSStatus status);
};

struct PanelInterface {
    const PanelInterfaceTable* table;
};

/// A plug-in's exported function that hands out one of its panels.
using PanelGetter = OSStatus(const PanelInterface** out);

/// A factory's live instances are counted, so that a leaked or twice released one shows.
void AddInstanceForFactory(const QUuid& factoryID);
void RemoveInstanceForFactory(const QUuid& factoryID);
int CountInstancesOfFactory(const QUuid& factoryID);

} // namespace corvane
