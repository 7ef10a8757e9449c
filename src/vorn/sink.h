// The lines of a Vorn document, and the escaping of the texts in them.
#pragma once

#include "vorn/keywords.h"

#include <functional>

namespace corvane {

/// Replaces the five characters that XML has entities for, and leaves out those that it cannot carry.
QString XMLCreateStringByEscapingEntities(const QString& text);

/// The longest start of the text that takes at most `bytes` of UTF-8 once it is escaped.
QString CutToEscapedBytes(const QString& text, int bytes);

/// A value that may be a keyword or a name.
struct VornWord {
    VornSyntax syntax = VornSyntax::Keyword;
    QString text;
};

/// Nothing for a value that the map does not write.
std::optional<VornWord> WordFor(VORNKeywordMap map, std::optional<int> value);

/// Collects a document. Every element has a fixed depth, its number of tabs, whatever it is nested in. An
/// element without a value is left out, and texts are escaped here.
class VornSink {
public:
    /// The format's irregular spellings.
    enum class Form { Usual, BlankBeforeEquals, NoLineFeed };
    using Members = std::function<void()>;

    const QByteArray& bytes() const { return bytes_; }

    /// Markup, as it stands.
    void write(const QByteArray& markup) { bytes_ += markup; }

    void element(int depth, const char* name, VornSyntax syntax, const std::optional<QString>& text,
                 Form form = Form::Usual);
    void word(int depth, const char* name, const std::optional<VornWord>& word);
    void keyword(int depth, const char* name, VORNKeywordMap map, std::optional<int> value);
    void integer(int depth, const char* name, std::optional<qint64> number, Form form = Form::Usual);

    void start(int depth, const char* name, const char* syntax);
    void end(int depth, const char* name);
    void group(int depth, const char* name, const char* syntax, const Members& members);
    void collection(int depth, const char* name, const Members& members);
    void set(int depth, const char* name, const Members& members);

private:
    QByteArray bytes_;
};

} // namespace corvane
