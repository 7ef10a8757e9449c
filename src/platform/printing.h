// The print session and its tickets.
#pragma once

#include "platform/value.h"

#include <QHash>

namespace corvane {

/// The printing system's own ticket items.
namespace keys {
constexpr auto PMJobName = "com.apple.print.JobInfo.PMJobName";
constexpr auto PMCopyCollate = "com.apple.print.PrintSettings.PMCopyCollate";
constexpr auto PMDuplexing = "com.apple.print.PrintSettings.PMDuplexing";
constexpr auto PMLayoutNUp = "com.apple.print.PrintSettings.PMLayoutNUp";
/// The chosen PPD choices by keyword, a dictionary.
constexpr auto PPDDictionary = "PPDDictionary";

constexpr auto PMOrientation = "com.apple.print.PageFormat.PMOrientation";
/// A dictionary of the page format that holds the next two items.
constexpr auto PaperInfoTicket = "com.apple.print.PaperInfoTicket";
constexpr auto PMPaperName = "com.apple.print.PaperInfo.PMPaperName";
/// An array of four numbers: top, left, bottom and right in points.
constexpr auto PMUnadjustedPaperRect = "com.apple.print.PaperInfo.PMUnadjustedPaperRect";

constexpr auto PMMakeAndModelName = "com.apple.print.PrinterInfo.PMMakeAndModelName";
} // namespace keys

constexpr auto kPrintSettingsTicket = "PMPrintSettingsTicket";
constexpr auto kPageFormatTicket = "PMPageFormatTicket";
constexpr auto kPrinterInfoTicket = "PMPrinterInfoTicket";

/// The values of PMOrientation.
enum PageOrientation { kPortrait = 1, kLandscape = 2, kReverseLandscape = 3, kReversePortrait = 4 };

/// A flat dictionary of items, each written under the name of its creator.
class Ticket {
public:
    class Writer {
    public:
        /// Setting an absent value removes the item.
        void set(const QString& key, const Value& value) const;
        void remove(const QString& key) const { set(key, {}); }

    private:
        friend Ticket;
        Writer(Ticket& ticket, QString creator) : ticket_(ticket), creator_(std::move(creator)) {}

        Ticket& ticket_;
        QString creator_;
    };

    Ticket() = default;
    explicit Ticket(Dictionary items) : items_(std::move(items)) {}

    /// An absent value for a missing item.
    const Value& operator[](const QString& key) const { return items_[key]; }
    bool contains(const QString& key) const { return items_.contains(key); }
    const Dictionary& items() const { return items_; }

    Writer writer(const QString& creator) { return {*this, creator}; }
    QString creatorOf(const QString& key) const { return creators_.value(key); }

private:
    Dictionary items_;
    QHash<QString, QString> creators_;
};

struct Printer {
    /// Either may be empty.
    QString ppdPath;
    QString deviceURI;
};

/// Owned by the print dialog; it outlives every plug-in's Terminate.
struct PrintSession {
    Printer currentPrinter;
    QMap<QString, Ticket> tickets;
};

} // namespace corvane
