/*
 * Implements two kinds of reference-counted objects behind C function tables. The factory makes a
 * PlugInInstance, whose QueryInterface answers with the instance itself or with a new
 * PDEInterfaceObject. That object copies the entry points and has its own count, so it can outlive
 * the instance it came from.
 */
#include "common/plugin_instance.h"

#include <utility>

namespace corvane {

namespace {

/// What QueryInterface hands out for the PDE interface; it has a table and a count of its own.
class PDEInterfaceObject : public PanelInterface {
public:
    // The base stores the address of table_ before that member is initialised, which works because
    // nothing reads through it yet. The slots set below belong to this object's copy, and the
    // caller's table stays as it was.
    explicit PDEInterfaceObject(const PanelInterfaceTable& entryPoints)
        : PanelInterface{&table_}, table_(entryPoints)
    {
        table_.Retain = Retain;
        table_.Release = ReleaseInterface;
        table_.GetAPIVersion = GetAPIVersion;
    }

private:
    static OSStatus Retain(PanelInterface* object)
    {
        if (object)
            ++static_cast<PDEInterfaceObject*>(object)->references_;
        return noErr;
    }

    static OSStatus ReleaseInterface(PanelInterface** object)
    {
        // Clears the caller's pointer before the count drops, so it cannot be left pointing at a
        // deleted object.
        auto* self = static_cast<PDEInterfaceObject*>(std::exchange(*object, nullptr));
        if (self && --self->references_ == 0)
            delete self;
        return noErr;
    }

    static OSStatus GetAPIVersion(PanelInterface* /*object*/, APIVersion* version)
    {
        *version = {.buildMajor = 1, .buildMinor = 0, .baseMajor = 1, .baseMinor = 0};
        return noErr;
    }

    PanelInterfaceTable table_;
    std::uint32_t references_ = 1;
};

class PlugInInstance : public IUnknown {
public:
    PlugInInstance(const QUuid& factoryID, const PanelInterfaceTable& entryPoints)
        : IUnknown{&kTable}, factoryID_(factoryID), entryPoints_(entryPoints)
    {
        AddInstanceForFactory(factoryID_);
    }

    ~PlugInInstance() { RemoveInstanceForFactory(factoryID_); }

private:
    static OSStatus QueryInterface(IUnknown* instance, const QUuid* interfaceID, void** out)
    {
        *out = nullptr;
        if (*interfaceID == kIUnknownID) {
            // The instance needs one more reference here, while a new interface object starts with
            // one. Either way the caller owns one reference to release.
            instance->table->AddRef(instance);
            *out = instance;
        } else if (*interfaceID == kPDEInterfaceID) {
            // The cast fixes which address goes into the void pointer: the table's functions
            // receive a PanelInterface and cast back from that.
            const auto& entryPoints = static_cast<PlugInInstance*>(instance)->entryPoints_;
            *out = static_cast<PanelInterface*>(new PDEInterfaceObject(entryPoints));
        }
        return *out ? noErr : E_NOINTERFACE;
    }

    static std::uint32_t AddRef(IUnknown* instance)
    {
        return instance ? ++static_cast<PlugInInstance*>(instance)->references_ : 0;
    }

    static std::uint32_t Release(IUnknown* instance)
    {
        auto* self = static_cast<PlugInInstance*>(instance);
        const std::uint32_t remaining = self ? --self->references_ : 0;
        // A null instance also gets here with 0, and deleting null does nothing.
        if (remaining == 0)
            delete self;
        return remaining;
    }

    static constexpr IUnknownTable kTable{QueryInterface, AddRef, Release};

    QUuid factoryID_;
    PanelInterfaceTable entryPoints_;
    std::uint32_t references_ = 1;
};

} // namespace

IUnknown* CreatePlugInInstance(const QUuid& typeID, const QUuid& factoryID,
                               const PanelInterfaceTable& entryPoints)
{
    return typeID == kPrinterModuleTypeID ? new PlugInInstance(factoryID, entryPoints) : nullptr;
}

} // namespace corvane
