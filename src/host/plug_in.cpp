/*
 * Loads dialog extensions from bundles and passes the dialog's calls on to them. Starting one goes
 * from the information list through the executable, factory, interface and version check to
 * Prolog, whose context is handed to the later calls. A failure at any of these steps is logged
 * and drops that plug-in only, and the destructor undoes as much as had been reached.
 */
#include "host/plug_in.h"

#include "platform/files.h"

#include <algorithm>
#include <limits>

namespace corvane {

namespace {

/// The name of the factory that the information list registers for dialog extensions.
std::optional<QString> FactoryName(const Bundle& bundle)
{
    // Two lookups: the type's ID, in capitals and without braces, leads to a list of factory IDs,
    // and the first of these leads to the function's name. Whatever is absent on the way ends as
    // no name.
    const Dictionary types = bundle.info()["CFPlugInTypes"].dictionary().value_or(Dictionary());
    const Dictionary factories = bundle.info()["CFPlugInFactories"].dictionary().value_or(Dictionary());
    const QStringList factoryIDs =
        StringsOf(types[kPrinterModuleTypeID.toString(QUuid::WithoutBraces).toUpper()]);
    return factories[factoryIDs.value(0)].string();
}

} // namespace

std::unique_ptr<PlugIn> PlugIn::load(const QString& bundlePath)
{
    std::unique_ptr<PlugIn> plugIn(new PlugIn(Bundle::open(bundlePath)));
    if (const auto problem = plugIn->start()) {
        Log(Format("print-dialog: skipping %@: %@\n", bundlePath, *problem));
        return nullptr;
    }
    return plugIn;
}

std::optional<QString> PlugIn::start()
{
    const auto factoryName = FactoryName(bundle_);
    if (!factoryName)
        return "its Info.plist names no factory for dialog extensions";
    if (QString error; !bundle_.loadExecutable(&error))
        return error;
    auto* factory = bundle_.function<PlugInFactory>(factoryName->toUtf8());
    instance_ = factory ? factory(&kPrinterModuleTypeID) : nullptr;
    if (!instance_)
        return "its factory makes no instance";

    void* queried = nullptr;
    if (instance_->table->QueryInterface(instance_, &kPDEInterfaceID, &queried) != noErr)
        return "it is no dialog extension";
    // Set only once the query has succeeded, because the destructor releases any interface that is
    // not null.
    interface_ = static_cast<PanelInterface*>(queried);
    APIVersion version{};
    if (interface_->table->GetAPIVersion(interface_, &version) != noErr || version.baseMajor != 1)
        return "it was built for another version of this dialog";
    if (interface_->table->Prolog(&context_, &description_) != noErr)
        return "its Prolog failed";
    return std::nullopt;
}

// Runs after a failed start() too, hence the tests. Terminate needs the interface, so it comes
// before the releases; bundle_, being a member, is destroyed only after this body.
PlugIn::~PlugIn()
{
    if (context_)
        interface_->table->Terminate(context_, noErr);
    if (interface_)
        interface_->table->Release(&interface_);
    if (instance_)
        instance_->table->Release(instance_);
    pane_.dispose();
}

OSStatus PlugIn::initialize(const Control& pane, PrintSession& session)
{
    // The plug-in is given the address of this member, not of the caller's control, so the pointer
    // stays valid for as long as this object exists.
    pane_ = pane;
    return interface_->table->Initialize(context_, &pane_, &session);
}

OSStatus PlugIn::sync(PrintSession& session, bool reinitialize) const
{
    return interface_->table->Sync(context_, &session, reinitialize);
}

OSStatus PlugIn::open() const
{
    return interface_->table->Open(context_);
}

OSStatus PlugIn::close() const
{
    return interface_->table->Close(context_);
}

std::vector<std::unique_ptr<PlugIn>> LoadPlugIns(const QString& folder)
{
    std::vector<std::unique_ptr<PlugIn>> plugIns;
    for (const QString& name : FolderEntries(folder)) {
        const QString bundle = folder + '/' + name;
        if (name.startsWith('.') || !name.endsWith(".plugin", Qt::CaseInsensitive) ||
            KindOfFile(bundle) != FileKind::Folder)
            continue;
        if (auto plugIn = PlugIn::load(bundle))
            plugIns.push_back(std::move(plugIn));
    }
    // Bundles without a PaneOrder go last, and those with equal numbers keep the order in which
    // the folder listed them.
    std::ranges::stable_sort(plugIns, {}, [](const auto& plugIn) {
        return plugIn->bundle().info()["PaneOrder"].integer().value_or(std::numeric_limits<int>::max());
    });
    return plugIns;
}

} // namespace corvane
