/*
 * Turns the words of the command line into DialogOptions, and those into a PrintSession with
 * tickets for the printer, the page format and the print settings. ParseDialogOptions() pairs
 * names with values through TakeOptions() and checks the plug-in folder and the output path;
 * CreatePrintSession() then reads the PPD and the settings file. Problems are thrown as
 * StartupError, so the caller needs to catch only that type to report them.
 */
#include "host/options.h"

#include "platform/files.h"
#include "platform/property_list.h"
#include "platform/text.h"

#include <QDir>

#include <cups/cups.h>

#include <unistd.h>

#include <climits>
#include <cmath>

namespace corvane {

const char* const kDialogUsage =
    "usage: print-dialog [OPTION]...\n"
    "  --ppd FILE           the printer's PPD (default: the sample printer's)\n"
    "  --device-uri URI     where to ask the printer for its papers, such as ipp://printer/ipp/print\n"
    "  --job-name TEXT      the name of the document\n"
    "  --paper NAME         the page size: na-letter (default), iso-a4, iso-a3, na-legal, ...\n"
    "  --landscape          the pages are turned\n"
    "  --settings IN.plist  start from this ticket\n"
    "  --output OUT.plist   where Print writes the ticket (default: print-settings.plist)\n"
    "  --plugins DIR        the folder of the plug-ins\n";

namespace {

constexpr auto kHostCreator = "com.corvane.print-dialog";

// Takes what stands between the first two quotes of the first matching line: *ModelName: "Sample
// 40" gives Sample 40. A matching line without quotes gives an empty name, not an error.
QString MakeAndModel(const QString& ppdPath)
{
    FileError error;
    const auto ppd = ReadFile(ppdPath, read_limits::kPPD, &error);
    if (!ppd)
        throw StartupError{Format("cannot read the PPD %@: %@", DisplayPath(ppdPath), error.reason)};
    for (const QByteArray& line : ppd->split('\n')) {
        if (line.startsWith("*ModelName:"))
            return QString::fromLatin1(line.split('"').value(1));
    }
    throw StartupError{Format("%@ is not a PPD: it names no model", DisplayPath(ppdPath))};
}

Ticket PageFormat(const DialogOptions& options)
{
    const QByteArray name = options.paper.toUtf8();
    const pwg_media_t* media = pwgMediaForLegacy(name);
    if (!media)
        throw StartupError{Format("unknown paper %@; try na-letter or iso-a4", options.paper)};
    // Media sizes are in hundredths of a millimetre, 2540 to the inch, and become whole points:
    // na-letter, 21590 by 27940, gives 612 by 792, and the 21000 of iso-a4's width gives 595.
    const auto points = [](int hundredthsMm) { return std::round(hundredthsMm * 72.0 / 2540); };
    // The rectangle runs top, left, bottom, right, so the length comes before the width. It stays
    // upright for landscape too, which changes only the orientation.
    const Dictionary paper{
        {keys::PMPaperName, options.paper},
        {keys::PMUnadjustedPaperRect, Array{0.0, 0.0, points(media->length), points(media->width)}}};
    return Ticket(
        {{keys::PaperInfoTicket, paper}, {keys::PMOrientation, options.landscape ? kLandscape : kPortrait}});
}

Ticket PrintSettings(const DialogOptions& options)
{
    Ticket ticket;
    if (!options.settings.isEmpty()) {
        // Preset for a file that can be read as a property list but holds something other than a
        // dictionary.
        QString error = "not a dictionary";
        const auto items = ReadPropertyList(options.settings, read_limits::kSettings, &error).dictionary();
        if (!items)
            throw StartupError{
                Format("cannot read the settings %@: %@", DisplayPath(options.settings), error)};
        ticket = Ticket(*items);
    }
    const Ticket::Writer out = ticket.writer(kHostCreator);
    // A name from the command line replaces the one in the settings file; without the option, the
    // file's name stays.
    if (!options.jobName.isEmpty())
        out.set(keys::PMJobName, options.jobName);
    if (!ticket[keys::PPDDictionary].dictionary())
        out.set(keys::PPDDictionary, Dictionary());
    return ticket;
}

/// A text, not a path, as the toolkit decodes it.
QString AsText(const QString& argument)
{
    // PathBytes() gives back the bytes of the argument, which are then decoded as UTF-8.
    return QString::fromUtf8(PathBytes(argument));
}

/// Why Print cannot write the ticket there: empty when no reason is known; nothing when it can try.
std::optional<QString> OutputProblem(const QString& output)
{
    QString target;
    if (const std::error_code error = FileToReplace(output, target))
        return QString::fromStdString(error.message());
    const qsizetype slash = output.lastIndexOf('/');
    // Without a slash the folder is the current one. Keeping at least one character makes
    // /ticket.plist yield the root folder and not an empty path; out/ticket.plist yields out.
    const QString folder = slash < 0 ? QString(".") : output.left(std::max<qsizetype>(slash, 1));
    const FileKind kind = KindOfFile(target);
    // The first test catches a path that ends in a slash, and an empty path as well, since both
    // sides are then -1.
    if (slash == output.size() - 1 || (kind != FileKind::Missing && kind != FileKind::Regular) ||
        KindOfFile(folder) != FileKind::Folder)
        return QString();
    return std::nullopt;
}

constexpr auto kLandscapeOption = "--landscape";
// DialogOptionNames() takes its names from this table and ParseDialogOptions() stores values
// through its member pointers, so a new text option needs a field and a row here, besides its line
// in the usage text.
constexpr std::pair<const char*, QString DialogOptions::*> kTextOptions[] = {
    {"--ppd", &DialogOptions::ppd},           {"--device-uri", &DialogOptions::deviceURI},
    {"--job-name", &DialogOptions::jobName},  {"--paper", &DialogOptions::paper},
    {"--settings", &DialogOptions::settings}, {"--output", &DialogOptions::output},
    {"--plugins", &DialogOptions::plugIns},
};

OptionNames DialogOptionNames()
{
    OptionNames names{.flags = {kLandscapeOption}};
    for (const auto& [name, member] : kTextOptions)
        names.valued += name;
    return names;
}

} // namespace

// Filled during static initialization, so initializers of globals in other source files must not
// rely on it.
const OptionNames kDialogOptionNames = DialogOptionNames();

std::vector<GivenOption> TakeOptions(QStringList arguments, const OptionNames& names, QStringList* operands)
{
    std::vector<GivenOption> given;
    while (!arguments.isEmpty()) {
        // The list is a copy, consumed from the front. Since a value is taken together with its
        // name, --job-name --landscape names the job "--landscape" and turns nothing.
        const QString word = arguments.takeFirst();
        if (names.flags.contains(word))
            given.push_back({word, {}});
        else if (!names.valued.contains(word) && operands)
            *operands += word;
        else if (!names.valued.contains(word))
            throw StartupError{Format("unknown option %@; --help lists the options", DisplayPath(word))};
        else if (arguments.isEmpty())
            throw StartupError{Format("%@ needs a value", DisplayPath(word))};
        else
            given.push_back({word, arguments.takeFirst()});
    }
    return given;
}

DialogOptions ParseDialogOptions(const QStringList& arguments, const QString& buildFolder)
{
    // These defaults hold unless an option below overwrites them.
    DialogOptions options{.ppd = buildFolder + "/printers/corvane-cl-m40.ppd",
                          .plugIns = buildFolder + "/plugins"};
    for (const auto& [name, value] : TakeOptions(arguments, kDialogOptionNames)) {
        if (name == kLandscapeOption)
            options.landscape = true;
        // Options are applied in the order given, so the last one wins when a name is repeated. A
        // flag matches no row here.
        for (const auto& [textName, member] : kTextOptions) {
            if (name == textName)
                options.*member = value;
        }
    }
    // Only these three are texts. The other values are paths and keep the form that
    // PathFromBytes() gave them, so that bytes that are not UTF-8 still name the same file.
    for (QString* text : {&options.deviceURI, &options.jobName, &options.paper})
        *text = AsText(*text);
    if (KindOfFile(options.plugIns) != FileKind::Folder)
        throw StartupError{Format("there is no plug-in folder %@", DisplayPath(options.plugIns))};
    if (const auto problem = OutputProblem(options.output)) {
        throw StartupError{
            problem->isEmpty()
                ? Format("cannot write a ticket to %@", DisplayPath(options.output))
                : Format("cannot write a ticket to %@: %@", DisplayPath(options.output), *problem)};
    }
    return options;
}

QString BuildFolderOfProgram()
{
    // readlink adds no terminating zero, so the returned length sets the size. A failure returns
    // -1, which leaves an empty path.
    QByteArray program(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = readlink("/proc/self/exe", program.data(), program.size());
    program.truncate(std::max<ssize_t>(length, 0));
    // The two steps up remove the program's name and its folder: /work/build/bin/print-dialog
    // gives /work/build.
    return QDir::cleanPath(PathFromBytes(program) + "/../..");
}

PrintSession CreatePrintSession(const DialogOptions& options)
{
    const Ticket printerInfo({{keys::PMMakeAndModelName, MakeAndModel(options.ppd)}});
    const Ticket pageFormat = PageFormat(options);
    const Ticket printSettings = PrintSettings(options);
    PrintSession session{.currentPrinter = {.ppdPath = options.ppd, .deviceURI = options.deviceURI}};
    session.tickets = {{kPrinterInfoTicket, printerInfo},
                       {kPageFormatTicket, pageFormat},
                       {kPrintSettingsTicket, printSettings}};
    return session;
}

} // namespace corvane
