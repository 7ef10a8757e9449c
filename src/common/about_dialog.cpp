/*
 * Runs the About window and chooses a picture file for the installed finisher. The window's labels
 * are filled from the print session's printer information and the bundle's version entries. When
 * either source lacks a value, the label keeps the text it has in the nib.
 */
#include "common/about_dialog.h"

#include "common/images.h"
#include "common/installed_options.h"
#include "common/modal_dialog.h"
#include "common/pde.h"
#include "common/ppd.h"

#include <QColor>
#include <QRegularExpression>

namespace corvane {

namespace {

constexpr ControlID kModelText{"Kshl", 501};
constexpr ControlID kVersionText{"Kshl", 502};
constexpr ControlID kTrademarkText{"Kshl", 503};
constexpr ControlID kBrandPicture{"Kshl", 506};
constexpr int kModelPoints = 20, kVersionPoints = 14, kTrademarkPoints = 12;

constexpr FourCC kCloseCommand = "CLOS";

struct DeviceMimic {
    const char* finisher;
    const char* picture;
};

// Pairs a value of the installable finisher option with the file name of its picture.
constexpr DeviceMimic kDeviceMimics[] = {
    {"StdFinisher", "CL M40 Standard.gif"},
    {"YFA", "CL M40 YFA.gif"},
    {"HCSM40", "CL M40 HCS.gif"},
    {"HCSSM40", "CL M40 HCSS.gif"},
};

/// The picture shows the maker's name already.
std::optional<QString> ModelText()
{
    const Ticket* info = GetTicketFromSession(GetCurrentPrintSession(), kPrinterInfoTicket);
    // The anchors confine the removal to the ends of the name, and the plus signs remove a
    // repeated maker's name as well; the same word in the middle stays.
    if (auto name = info ? (*info)[keys::PMMakeAndModelName].string() : std::nullopt)
        return name->remove(QRegularExpression("^(Corvane )+|(Corvane )+$"));
    Log(Format("ERROR: Could not find kPMMakeAndModelNameKey in PMTicket\t. File:%s\t Line:%d\n", "About",
               __LINE__));
    return std::nullopt;
}

std::optional<QString> VersionText(const Bundle& bundle)
{
    const auto release = bundle.info()["CFBundleShortVersionString"].string();
    const auto build = bundle.info()["CFBundleVersion"].string();
    // Both entries are required, so a half-filled version is never shown. Release 2.1 and build 45
    // appear as the localized word followed by 2.1 (45).
    if (!release || !build)
        return std::nullopt;
    return Format("%@ %@ (%@)", bundle.localized("DriverVersion"_key), *release, *build);
}

/// Without a text the label keeps that of the nib.
void ShowInWhite(const Control& label, int points, const std::optional<QString>& text = {})
{
    label.setFontSize(points);
    label.setTextColor(Qt::white);
    if (text)
        label.setText(*text);
}

void InitializeAboutDialog(ModalDialog& dialog)
{
    dialog[kBrandPicture].setImage(LoadImage(dialog.bundle(), "Brand_About.png"));
    ShowInWhite(dialog[kModelText], kModelPoints, ModelText());
    ShowInWhite(dialog[kVersionText], kVersionPoints, VersionText(dialog.bundle()));
    ShowInWhite(dialog[kTrademarkText], kTrademarkPoints);
    // The handler holds a reference to the dialog, so the dialog must outlive its use;
    // RunModalAboutDialog keeps it on the stack until run() returns.
    dialog.onCommand(kCloseCommand, [&dialog] { dialog.finish(DialogResult::Ok); });
}

} // namespace

void RunModalAboutDialog(const Bundle& bundle)
{
    ModalDialog dialog(bundle, "NewAboutPanel", "About");
    // A dialog that could not be made is given up here, before its controls are looked up.
    if (!dialog)
        return;
    InitializeAboutDialog(dialog);
    dialog.run();
}

std::optional<QString> CopyDeviceMimicFilename()
{
    const auto installed = getInstallableOptionValue(ppd_keywords::Option1);
    for (const auto& [finisher, picture] : kDeviceMimics) {
        // The comparison is exact: "YFA" gives "CL M40 YFA.gif".
        if (installed == finisher)
            return picture;
    }
    return std::nullopt;
}

} // namespace corvane
