// Reading and replacing whole files, and the folders that settings are kept in.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <system_error>

namespace corvane {

std::optional<QByteArray> ReadFile(const QString& path, QString* error = nullptr);

enum class FileAccess { Usual, OwnerOnly };

/// Replaces the file in one step: after a failure or a crash the old contents are still whole.
std::error_code ReplaceFile(const QString& path, const QByteArray& contents,
                            FileAccess access = FileAccess::Usual);

/// `$XDG_CONFIG_HOME`; nothing when that folder neither exists nor can be made.
std::optional<QString> PreferencesFolder();

/// `$XDG_DATA_HOME`, likewise.
std::optional<QString> ApplicationSupportFolder();

} // namespace corvane
