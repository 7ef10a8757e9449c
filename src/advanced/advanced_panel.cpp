// The sixth panel: the settings that have no other home, job-ticket import and export, and About.

#include "advanced/advanced_context.h"
#include "common/about_dialog.h"
#include "common/input_limiter.h"
#include "common/layout.h"
#include "common/localization.h"
#include "common/panel.h"
#include "common/setting_maps.h"
#include "common/utilities.h"
#include "model/page_numbers.h"
#include "paper/custom_stock_size_dialog.h"
#include "vorn/vorn_dialogs.h"

namespace corvane {

namespace {

constexpr ControlID kSendTicketCheckBox{"KPDE", 640};
constexpr ControlID kImportButton{"KPDE", 651};
constexpr ControlID kExportButton{"KPDE", 652};
constexpr ControlID kPagesCheckBox{"KPDE", 660};
constexpr ControlID kPagesFromField{"KPDE", 663};
constexpr ControlID kPagesToField{"KPDE", 664};
constexpr ControlID kPagesHint{"KPDE", 665};
// Everything that is enabled and disabled together with the check box for the page range.
constexpr ControlID kPagesControls[] = {{"KPDE", 661}, {"KPDE", 662}, kPagesFromField,
                                        kPagesToField, kPagesHint,    {"KPDE", 666}};
constexpr ControlID kAboutButton{"KPDE", 670};
constexpr ControlID kNewSizePopup{"KPDE", 681};

/// The numbers of the nib's views, from top to bottom.
constexpr int kRows[] = {1, 2, 14, 5, 6, 10, 11, 12, 13};

// Shared by the sizes from the map and the Off item added by hand, so that all of them belong to
// the same pop-up choice.
constexpr FourCC kNewSizeCommand = "KfpS";

/// The pop-ups that go by the position of their item.
constexpr struct {
    ControlID id;
    SettingRows map;
    int AdvancedContext::*field;
} kPopups[] = {
    {{"KPDE", 602}, BookletLayoutOrderMap, &AdvancedContext::bookletOrder},
    {{"KPDE", 604}, RotateImageMap, &AdvancedContext::rotate},
    {{"KPDE", 610}, OPISubsitutionMap, &AdvancedContext::opiSubstitution},
    {{"KPDE", 612}, OPIPrescanMap, &AdvancedContext::opiPrescan},
};

// An empty optional compares as less than any number, so both a missing page and 0 leave the field
// empty.
void ShowPage(const Control& field, std::optional<int> page)
{
    field.setText(page > 0 ? QString::number(*page) : QString());
}

// An empty field gives 0, which is written to the ticket; ReadAdvanced accepts pages only from 1
// and turns it back into nothing. Without a field the page stays as it was read.
void TakePage(const Control& field, std::optional<int>& page)
{
    if (field)
        page = field.text().toInt();
}

// Pop-ups, check boxes and the size menu store their values in context_ as they are hit. The two
// page fields have no handler, so their text is collected only when the ticket is about to be
// written.
class AdvancedPanel : public Panel {
public:
    PanelDescription Prolog() override
    {
        return {
            .creator = "KPDE", .kind = kPanteoKind, .title = bundle_.localized("Advanced"_key, "Advanced")};
    }

    OSStatus Initialize(const Control& parentPane, PrintSession& session) override
    {
        pane_ = parentPane;
        return Sync(session, true);
    }

    OSStatus Sync(PrintSession& session, bool reinitialize) override
    {
        Ticket* ticket = GetTicketFromSession(&session, kPrintSettingsTicket);
        if (!ticket)
            return kInvalidParameterErr;
        if (reinitialize) {
            context_ = ReadAdvanced(*ticket);
            setControls();
        } else {
            // Has to come before WriteAdvanced(), or page numbers typed since the last read would
            // be lost.
            TakePage(pane_[kPagesFromField], context_.pagesFrom);
            TakePage(pane_[kPagesToField], context_.pagesTo);
            WriteAdvanced(*ticket, context_);
        }
        return noErr;
    }

    OSStatus Open() override
    {
        // A second call stops here, since going on would append the views and install the handlers
        // again.
        if (std::exchange(opened_, true))
            return kNoContextErr;
        // The order matters: the views must be in the pane before handlers can be attached to
        // them, and the pop-ups need their items before a value can be selected.
        buildView();
        installHandlers();
        setControls();
        return noErr;
    }

private:
    void buildView() const
    {
        constexpr int kAboutInset = 8;
        const NibWindow nib(bundle_, "AdvancedPanel", "Advanced");
        // One offset runs through all the calls, so the order of kRows decides the order of the
        // views.
        int offset = 0;
        for (const int row : kRows)
            AppendViewFromWindowAndUnpack(pane_, nib, {"KPDE", row}, offset);
        const QSize about = pane_[kAboutButton].frame().size();
        // Puts the button at the lower left, 8 from both edges. In a pane 400 high, a button 20
        // high starts at 400 - 8 - 20 = 372.
        pane_[kAboutButton].setFrame(
            {{kAboutInset, pane_.frame().height() - kAboutInset - about.height()}, about});

        for (const auto& popup : kPopups)
            PopulatePopupButtonFromMap(bundle_, pane_[popup.id], popup.map);
        const CharacterSet digits = CharactersOf("0123456789");
        // The field length and the hint below both follow kLastPageNumber, so a new limit needs no
        // change here.
        for (const ControlID field : {kPagesFromField, kPagesToField})
            LimitInputLengthAndCharacters(pane_[field], 1, CountDigits(kLastPageNumber), digits);
        SetLocalizedStaticText(bundle_, "PagesHint"_key, pane_[kPagesHint],
                               CreateLocalizedCFStringFromNumberWithDecimals(kLastPageNumber, 0));
    }

