// What every modal dialog does: load its window, fit OK and Cancel, offer help, and run until it is answered.
#pragma once

#include "platform/events.h"
#include "platform/window.h"

namespace corvane {

namespace commands {
constexpr FourCC Help = "Khlp";
constexpr FourCC Defaults = "rvrt";
} // namespace commands

/// Unavailable: the nib or its window is missing, and nothing was shown.
enum class DialogResult { Unavailable = 0, Ok = 1, Cancel = 2 };

enum class DialogMode { New = 0, Edit = 1, Copy = 2 };

/// The dialog's own handlers are the oldest on its window, so those added later see OK and Cancel first.
class ModalDialog : public NibWindow {
public:
    /// Without a help page the Help command does nothing.
    ModalDialog(const Bundle& bundle, const QString& nib, const QString& window,
                const QString& helpPage = {});

    const Bundle& bundle() const { return bundle_; }

    /// Keeps the handlers for as long as the dialog lives.
    void keep(EventHandlers handlers) { handlers_ += std::move(handlers); }

    template <class Handler>
    void onHit(ControlID control, Handler handler)
    {
        keep(OnHit((*this)[control], std::move(handler)));
    }

    template <class Handler>
    void onCommand(FourCC command, Handler handler)
    {
        keep(OnCommand(*this, command, std::move(handler)));
    }

    /// OK closes the dialog only when `accept` returns true; otherwise `accept` has told the user why not.
    void validateWith(std::function<bool()> accept) { accept_ = std::move(accept); }

    /// The controls can still be read afterwards.
    DialogResult run();
    void finish(DialogResult result);

private:
    Bundle bundle_;
    std::function<bool()> accept_;
    DialogResult result_ = DialogResult::Unavailable;
    EventHandlers handlers_;
};

} // namespace corvane
