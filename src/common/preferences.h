// The property-list files that settings are kept in. Every call reads or replaces a whole file, so what
// another process has written is seen at once.
#pragma once

#include "platform/files.h"
#include "platform/string_key.h"
#include "platform/value.h"

#include <system_error>

namespace corvane {

/// The shipped defaults in the "Corvane" folder, which stand in when there is no Preferences folder.
constexpr auto kShippedDefaultsFile = "CorvaneFeatures.plist";
/// What the user has typed into combo boxes: an array of strings, newest first, for each history key.
constexpr auto kInputHistoryFile = "com.corvane.print.inputhistory.plist";

/// The path of a file in the "Corvane" folder of Application Support, which is made when it is missing.
std::optional<QString> CopyPreferenceFileURL(const QString& fileName);

/// The contents of a file in the "Corvane" folder; nothing when it cannot be read or parsed. A file is read
/// and parsed again only when it has changed on disk since.
std::optional<Dictionary> CopyXMLData(const QString& fileName);

/// Replaces a file in the "Corvane" folder, with the care of WriteUserPreferences.
std::error_code WriteXMLData(const QString& fileName, const Dictionary& contents, StringKey kept);

/// Nothing without a Preferences folder; an empty dictionary for a file that cannot be read or parsed.
std::optional<Dictionary> CopyUserPreferences(const QString& fileName);

/// CopyUserPreferences or, without a Preferences folder, the shipped defaults.
std::optional<Dictionary> CopyUserOrShippedPreferences(const QString& fileName);

/// Replaces the file in one step. An old file that cannot be parsed is first kept beside it as NAME.damaged,
/// or NAME.damaged-2 and so on when an earlier copy has that name. Contents that would be larger than the
/// file may be read are refused, and the old file stays. `kept` names to the user what a failed write has
/// not kept, such as "the named papers". A file of what the user has typed, or of their own preferences, is
/// written with OwnerOnly, so that nobody else reads it.
bool WriteUserPreferences(const QString& fileName, const Dictionary& preferences, StringKey kept,
                          FileAccess access = FileAccess::Usual);

/// Rewrites the file with one key changed.
bool WriteUserPreference(const QString& fileName, const QString& key, const Value& value, StringKey kept,
                         FileAccess access = FileAccess::Usual);

/// What a write that failed would have kept, and why it failed, in the user's words.
struct UnkeptWrite {
    StringKey kept;
    QString reason;

    bool operator==(const UnkeptWrite&) const = default;
};

/// The writes that have failed since the last call, each thing kept once, the first failure first; only those
/// that would have kept `kept`, when it is given. Without `kept`, a write that failed as it had failed
/// before, with the same contents, is left out: the user has been told, and a caller that tries again without
/// a new action of the user, such as a switch of panels, need not say it twice.
QList<UnkeptWrite> TakeUnkeptWrites(StringKey kept = {});

/// Tells the user in one alert over the front window what TakeUnkeptWrites gives, when it gives anything.
/// Each write that fails has it called after the user's action, however many writes the action made.
void TellUnkeptWrites();

/// The entries of one history, newest first; none for an empty key.
QStringList CopyInputHistory(const QString& historyKey);

} // namespace corvane