    void installHandlers()
    {
        // Capturing `popup` by reference is fine because kPopups has static storage and outlives
        // the handlers. The stored value is the position of the item, from 1; for the rotation,
        // WriteAdvanced subtracts the 1 again.
        for (const auto& popup : kPopups)
            handlers_ +=
                OnHit(pane_[popup.id], [this, &popup] { context_.*popup.field = pane_[popup.id].value(); });
        handlers_ += OnHit(pane_[kNewSizePopup], [this] { chooseNewSize(); });
        handlers_ += OnHit(pane_[kSendTicketCheckBox],
                           [this] { context_.sendTicket = pane_[kSendTicketCheckBox].isChecked(); });
        handlers_ += OnHit(pane_[kPagesCheckBox], [this] {
            context_.pagesSelected = pane_[kPagesCheckBox].isChecked();
            enablePageRange();
        });
        // The import and export dialogs get nothing from the panel and hand nothing back to
        // context_, which is read anew only by a Sync() with `reinitialize`.
        handlers_ += OnHit(pane_[kImportButton], [] { RunModalVORNImportDialog(); });
        handlers_ += OnHit(pane_[kExportButton], [] { RunModalVORNExportDialog(); });
        handlers_ += OnHit(pane_[kAboutButton], [this] { RunModalAboutDialog(bundle_); });
    }

    // Copies context_ into the controls and changes nothing in it. Sync() also calls this before
    // the first Open(), when the rows are not yet in the pane, so additions here must cope with
    // missing controls.
    void setControls() const
    {
        for (const auto& popup : kPopups)
            pane_[popup.id].setValue(context_.*popup.field);
        showNewSize();
        pane_[kSendTicketCheckBox].setChecked(context_.sendTicket);
        pane_[kPagesCheckBox].setChecked(context_.pagesSelected);
        ShowPage(pane_[kPagesFromField], context_.pagesFrom);
        ShowPage(pane_[kPagesToField], context_.pagesTo);
        enablePageRange();
    }

    // Sets up the menu and then selects the current size. The selection comes last because it
    // depends on the finished items.
    void showNewSize() const
    {
        const Control popup = pane_[kNewSizePopup];
        const Menu menu = popup.menu();
        PopulatePopupButtonFromMap(bundle_, popup, StockSizeMap, JobContext::Job, kNewSizeCommand);
        // The first item from StockSizeMap gives way to Off, whose value 0 is what newSize holds
        // while the job keeps the size of its document.
        menu.remove(1);
        menu.insertAfter(0, {bundle_.localized("Off"_key), kNewSizeCommand, kNewSizeOff});
        EnableCustomStockSizeItem(menu);
        // A named paper or an import can bring a size that the menu does not offer.
        ShowTicketValueInPopup(bundle_, popup, context_.newSize,
                               LocalizedKeyForPaperSizeTicketValue(CompleteStockSizeMap, context_.newSize));
    }

    void enablePageRange() const
    {
        for (const ControlID control : kPagesControls)
            pane_[control].setEnabled(context_.pagesSelected);
    }

    // Going from a custom size to another one leaves the width and length in context_, ready for
    // the next time Custom is chosen. WriteAdvanced keeps them out of the ticket unless the size
    // is custom.
    void chooseNewSize()
    {
        context_.newSize = GetPopupButtonTicketValue(pane_[kNewSizePopup]);
        if (context_.newSize == kStockSizeCustom)
            RunModalCustomStockSizeDialog(bundle_, context_.newSizeWidth, context_.newSizeLength);
    }

    const Bundle bundle_ = Bundle::withIdentifier(kPanteoBundleIdentifier);
    AdvancedContext context_;
    Control pane_;
    // Set by the first Open() and not reset, since the views stay in the pane.
    bool opened_ = false;
    // Declared last, so the handlers are destroyed before the context and pane that they refer to.
    EventHandlers handlers_;
};

} // namespace

PLUGIN_EXPORT OSStatus GetAdvancedPanelInterface(const PanelInterface** out)
{
    return GetPanelInterface<AdvancedPanel>(out);
}

} // namespace corvane
