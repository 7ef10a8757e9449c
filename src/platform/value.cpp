/*
 * Implements a variant value, the dictionary that holds such values by key, and their readable
 * description. Arrays and dictionaries sit behind shared pointers to const objects, so a copied
 * value shares them and a change means building a new one. The getters return copies, or nothing
 * when the type does not match. Describer walks a value recursively and passes the text to a sink
 * in pieces, the last of them from its destructor.
 */
#include "platform/value.h"

#include <QStringList>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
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
    // A NaN fails both comparisons and an infinity fails one. The upper bound is exclusive because
    // 2^63 itself does not fit; -2.7 gives -2.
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

// The pointer lets a Value hold a list of Values, although the class is still incomplete where the
// variant is declared.
Value::Value(Array array) : content_(std::make_shared<const Array>(std::move(array))) {}

Value::Value(Dictionary dictionary) : content_(std::make_shared<const Dictionary>(std::move(dictionary))) {}

std::optional<bool> Value::boolean() const
{
    return Get<bool>(content_);
}

std::optional<int> Value::integer() const
{
    const auto wide = integer64();
    // 3000000000 fits 64 bits but not an int, so integer64() gives it and this gives nothing.
    if (wide && std::in_range<int>(*wide))
        return static_cast<int>(*wide);
    return std::nullopt;
}

std::optional<std::int64_t> Value::integer64() const
{
    // A real that WholePart() rejects ends here with nothing; only a value that is no real goes on
    // to the integer.
    if (const auto real = Get<double>(content_))
        return WholePart(*real);
    return Get<qint64>(content_);
}

std::optional<double> Value::real() const
{
    // Beyond 2^53 not every integer has a double of its own, so a large one may come out rounded.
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
    // Comparing the variants would compare the addresses of shared arrays and dictionaries, so
    // these two are compared by content. If `other` has a different type, its getter gives nothing
    // and the answer is false. Numbers are compared by type too: the integer 1 does not equal the
    // real 1.0.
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
    // Going through set() means that the last of several equal keys wins, and that an absent value
    // takes out an earlier one.
    for (const auto& [key, value] : items)
        set(key, value);
}

namespace {

struct SpellingHash {
    using is_transparent = void;
    // This and the transparent comparison let find() take a string_view without building a
    // std::string. The standard guarantees that a string and a view of the same characters hash
    // alike.
    std::size_t operator()(std::string_view spelling) const
    {
        return std::hash<std::string_view>()(spelling);
    }
};

/// The string of a key that the code spells, made once on each thread. Such keys are few and short, so the
/// strings kept are few: a long key, or one beyond the first thousands, is made anew each time.
QString KeyString(const char* key)
{
    constexpr std::size_t kLongestKept = 128, kMostKept = 4096;
    // One table for each thread needs no lock. Nothing is evicted: once the table is full, the
    // keys in it stay and others are made anew.
    thread_local std::unordered_map<std::string, QString, SpellingHash, std::equal_to<>> kept;
    const std::string_view spelling(key);
    if (const auto found = kept.find(spelling); found != kept.end())
        return found->second;
    const QString made = QString::fromUtf8(spelling);
    if (spelling.size() <= kLongestKept && kept.size() < kMostKept)
        kept.emplace(spelling, made);
    return made;
}

} // namespace

const Value& Dictionary::operator[](const QString& key) const
{
    // Lives as long as the process, so a reference to it stays valid. A reference to a found item
    // lasts only until the dictionary changes or goes away.
    static const Value absent;
    const auto item = items_.constFind(key);
    return item == items_.cend() ? absent : *item;
}

