#include "platform/value.h"

#include <QStringList>

#include <cmath>
#include <limits>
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

/// A real read as a 64-bit integer: toward zero, and not at all when that does not fit or the real is not
/// finite.
std::optional<std::int64_t> WholePart(double real)
{
    const double whole = std::trunc(real);
    // -2^63 and 2^63 are exact as doubles, while the largest 64-bit integer is not.
    constexpr double kLowest = static_cast<double>(std::numeric_limits<std::int64_t>::min());
    if (whole >= kLowest && whole < -kLowest)
        return static_cast<std::int64_t>(whole);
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
    if (const auto real = Get<double>(content_))
        return WholePart(*real);
    return Get<qint64>(content_);
}

std::optional<double> Value::real() const
{
    if (const auto whole = Get<qint64>(content_))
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

namespace {

/// Appends to one text, since a long list would otherwise be put together from many small ones.
void AppendDescription(const Value& value, QString& text)
{
    switch (value.type()) {
    case Value::Type::Absent:
        text += QLatin1String("absent");
        return;
    case Value::Type::Boolean:
        text += value.boolean() == true ? QLatin1String("true") : QLatin1String("false");
        return;
    case Value::Type::Integer:
        text += QString::number(value.integer64().value_or(0));
        return;
    case Value::Type::Real:
        text += QString::number(value.real().value_or(0));
        return;
    case Value::Type::String:
        text += value.string().value_or(QString());
        return;
    case Value::Type::Data:
        text += '<' + QString::fromLatin1(value.data().value_or(QByteArray()).toHex()) + '>';
        return;
    case Value::Type::Date:
        text += value.date().value_or(QDateTime()).toUTC().toString(Qt::ISODate);
        return;
    case Value::Type::Array: {
        text += '(';
        const char* separator = "";
        for (const Value& element : value.array().value_or(Array())) {
            text += QLatin1String(std::exchange(separator, ", "));
            AppendDescription(element, text);
        }
        text += ')';
        return;
    }
    case Value::Type::Dictionary: {
        text += '{';
        const char* separator = "";
        for (const auto& [key, member] : value.dictionary().value_or(Dictionary())) {
            text += QLatin1String(std::exchange(separator, "; "));
            text += key + QLatin1String(" = ");
            AppendDescription(member, text);
        }
        text += '}';
        return;
    }
    }
}

} // namespace

QString Describe(const Value& value)
{
    QString text;
    AppendDescription(value, text);
    return text;
}

} // namespace corvane
