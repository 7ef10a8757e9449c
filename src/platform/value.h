// The values that tickets and preference files are made of. Copies are cheap and independent.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace corvane {

enum class ValueType { Absent, Boolean, Integer, Real, String, Data, Date, Array, Dictionary };

class Dictionary;
class Value;
using Array = QList<Value>;

/// The getters are strict: a value of another type, or a number that does not fit, gives nothing. Integers
/// and reals are both numbers, though: the integer getters read a real too, since other writers of property
/// lists give whole numbers as reals.
class Value {
public:
    using Type = ValueType;

    /// No value: what a look-up answers for a missing key.
    Value() = default;
    Value(bool boolean) : content_(boolean) {}
    Value(int integer) : content_(qint64{integer}) {}
    Value(long integer) : content_(qint64{integer}) {}
    Value(long long integer) : content_(qint64{integer}) {}
    Value(double real) : content_(real) {}
    Value(const char* string) : content_(QString::fromUtf8(string)) {}
    Value(QString string) : content_(std::move(string)) {}
    Value(QByteArray data) : content_(std::move(data)) {}
    Value(QDateTime date) : content_(std::move(date)) {}
    Value(Array array);
    Value(Dictionary dictionary);

    Type type() const { return static_cast<Type>(content_.index()); }
    bool isAbsent() const { return type() == Type::Absent; }

    std::optional<bool> boolean() const;
    /// A real counts toward zero, as a conversion to a 32-bit integer counts it. One that does not fit, and
    /// one that is not finite, gives nothing rather than some other number.
    std::optional<int> integer() const;
    std::optional<std::int64_t> integer64() const;
    /// Accepts an integer too.
    std::optional<double> real() const;
    std::optional<QString> string() const;
    std::optional<QByteArray> data() const;
    std::optional<QDateTime> date() const;
    std::optional<Array> array() const;
    std::optional<Dictionary> dictionary() const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, qint64, double, QString, QByteArray, QDateTime,
                 std::shared_ptr<const Array>, std::shared_ptr<const Dictionary>>
        content_;
};

/// Values by key, in the order of their keys. `dictionary["Size"].integer()` reads one.
class Dictionary {
public:
    Dictionary() = default;
    Dictionary(std::initializer_list<std::pair<QString, Value>> items);

    /// An absent value for a missing key.
    const Value& operator[](const QString& key) const;
    const Value& operator[](const char* key) const;
    bool contains(const QString& key) const;
    bool isEmpty() const { return items_.isEmpty(); }
    int size() const { return static_cast<int>(items_.size()); }

    /// Setting an absent value removes the key.
    void set(const QString& key, const Value& value);
    /// For a key spelled in the code, every dictionary holds the same string, so that a dictionary costs no
    /// text of its own for it, and setting it makes none.
    void set(const char* key, const Value& value);
    void remove(const QString& key);

    /// Holds the values of `other` in place of its own where they are equal, so that the two share them
    /// rather than hold equal copies: for many dictionaries that differ in a few values.
    void shareEqualValues(const Dictionary& other);

    /// For `for (const auto& [key, value] : dictionary)`.
    auto begin() const { return items_.constKeyValueBegin(); }
    auto end() const { return items_.constKeyValueEnd(); }

    bool operator==(const Dictionary& other) const;

private:
    QMap<QString, Value> items_;
};

/// The strings of an array, without its other elements; none for any other value.
QStringList StringsOf(const Value& array);
Array ArrayOf(const QStringList& strings);

/// A readable form for diagnostics.
QString Describe(const Value& value);

/// Where a description goes, piece by piece.
using DescriptionSink = std::function<void(QStringView)>;
/// Whether a member of a dictionary shows only as asterisks.
using SecretMember = std::function<bool(const QString& key, const Value& member)>;

/// The same form for a diagnostic of a value that may be large and may come from a foreign file: it is handed
/// to `write` as it is made, and each control character of a string or key (C0, DEL and C1, and the two
/// Unicode line breaks) shows as an escape, `\n`, `\r`, `\t`, `\x1b` or `\u0085`, so that the value keeps to
/// its line. Text without such characters reads as Describe() gives it.
void DescribeForLog(const Value& value, const DescriptionSink& write, const SecretMember& secret = {});

} // namespace corvane
