// Moving single fields between the model's classes and their dictionary forms.
#pragma once

#include "common/setting_map.h"
#include "platform/value.h"

namespace corvane {

// A missing value, or one of another type, leaves the field as it is. The result tells whether it was read.
bool ReadField(const Value& value, int& field);
bool ReadField(const Value& value, bool& field);
bool ReadField(const Value& value, QString& field);
bool ReadField(const Value& value, std::optional<QString>& field);

/// The dictionary that a value holds; an empty one for any other value.
Dictionary DictionaryOf(const Value& value);

/// Nothing for kPrinterDefaultValue, as for a missing value or one of another type.
std::optional<int> NumberIfSet(const Value& value);

// An absent value, which removes a key or an item, for kPrinterDefaultValue, an empty string or nothing.
Value ValueIfSet(int number);
Value ValueIfSet(const QString& text);
template <class Content>
Value ValueIfSet(const std::optional<Content>& content)
{
    return content ? Value(*content) : Value();
}

} // namespace corvane
