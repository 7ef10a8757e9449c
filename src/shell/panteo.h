// The shell: the one dialog extension that the print dialog sees, which hosts the plug-in's panels.
#pragma once

#include "common/images.h"
#include "common/panel.h"
#include "platform/events.h"

namespace corvane {

/// What the shell keeps of a loaded panel.
struct PanelEntry {
    PanelInterfaceTable table;
    void* context = nullptr;
    QString title;
    QString kind;
    Control pane;
    /// The panel's position, from 1.
    int index = 0;
};

class PanteoContext : public Panel {
public:
    PanelDescription Prolog() override;
    OSStatus Initialize(const Control& parentPane, PrintSession& session) override;
    OSStatus Sync(PrintSession& session, bool reinitialize) override;
    void GetSummaryText(QStringList& titles, QStringList& summaries) override;
    OSStatus Open() override;
    OSStatus Close() override;
    OSStatus Terminate(OSStatus status) override;

    /// Makes the bundle's help book known to the help viewer.
    OSStatus RegisterMyHelpBook() const;

private:
    void LoadBuiltInPanels();
    void installDialogHandlers();
    OSStatus createPanes();
    void startWorker();
    void loadView();

    void selectPanel(int index);
    void stepPanel(int step);
    OSStatus handleHit(const HitEvent& hit);
    OSStatus handleCommand(const CommandEvent& command);

    Bundle bundle_;
    PrintSession* session_ = nullptr;
    std::vector<PanelEntry> panels_;
    Control parentPane_;
    Control view_;
    bool opened_ = false;
    std::optional<ImageImportManager> images_;
    /// From Initialize to Terminate, and from each Open to its Close.
    EventHandlers handlers_;
    EventHandlers handlersWhileOpen_;
};

/// The live shell, or null.
extern PanteoContext* gContext;

/// The property list of a file; absent when it cannot be read.
Value CreatePropertiesFromXMLFile(const QString& path);

} // namespace corvane
