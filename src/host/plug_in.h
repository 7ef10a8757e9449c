// A plug-in as the print dialog holds it.
#pragma once

#include "platform/bundle.h"
#include "platform/control.h"
#include "platform/plugin_interface.h"

namespace corvane {

/// Has had its Prolog for as long as it exists, and gets its Terminate when it goes.
class PlugIn {
public:
    /// Null, with a line on standard error, for a bundle that is no working dialog extension.
    static std::unique_ptr<PlugIn> load(const QString& bundlePath);

    PlugIn(const PlugIn&) = delete;
    PlugIn& operator=(const PlugIn&) = delete;
    ~PlugIn();

    const Bundle& bundle() const { return bundle_; }
    const PanelDescription& description() const { return description_; }
    const Control& pane() const { return pane_; }

    OSStatus initialize(const Control& pane, PrintSession& session);
    OSStatus sync(PrintSession& session, bool reinitialize) const;
    OSStatus open() const;
    OSStatus close() const;

private:
    explicit PlugIn(Bundle bundle) : bundle_(std::move(bundle)) {}

    /// What went wrong, or nothing.
    std::optional<QString> start();

    Bundle bundle_;
    IUnknown* instance_ = nullptr;
    PanelInterface* interface_ = nullptr;
    void* context_ = nullptr;
    PanelDescription description_;
    Control pane_;
};

/// The plug-ins of a folder, in the order of their bundles' "PaneOrder".
std::vector<std::unique_ptr<PlugIn>> LoadPlugIns(const QString& folder);

} // namespace corvane
