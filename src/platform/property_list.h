// Values as XML property lists.
#pragma once

#include "platform/files.h"
#include "platform/value.h"

namespace corvane {

/// An absent value for anything but a well-formed property list; `error` then says why.
Value ParsePropertyList(const QByteArray& xml, QString* error = nullptr);

/// As ParsePropertyList, and absent too when the file cannot be read or is refused (see ReadFile).
Value ReadPropertyList(const QString& path, std::int64_t limitBytes, QString* error = nullptr);

/// Characters that XML cannot carry are left out of strings and keys.
QByteArray PropertyListXML(const Value& value);

} // namespace corvane
