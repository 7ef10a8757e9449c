#include "platform/value.h"

#include <QStringList>

#include <utility>

namespace corvane {

namespace {

template <class T, class Variant>
std::optional<T> Get(const Variant& content)
{
    if (const T* held = std::get_if<T>(&content))
        return *held;
    return std::nullopt;
}

template <class T, class Variant>
std::optional<T> GetShared(const Variant& content)
{
    if (const auto* held = std::get_if<std::shared_ptr<const T>>(&content))
        return **held;
    return std::nullopt;
}

} // namespace

Value::Value(Array array) : content_(std::make_shared<const Array>(std::move(array))) {}

Value::Value(Dictionary dictionary) : content_(std::make_shared<const Dictionary>(std::move(dictionary))) {}

std::optional<bool> Value::boolean() const
{
    return Get<bool>(content_);
}

std::optional<int> Value::integer() const
{
    const auto wide = integer64();
    if (wide && std::in_range<int>(*wide))
        return static_cast<int>(*wide);
    return std::nullopt;
}

std::optional<std::int64_t> Value::integer64() const
{
    return Get<qint64>(content_);
}

std::optional<double> Value::real() const
{
    if (const auto whole = integer64())
        return static_cast<double>(*whole);
    return Get<double>(content_);
}

std::optional<QString> Value::string() const
{
    return Get<QString>(content_);
}

std::optional<QByteArray> Value::data() const
{
    return Get<QByteArray>(content_);
}

std::optional<QDateTime> Value::date() const
{
    return Get<QDateTime>(content_);
}

std::optional<Array> Value::array() const
{
    return GetShared<Array>(content_);
}

std::optional<Dictionary> Value::dictionary() const
{
    return GetShared<Dictionary>(content_);
}

bool Value::operator==(const Value& other) const
{
    switch (type()) {
    case Type::Array:
        return array() == other.array();
    case Type::Dictionary:
        return dictionary() == other.dictionary();
    default:
        return content_ == other.content_;
    }
}

Dictionary::Dictionary(std::initializer_list<std::pair<QString, Value>> items)
{
    for (const auto& [key, value] : items)
        set(key, value);
}

const Value& Dictionary::operator[](const QString& key) const
{
    static const Value absent;
    const auto item = items_.constFind(key);
    return item == items_.cend() ? absent : *item;
}

bool Dictionary::contains(const QString& key) const
{
    return items_.contains(key);
}

void Dictionary::set(const QString& key, const Value& value)
{
    if (value.isAbsent())
        remove(key);
    else
        items_.insert(key, value);
}

void Dictionary::remove(const QString& key)
{
    items_.remove(key);
}

bool Dictionary::operator==(const Dictionary& other) const
{
    return items_ == other.items_;
}

QStringList StringsOf(const Value& array)
{
    QStringList strings;
    for (const Value& element : array.array().value_or(Array())) {
        if (const auto string = element.string())
            strings += *string;
    }
    return strings;
}

Array ArrayOf(const QStringList& strings)
{
    return {strings.begin(), strings.end()};
}

QString Describe(const Value& value)
{
    QStringList members;
    switch (value.type()) {
    case Value::Type::Absent:
        break;
    case Value::Type::Boolean:
        return value.boolean() == true ? "true" : "false";
    case Value::Type::Integer:
        return QString::number(value.integer64().value_or(0));
    case Value::Type::Real:
        return QString::number(value.real().value_or(0));
    case Value::Type::String:
        return value.string().value_or(QString());
    case Value::Type::Data:
        return '<' + QString::fromLatin1(value.data().value_or(QByteArray()).toHex()) + '>';
    case Value::Type::Date:
        return value.date().value_or(QDateTime()).toUTC().toString(Qt::ISODate);
    case Value::Type::Array:
        for (const Value& element : value.array().value_or(Array()))
            members += Describe(element);
        return '(' + members.join(", ") + ')';
    case Value::Type::Dictionary:
        for (const auto& [key, member] : value.dictionary().value_or(Dictionary()))
            members += key + " = " + Describe(member);
        return '{' + members.join("; ") + '}';
    }
    return "absent";
}

} // namespace corvane
