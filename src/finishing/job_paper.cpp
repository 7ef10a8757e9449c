/*
 * Answers questions about the paper in the page format ticket of the current print session. The
 * two paper checks search its name for known parts, and PaperLengthPoints measures its rectangle;
 * a missing ticket or entry gives false or no length. RefusePaper is for a caller whose check has
 * failed.
 */
#include "finishing/job_paper.h"

#include "common/pde.h"

#include <algorithm>
#include <span>

namespace corvane {
namespace {

// Matched literally and with case, anywhere in the paper's name, which is why both "12x18" and "12
// x 18" are listed. The sizes told to the user are a separate text in the header and must be kept
// in step.
constexpr const char* kSquareFoldAndTrimNames[] = {
    "8.5 x 13",     "328x453",   "226x310",           "226 x 310",  "8K",      "SRA 3",
    "13 x 18",      "b4",        "na-legal",          "tabloid",    "a3",      "na-letter",
    "Oversized A4", "9x11",      "12 x 18",           "12x18",      "310x432", "215x315",
    "8.5x13",       "13x18",     "11 x 15",           "11x15",      "iso-a4",  "328 x 453",
    "310 x 432",    "215 x 315", "Oversized Tabloid", "Letter Tab", "9 x 11",
};

constexpr const char* kCoilPunchNames[] = {"iso-a4", "na-letter"};

// The order of the edges in the rectangle's array; the values serve as indexes.
enum PaperRectEdge { kTop, kLeft, kBottom, kRight };

Value PaperInfo(const char* key)
{
    const Ticket* pageFormat = GetTicketFromSession(GetCurrentPrintSession(), kPageFormatTicket);
    if (!pageFormat)
        return {};
    return (*pageFormat)[keys::PaperInfoTicket].dictionary().value_or(Dictionary())[key];
}

bool PaperNameContainsAny(std::span<const char* const> parts)
{
    const QString name = PaperInfo(keys::PMPaperName).string().value_or(QString());
    return std::ranges::any_of(parts, [&](const char* part) { return name.contains(QLatin1String(part)); });
}

} // namespace

bool checkForSupportedPaperSize()
{
    return PaperNameContainsAny(kSquareFoldAndTrimNames);
}

bool PaperTakesCoilPunch()
{
    return PaperNameContainsAny(kCoilPunchNames);
}

// Subtracts because the top need not be 0: a top of -18 and a bottom of 774 give 792 points.
std::optional<double> PaperLengthPoints()
{
    const Array rect = PaperInfo(keys::PMUnadjustedPaperRect).array().value_or(Array());
    const auto top = rect.value(kTop).real();
    const auto bottom = rect.value(kBottom).real();
    return top && bottom ? std::optional(*bottom - *top) : std::nullopt;
}

AlertAnswer dispalyInvalidInputAlert(const QString& title, const QString& message)
{
    return RunAlert({.kind = AlertKind::Caution, .message = title, .explanation = message});
}

OSStatus RefusePaper(const Bundle& bundle, StringKey title, StringKey detail, const QString& sizes)
{
    // The sizes follow the detail directly, so any space between them has to come from the
    // localized text.
    dispalyInvalidInputAlert(bundle.localized(title), bundle.localized(detail) + sizes);
    return kPaperRefusedErr;
}

} // namespace corvane
