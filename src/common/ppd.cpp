/*
 * Opens the current printer's PPD and answers questions from it and from a ticket's PPD
 * dictionary. PPDGetCurrent loads the file on first use and keeps it in gPPD, which later calls
 * share until PPDCloseCurrent frees it; pointers into it end there too. Menus are filled by
 * walking an option's choices, dropping those that conflict with the marked defaults if asked, and
 * turning the rest into ticket values.
 */
#include "common/ppd.h"

#include "common/pde.h"
#include "common/utilities.h"
#include "platform/files.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <span>

namespace corvane {

namespace {

std::unique_ptr<ppd_file_t, decltype(&ppdClose)> gPPD(nullptr, ppdClose);

constexpr std::pair<std::string_view, PPDEncoding> kEncodings[] = {
    {"ISOLatin1", PPDEncoding::ISOLatin1}, {"ISOLatin2", PPDEncoding::ISOLatin2},
    {"ISOLatin5", PPDEncoding::ISOLatin5}, {"JIS83-RKSJ", PPDEncoding::ShiftJIS},
    {"UTF-8", PPDEncoding::UTF8},          {"UTF8", PPDEncoding::UTF8},
};

ppd_option_t* FindOption(ppd_file_t* ppd, const QString& keyword)
{
    return ppd ? ppdFindOption(ppd, keyword.toUtf8()) : nullptr;
}

/// Velloran translates the PPD's texts in place. It is a separate product, which need not be there.
void LocalizeWithVelloran(ppd_file_t* ppd)
{
    // Velloran is looked for inside Panteo's resources, so the texts stay untranslated unless both
    // bundles and the function are found.
    const Bundle panteo = Bundle::withIdentifier(kPanteoBundleIdentifier);
    if (!panteo)
        return;
    const Bundle velloran = Bundle::open(panteo.resourcePath("Velloran.plugin"));
    if (const auto invoke = velloran.function<void(ppd_file_t*)>("InvokeLocalizedPPD"))
        invoke(ppd);
}

bool SameName(const char* one, const char* other)
{
    return qstricmp(one, other) == 0;
}

/// A constraint that names no choice means every choice that switches its option on.
bool Covers(const char* constrained, const char* choice)
{
    // An empty constrained choice covers "DuplexTumble" but neither "None" nor "false", as letter
    // case does not count.
    return *constrained ? SameName(constrained, choice)
                        : !SameName(choice, "None") && !SameName(choice, "False");
}

bool ConflictsWithMarkedChoices(ppd_file_t* ppd, const ppd_option_t& option, const ppd_choice_t& choice)
{
    // The option under test is matched with the first half of each constraint, and the marked
    // choice of the other option with the second half. An option with nothing marked causes no
    // conflict.
    return std::ranges::any_of(std::span(ppd->consts, ppd->num_consts), [&](const ppd_const_t& constraint) {
        if (!SameName(constraint.option1, option.keyword) || !Covers(constraint.choice1, choice.choice))
            return false;
        const ppd_choice_t* marked = ppdFindMarkedChoice(ppd, constraint.option2);
        return marked && Covers(constraint.choice2, marked->choice);
    });
}

} // namespace

ppd_file_t* PPDOpenFile(const QString& path)
{
    const auto contents = ReadFile(path, read_limits::kPPD);
    if (!contents)
        return nullptr;
    // libcups reads a PPD from a path or a descriptor only. A copy in memory holds it to the bytes that
    // were checked, where the path might by now lead to a pipe.
    const int copy = memfd_create("ppd", MFD_CLOEXEC);
    if (copy < 0)
        return nullptr;
    // Writing leaves the position at the end of the copy, so it must go back to the start before
    // libcups reads from it. A partial write counts as a failure, since a cut-off PPD could still
    // parse.
    if (write(copy, contents->constData(), contents->size()) != contents->size() ||
        lseek(copy, 0, SEEK_SET) != 0) {
        // ppdOpenFd has not taken the descriptor over yet, so it has to be closed here.
        close(copy);
        return nullptr;
    }
    return ppdOpenFd(copy); // which closes the copy
}

ppd_file_t* PPDGetCurrent()
{
    const PrintSession* session = GetCurrentPrintSession();
    // An open PPD is returned whatever the session is now, so another printer's file is loaded
    // only after PPDCloseCurrent. If opening fails, gPPD stays null and the next call tries again.
    if (!gPPD && session) {
        gPPD.reset(PPDOpenFile(session->currentPrinter.ppdPath));
        if (gPPD && RunningOn105OrLater())
            LocalizeWithVelloran(gPPD.get());
    }
    return gPPD.get();
}

void PPDCloseCurrent()
{
    gPPD.reset();
}

PPDEncoding PPDGetEncoding(const ppd_file_t* ppd)
{
    for (const auto& [name, encoding] : kEncodings) {
        if (ppd && ppd->lang_encoding && name == ppd->lang_encoding)
            return encoding;
    }
    // Also the answer for a null PPD, for one that names no encoding, and for a name that differs
    // from the table's in letter case.
    return PPDEncoding::MacRoman;
}

std::optional<QString> PPDCopyDefaultChoice(ppd_file_t* ppd, const QString& keyword)
{
    const ppd_option_t* option = FindOption(ppd, keyword);
    return option ? std::optional<QString>(option->defchoice) : std::nullopt;
}

std::optional<QString> PPDCopyChoiceText(ppd_file_t* ppd, const QString& keyword, const QString& choice)
{
    ppd_option_t* option = FindOption(ppd, keyword);
    const ppd_choice_t* found = option ? ppdFindChoice(option, choice.toUtf8()) : nullptr;
    return found ? std::optional<QString>(found->text) : std::nullopt;
}

std::optional<QString> PPDCopyCurrentChoice(const Ticket& ticket, const QString& keyword)
{
    // A ticket without the dictionary is read as if it had an empty one.
    return ticket[keys::PPDDictionary].dictionary().value_or(Dictionary())[keyword].string();
}

void PPDSetCurrentChoice(Ticket& ticket, const QString& keyword, const QString& choice)
{
    if (auto choices = ticket[keys::PPDDictionary].dictionary()) {
        choices->set(keyword, choice);
        // The whole dictionary is written back, through a writer for the creator that the ticket
        // gives for this entry.
        ticket.writer(ticket.creatorOf(keys::PPDDictionary)).set(keys::PPDDictionary, *choices);
    }
}

std::optional<int> PPDGetTicketValueForChoiceOrDefault(ppd_file_t* ppd, const Ticket& ticket,
                                                       const QString& keyword)
{
    auto choice = PPDCopyCurrentChoice(ticket, keyword);
    if (!choice)
        choice = PPDCopyDefaultChoice(ppd, keyword);
    // A choice that is present but not recognised yields kUnknownPPDChoice, not an empty result,
    // so callers have to check for both.
    return choice ? std::optional(PPDTicketValueForChoice(keyword, *choice)) : std::nullopt;
}

int PPDPopulateMenuWithChoices(const Menu& menu, ppd_file_t* ppd, const QString& keyword, FourCC command,
                               Constraints constraints)
{
    if (!menu || !ppd)
        return 0;
    // Conflicts are judged against marked choices, so the defaults must be marked before the loop.
    // This changes the marks in the caller's PPD, and they stay changed afterwards.
    if (constraints == Constraints::Honor)
        ppdMarkDefaults(ppd);
    // Cleared before the option is looked up: an unknown keyword leaves an empty menu, whereas a
    // null PPD has already returned with the old items in place.
    menu.clear();
    const ppd_option_t* option = FindOption(ppd, keyword);
    if (!option)
        return 0;

    for (const ppd_choice_t& choice : std::span(option->choices, option->num_choices)) {
        if (constraints == Constraints::Honor && ConflictsWithMarkedChoices(ppd, *option, choice))
            continue;
        const QString name = choice.choice;
        const int value = PPDTicketValueForChoice(keyword, name);
        // An unknown choice is logged and left out, because its item would carry a value that
        // stands for no choice.
        if (value == kUnknownPPDChoice)
            Log("Skipped unrecognized choice in PPD: " + name + "\n");
        else
            menu.append({choice.text, command, value});
    }
    return menu.count();
}

int PPDPopulatePopupWithChoices(const Control& popup, ppd_file_t* ppd, const QString& keyword,
                                Constraints constraints)
{
    // The items get an empty command, unlike those of a menu filled directly with one.
    return PPDPopulateMenuWithChoices(popup.menu(), ppd, keyword, {}, constraints);
}

std::optional<MediaLimits> PPDGetMediaLimits(const ppd_file_t* ppd)
{
    if (!ppd)
        return MediaLimits();
    // Not a number fails both comparisons, and an infinite one the second.
    const auto sheetLength = [](float points) {
        return points >= kSmallestSheetPoints && points <= kLargestSheetPoints;
    };
    const std::span minimum(ppd->custom_min), maximum(ppd->custom_max);
    // Width is at index 0 and length at index 1. Limits of 200 by 300 up to 900 by 1200 pass; a
    // maximum width of 150 fails, as it lies below the minimum.
    const bool sound = std::ranges::all_of(minimum, sheetLength) &&
                       std::ranges::all_of(maximum, sheetLength) && minimum[0] <= maximum[0] &&
                       minimum[1] <= maximum[1];
    if (!ppd->variable_sizes || !sound)
        return std::nullopt;
    return MediaLimits{minimum[0], minimum[1], maximum[0], maximum[1]};
}

std::optional<MediaLimits> GetMediaLimits()
{
    return PPDGetMediaLimits(PPDGetCurrent());
}

} // namespace corvane