const Value& Dictionary::operator[](const char* key) const
{
    return (*this)[KeyString(key)];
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

void Dictionary::set(const char* key, const Value& value)
{
    set(KeyString(key), value);
}

void Dictionary::remove(const QString& key)
{
    items_.remove(key);
}

void Dictionary::shareEqualValues(const Dictionary& other)
{
    // Both maps are sorted by key, so one pass is enough and `theirs` only moves forward. With A
    // and C here and B and C in `other`, A finds no partner, B is skipped, and the two Cs are
    // compared.
    auto theirs = other.items_.cbegin();
    for (auto mine = items_.begin(); mine != items_.end(); ++mine) {
        while (theirs != other.items_.cend() && theirs.key() < mine.key())
            ++theirs;
        // Only equal values are replaced, so this dictionary still compares equal to what it was.
        if (theirs != other.items_.cend() && theirs.key() == mine.key() && theirs.value() == mine.value())
            mine.value() = theirs.value();
    }
}

bool Dictionary::operator==(const Dictionary& other) const
{
    return items_ == other.items_;
}

QStringList StringsOf(const Value& array)
{
    QStringList strings;
    // array() gives nothing for any other type, which leaves the list empty.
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

bool IsControl(char16_t character)
{
    return character < 0x20 || (character >= 0x7F && character <= 0x9F) || character == 0x2028 ||
           character == 0x2029;
}

/// The escape of a control character or a line break.
QString EscapeOf(char16_t character)
{
    switch (character) {
    case u'\n':
        return QStringLiteral("\\n");
    case u'\r':
        return QStringLiteral("\\r");
    case u'\t':
        return QStringLiteral("\\t");
    default:
        break;
    }
    if (character < 0x20 || character == 0x7F)
        return QString::asprintf("\\x%02x", unsigned{character});
    return QString::asprintf("\\u%04x", unsigned{character});
}

/// Puts a description together in pieces of some KiB, which go to `write` as they fill, so that a large value
/// need not be held as one text, nor handed on in thousands of small ones.
class Describer {
public:
    // Keeps references to both functions, so they must outlive the object.
    Describer(const DescriptionSink& write, bool escape, const SecretMember& secret)
        : write_(write), escape_(escape), secret_(secret)
    {}
    Describer(const Describer&) = delete;
    Describer& operator=(const Describer&) = delete;
    ~Describer()
    {
        // Hands over what never filled a piece; without it the end of the description would be
        // lost.
        if (!pending_.isEmpty())
            write_(pending_);
    }

    void describe(const Value& value)
    {
        switch (value.type()) {
        case Value::Type::Absent:
            add(u"absent");
            return;
        case Value::Type::Boolean:
            add(value.boolean() == true ? u"true" : u"false");
            return;
        case Value::Type::Integer: {
            // The longest 64-bit integer, -9223372036854775808, takes 20 characters. to_chars()
            // adds no terminating zero, so the end is passed on.
            char digits[24];
            const auto end =
                std::to_chars(std::begin(digits), std::end(digits), value.integer64().value_or(0)).ptr;
            add(QLatin1String(digits, end));
            return;
        }
        case Value::Type::Real:
            // QString::number() gives six significant digits by default: 0.1234567 shows as
            // 0.123457.
            add(QString::number(value.real().value_or(0)));
            return;
        case Value::Type::String:
            text(value.string().value_or(QString()));
            return;
        case Value::Type::Data:
            add(u"<");
            add(QLatin1String(value.data().value_or(QByteArray()).toHex()));
            add(u">");
            return;
        case Value::Type::Date:
            add(value.date().value_or(QDateTime()).toUTC().toString(Qt::ISODate));
            return;
        case Value::Type::Array: {
            add(u"(");
            const char16_t* separator = u"";
            for (const Value& element : value.array().value_or(Array())) {
                // The first round adds the empty text and leaves the comma for later ones, which
                // gives "(1, 2, 3)".
                add(std::exchange(separator, u", "));
                describe(element);
            }
            add(u")");
            return;
        }
        case Value::Type::Dictionary: {
            add(u"{");
            const char16_t* separator = u"";
            for (const auto& [key, member] : value.dictionary().value_or(Dictionary())) {
                add(std::exchange(separator, u"; "));
                text(key);
                add(u" = ");
                // The key is already out, and only its value is masked. The question comes before
                // the descent, so a secret array or dictionary is hidden whole. Elements of an
                // array are not asked about, but members of dictionaries inside it are. An empty
                // function hides nothing.
                if (secret_ && secret_(key, member))
                    add(u"********");
                else
                    describe(member);
            }
            add(u"}");
            return;
        }
        }
    }

private:
    template <class Text>
    void add(const Text& piece)
    {
        constexpr qsizetype kPieceLength = 16 * 1024;
        pending_ += piece;
        // Tested after the piece is added, so one long string can make a piece well over the
        // limit.
        if (pending_.size() >= kPieceLength) {
            // The sink gets a view of the buffer, which is reused afterwards, so it must copy what
            // it wants to keep.
            write_(pending_);
            pending_.resize(0);
        }
    }

    void text(QStringView piece)
    {
        if (!escape_) {
            add(piece);
            return;
        }
        // Start of the stretch not yet added. For "a", a line break and "b", it adds "a", then the
        // escape, then "b" after the loop.
        qsizetype run = 0;
        for (qsizetype at = 0; at < piece.size(); ++at) {
            if (!IsControl(piece[at].unicode()))
                continue;
            add(piece.sliced(run, at - run));
            add(EscapeOf(piece[at].unicode()));
            run = at + 1;
        }
        add(piece.sliced(run));
    }

    const DescriptionSink& write_;
    bool escape_;
    const SecretMember& secret_;
    QString pending_;
};

} // namespace

QString Describe(const Value& value)
{
    QString text;
    // The Describer is a temporary that ends with this statement, so its last piece has reached
    // `text` before the return.
    Describer([&](QStringView piece) { text += piece; }, false, {}).describe(value);
    return text;
}

void DescribeForLog(const Value& value, const DescriptionSink& write, const SecretMember& secret)
{
    Describer(write, true, secret).describe(value);
}

} // namespace corvane
