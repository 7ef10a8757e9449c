/*
 * Converts between typed fields and dictionary values, in which an absent value stands for an
 * unset field. The ReadField overloads differ in the accessor they call and share AssignIfPresent.
 */
#include "model/ticket_fields.h"

namespace corvane {

namespace {

// Presence alone decides: an empty string or kPrinterDefaultValue in the dictionary still
// overwrites the field.
template <class Content, class Field>
bool AssignIfPresent(const std::optional<Content>& content, Field& field)
{
    if (content)
        field = *content;
    return content.has_value();
}

} // namespace

bool ReadField(const Value& value, int& field)
{
    return AssignIfPresent(value.integer(), field);
}

bool ReadField(const Value& value, bool& field)
{
    return AssignIfPresent(value.boolean(), field);
}

bool ReadField(const Value& value, QString& field)
{
    return AssignIfPresent(value.string(), field);
}

bool ReadField(const Value& value, std::optional<QString>& field)
{
    return AssignIfPresent(value.string(), field);
}

Dictionary DictionaryOf(const Value& value)
{
    return value.dictionary().value_or(Dictionary());
}

std::optional<int> NumberIfSet(const Value& value)
{
    const auto number = value.integer();
    // An empty optional does not equal a number, so it passes through as nothing.
    return number == kPrinterDefaultValue ? std::nullopt : number;
}

Value ValueIfSet(int number)
{
    return number == kPrinterDefaultValue ? Value() : Value(number);
}

Value ValueIfSet(const QString& text)
{
    return text.isEmpty() ? Value() : Value(text);
}

} // namespace corvane
