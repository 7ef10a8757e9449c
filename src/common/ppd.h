// The current printer's PPD, and the translation between its choices and ticket values.
#pragma once

#include "platform/control.h"
#include "platform/printing.h"

#include <cups/ppd.h>

namespace corvane {

/// The options whose choices have ticket values, and the one that names the installed finisher.
namespace ppd_keywords {
constexpr auto Duplex = "Duplex";
constexpr auto InputSlot = "InputSlot";
constexpr auto JCLBanner = "JCLBanner";
constexpr auto JCLCMYKColorSpace = "JCLCMYKColorSpace";
constexpr auto JCLColorCorrection = "JCLColorCorrection";
constexpr auto JCLPrintQuality = "JCLPrintQuality";
constexpr auto JCLRGBColorSpace = "JCLRGBColorSpace";
constexpr auto JCLTrueGrayGraphics = "JCLTrueGrayGraphics";
constexpr auto JCLTrueGrayImages = "JCLTrueGrayImages";
constexpr auto Jog = "Jog";
constexpr auto MediaColor = "MediaColor";
constexpr auto MediaType = "MediaType";
constexpr auto Option1 = "Option1";
constexpr auto OutputBin = "OutputBin";
constexpr auto PageSize = "PageSize";
constexpr auto QVBackCoverSheet = "QVBackCoverSheet";
constexpr auto QVColorMode = "QVColorMode";
constexpr auto QVEconomode = "QVEconomode";
constexpr auto QVFeedEdge = "QVFeedEdge";
constexpr auto QVFold = "QVFold";
constexpr auto QVFrontCoverSheet = "QVFrontCoverSheet";
constexpr auto QVImageQuality = "QVImageQuality";
constexpr auto QVOutputOption = "QVOutputOption";
constexpr auto QVPunch = "QVPunch";
constexpr auto QVQGrayline = "QVQGrayline";
constexpr auto QVSlipSheetPrint = "QVSlipSheetPrint";
constexpr auto QVSlipSheetSource = "QVSlipSheetSource";
constexpr auto QVSlipSheetType = "QVSlipSheetType";
constexpr auto Resolution = "Resolution";
constexpr auto StapleLocation = "StapleLocation";
} // namespace ppd_keywords

/// The PPD at the path, or none when it is refused (see ReadFile) or cannot be parsed; the caller closes it.
ppd_file_t* PPDOpenFile(const QString& path);

/// Opens the PPD of the current session's printer on first use; null when there is none. Every function below
/// accepts a null PPD.
ppd_file_t* PPDGetCurrent();
void PPDCloseCurrent();

enum class PPDEncoding {
    MacRoman = 0,
    ISOLatin1 = 513,
    ISOLatin2 = 514,
    ISOLatin5 = 521,
    ShiftJIS = 2561,
    UTF8 = 0x08000100
};

/// What the PPD says of itself. Its texts need no decoding by this: libcups has turned them into UTF-8.
PPDEncoding PPDGetEncoding(const ppd_file_t* ppd);

std::optional<QString> PPDCopyDefaultChoice(ppd_file_t* ppd, const QString& keyword);
std::optional<QString> PPDCopyChoiceText(ppd_file_t* ppd, const QString& keyword, const QString& choice);

/// The choice in the ticket's PPD dictionary. A ticket without that dictionary is not changed.
std::optional<QString> PPDCopyCurrentChoice(const Ticket& ticket, const QString& keyword);
void PPDSetCurrentChoice(Ticket& ticket, const QString& keyword, const QString& choice);

constexpr int kUnknownPPDChoice = -1;

int PPDTicketValueForChoice(const QString& keyword, const QString& choice);
std::optional<QString> PPDChoiceForTicketValue(const QString& keyword, int value);

/// The value of the ticket's choice, else of the PPD's default; nothing when neither has the keyword.
std::optional<int> PPDGetTicketValueForChoiceOrDefault(ppd_file_t* ppd, const Ticket& ticket,
                                                       const QString& keyword);

/// Whether to leave out the choices that the PPD's constraints forbid together with its defaults.
enum class Constraints { Ignore, Honor };

/// Both replace the menu's items and return their number.
int PPDPopulateMenuWithChoices(const Menu& menu, ppd_file_t* ppd, const QString& keyword, FourCC command,
                               Constraints constraints);
int PPDPopulatePopupWithChoices(const Control& popup, ppd_file_t* ppd, const QString& keyword,
                                Constraints constraints);

/// The limits of a custom page size. Without a PPD, those of a sheet from 6 to 12 inches.
struct MediaLimits {
    float minimumWidthPoints = 432;
    float minimumLengthPoints = 432;
    float maximumWidthPoints = 864;
    float maximumLengthPoints = 864;

    bool operator==(const MediaLimits&) const = default;
};

/// No sheet of paper is smaller or larger: the limits of a PDF page, 3 to 14,400 points.
constexpr float kSmallestSheetPoints = 3;
constexpr float kLargestSheetPoints = 14'400;

/// Nothing when the PPD offers no custom page size, or when one of its limits is not a number from
/// kSmallestSheetPoints to kLargestSheetPoints or a minimum lies above its maximum: such a file cannot be
/// trusted with the other limits either. A null PPD gives the default limits.
std::optional<MediaLimits> PPDGetMediaLimits(const ppd_file_t* ppd);

/// Those of the current PPD.
std::optional<MediaLimits> GetMediaLimits();

} // namespace corvane
