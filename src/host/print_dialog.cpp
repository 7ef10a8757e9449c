/*
 * Shows the plug-ins' panes one at a time in a modal window and writes the print settings ticket
 * when the user prints. The constructor loads the plug-ins, builds the window to fit them,
 * installs the handlers and then initializes each plug-in with a pane of its own. After that,
 * run() blocks until Print succeeds or Cancel is chosen. The panes share their settings through
 * the session, and item n of the chooser stands for the plug-in at index n - 1.
 */
#include "host/print_dialog.h"

#include "platform/files.h"
#include "platform/property_list.h"
#include "platform/standard_dialogs.h"
#include "platform/widgets/control_state.h"
#include "platform/widgets/look.h"
#include "platform/widgets/simple_widgets.h"

#include <QLabel>

namespace corvane {

namespace {

constexpr ControlID kPaneArea{"Host", 2};
constexpr ControlID kHelpButton{"Host", 3};
constexpr ControlID kCancelButton{"Host", 4};
constexpr ControlID kPrintButton{"Host", 5};
constexpr ControlID kNoPanesNote{"Host", 6};

constexpr int kMargin = look::kWindowMargin;
constexpr int kGap = 12;
constexpr int kRowHeight = 24;
constexpr QSize kSmallestPane{540, 400};

// The frame is relative to the parent. A control added without an ID cannot be looked up later
// through the window.
template <class Widget>
Control Add(const Control& parent, const QRect& frame, const QString& text = {}, ControlID id = {})
{
    Control control = Adopt(new Widget(As(parent)));
    control.setFrame(frame);
    control.setText(text);
    if (id.signature)
        control.setID(id);
    return control;
}

void AddRule(const Window& window, int y, int width)
{
    As<QFrame>(Add<QFrame>(window, {kMargin, y, width, 2}))->setFrameStyle(QFrame::HLine | QFrame::Sunken);
}

void AddButton(const Window& window, const QPoint& at, const QString& title, ControlID id, FourCC command)
{
    const Control button = Add<QPushButton>(window, {at, look::kSmallestButton}, title, id);
    button.setCommand(command);
    // The button that carries the OK command, here Print, becomes the default one.
    As<QPushButton>(button)->setDefault(command == commands::OK);
}

} // namespace

PrintDialog::PrintDialog(PrintSession session, const QString& plugInFolder, QString outputPath)
    : session_(std::move(session)), outputPath_(std::move(outputPath)), plugIns_(LoadPlugIns(plugInFolder))
{
    buildWindow();
    // Installed first, so that the plug-ins' handlers see these commands before the dialog does.
    handlers_ += OnCommand(window_, commands::OK, [this] { print(); });
    handlers_ += OnCommand(window_, commands::Cancel, [this] { window_.quitModal(); });
    handlers_ += OnHit(window_[kPaneChooser], [this] { showChosenPane(); });
    initializePlugIns();
}

PrintDialog::~PrintDialog()
{
    // The plug-ins go first: their destructors still end their work and dispose of panes that lie
    // inside the window.
    plugIns_.clear();
    window_.dispose();
}

PrintDialog::Outcome PrintDialog::run()
{
    showChosenPane();
    window_.runModal();
    // Gives the pane that is still open its close, whichever way the modal loop ended. The outcome
    // changes only in print(), after the ticket has been written.
    closeShownPane();
    return outcome_;
}

void PrintDialog::buildWindow()
{
    constexpr int kChooserWidth = 180;
    constexpr int kChooserLabelWidth = 70;
    QSize pane = kSmallestPane;
    // Width and height grow separately: plug-ins of 600 by 300 and 500 by 450 give a pane of 600
    // by 450. Plug-ins that later decline the printer count too, as none has been initialized yet.
    for (const auto& plugIn : plugIns_)
        pane = pane.expandedTo({plugIn->description().maxH, plugIn->description().maxV});
    const int right = kMargin + pane.width();

    window_ = Adopt(new DialogWindow).window();
    const auto jobName = session_.tickets[kPrintSettingsTicket][keys::PMJobName].string();
    window_.setTitle(jobName ? Format("Print \"%@\"", *jobName) : "Print");

    const QRect chooser(right - kChooserWidth, kGap + 4, kChooserWidth, kRowHeight);
    const QRect chooserLabel(chooser.x() - kChooserLabelWidth, chooser.y(), kChooserLabelWidth - 8,
                             kRowHeight);
    const QString printer =
        session_.tickets[kPrinterInfoTicket][keys::PMMakeAndModelName].string().value_or("");
    const QRect printerLabel(kMargin, chooser.y(), chooserLabel.x() - kMargin, kRowHeight);
    Add<QLabel>(
        window_, printerLabel,
        As(window_)->fontMetrics().elidedText("Printer: " + printer, Qt::ElideRight, printerLabel.width()));
    As<QLabel>(Add<QLabel>(window_, chooserLabel, "Options:"))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Add<PopupButton>(window_, chooser, {}, kPaneChooser);

    int y = chooser.y() + kRowHeight + kGap;
    AddRule(window_, y, pane.width());
    y += kGap;
    // The note lies inside the pane area, and initializePlugIns() shows it only if no plug-in is
    // left.
    const Control area = Add<UserPane>(window_, {{kMargin, y}, pane}, {}, kPaneArea);
    As<QLabel>(Add<QLabel>(area, {{}, pane}, "This printer has no further options.", kNoPanesNote))
        ->setAlignment(Qt::AlignCenter);
    y += pane.height() + kGap;

    const int buttonWidth = look::kSmallestButton.width();
    AddButton(window_, {kMargin, y}, "Help", kHelpButton, commands::PrintDialogHelp);
    // Laid out from the right edge of the pane: Print ends there, and Cancel stands 8 to the left
    // of it.
    AddButton(window_, {right - 2 * buttonWidth - 8, y}, "Cancel", kCancelButton, commands::Cancel);
    AddButton(window_, {right - buttonWidth, y}, "Print", kPrintButton, commands::OK);
    window_.setContentSize({right + kMargin, y + look::kSmallestButton.height() + kGap + 4});
}

void PrintDialog::initializePlugIns()
{
    const Control area = window_[kPaneArea];
    const Control chooser = window_[kPaneChooser];
    for (auto& plugIn : plugIns_) {
        const Control pane = Control::createUserPane(area, {{}, area.frame().size()});
        // Panes lie on top of each other in the same area, so each stays hidden until it is
        // chosen.
        pane.setVisible(false);
        // A plug-in that declines the printer leaves the dialog to the others.
        if (plugIn->initialize(pane, session_) == noErr)
            chooser.menu().append({.text = plugIn->description().title});
        else
            plugIn.reset();
    }
    // Declined plug-ins are only reset inside the loop, since erasing there would invalidate its
    // iterators. They must be gone before a pane is chosen, because only accepted ones have a menu
    // item and positions have to match.
    std::erase(plugIns_, nullptr);
    window_[kNoPanesNote].setVisible(plugIns_.empty());
    window_[kHelpButton].setEnabled(!plugIns_.empty());
    chooser.setEnabled(!plugIns_.empty());
}

void PrintDialog::showChosenPane()
{
    // Counts from 1. With 0 there is no chosen pane, and choosing the pane already shown changes
    // nothing, so it is not closed and reopened.
    const int item = window_[kPaneChooser].value();
    const PlugIn* chosen = item > 0 ? plugIns_[item - 1].get() : nullptr;
    if (!chosen || chosen == shown_)
        return;
    // The plug-ins meet only in the ticket: one may export what the other has just set.
    if (shown_)
        shown_->sync(session_, false);
    closeShownPane();
    shown_ = chosen;
    shown_->open();
    shown_->pane().setVisible(true);
}

void PrintDialog::closeShownPane()
{
    // shown_ is cleared before the plug-in is called, so a further call finds nothing to close.
    if (const PlugIn* plugIn = std::exchange(shown_, nullptr)) {
        plugIn->pane().setVisible(false);
        plugIn->close();
    }
}

void PrintDialog::print()
{
    // Every plug-in is synchronized, not just the one shown, and in pane order, so a later one can
    // see what an earlier one has put into the session.
    for (const auto& plugIn : plugIns_)
        plugIn->sync(session_, false);
    const QByteArray ticket = PropertyListXML(session_.tickets[kPrintSettingsTicket].items());
    // After a failed write the window stays open with the session intact, so the user can try
    // Print again or cancel.
    if (const std::error_code error = ReplaceFile(outputPath_, ticket, FileAccess::OwnerOnly)) {
        RunAlert({.kind = AlertKind::Stop,
                  .message = "The job could not be printed.",
                  .explanation = Format("%@ cannot be written: %@.", DisplayPath(outputPath_),
                                        error.message().c_str())});
        return;
    }
    outcome_ = Outcome::Printed;
    window_.quitModal();
}

} // namespace corvane
