// The print dialog: one pane for each plug-in, and a Print button that writes the ticket.
#pragma once

#include "host/plug_in.h"
#include "platform/events.h"
#include "platform/printing.h"
#include "platform/window.h"

namespace corvane {

constexpr ControlID kPaneChooser{"Host", 1};

class PrintDialog {
public:
    enum class Outcome { Printed = 0, Cancelled = 1 };

    PrintDialog(PrintSession session, const QString& plugInFolder, QString outputPath);
    PrintDialog(const PrintDialog&) = delete;
    PrintDialog& operator=(const PrintDialog&) = delete;
    ~PrintDialog();

    Outcome run();

private:
    void buildWindow();
    void initializePlugIns();
    void showChosenPane();
    void closeShownPane();
    void print();

    PrintSession session_;
    QString outputPath_;
    std::vector<std::unique_ptr<PlugIn>> plugIns_;
    const PlugIn* shown_ = nullptr;
    Window window_;
    EventHandlers handlers_;
    Outcome outcome_ = Outcome::Cancelled;
};

} // namespace corvane
