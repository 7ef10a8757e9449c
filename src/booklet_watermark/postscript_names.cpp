/*
 * Holds the glyph name tables for the Macintosh order and for PostScript's standard encoding, and
 * writes names and encodings as PostScript source. The standard encoding takes its ASCII part from
 * the Macintosh table and the rest from a table of its own. Both results are built on the first
 * call and then shared, so callers get references that stay valid.
 */
#include "booklet_watermark/postscript_names.h"

#include <algorithm>

namespace corvane {
namespace {

/// Some of these are older spellings than those in use today.
constexpr auto kMacGlyphNames =
    ".notdef .null CR space exclam quotedbl numbersign dollar percent ampersand quotesingle parenleft "
    "parenright asterisk plus comma hyphen period slash zero one two three four five six seven eight nine "
    "colon semicolon less equal greater question at A B C D E F G H I J K L M N O P Q R S T U V W X Y Z "
    "bracketleft backslash bracketright asciicircum underscore grave a b c d e f g h i j k l m n o p q r s "
    "t u v w x y z braceleft bar braceright asciitilde Adieresis Aring Ccedilla Eacute Ntilde Odieresis "
    "Udieresis aacute agrave acircumflex adieresis atilde aring ccedilla eacute egrave ecircumflex "
    "edieresis iacute igrave icircumflex idieresis ntilde oacute ograve ocircumflex odieresis otilde uacute "
    "ugrave ucircumflex udieresis dagger degree cent sterling section bullet paragraph germandbls "
    "registered copyright trademark acute dieresis notequal AE Oslash infinity plusinus lessequal "
    "greaterequal yen mu1 partialdiff summation product pi integral ordfeminine ordmasculine Ohm ae oslash "
    "questiondown exclamdown logicalnot radical florin approxequal increment guillemotleft guillemotright "
    "ellipsis nbspace Agrave Atilde Otilde OE oe endash emdash quotedblleft quotedblright quoteleft "
    "quoteright divide lozenge ydieresis Ydieresis fraction currency guilsingleft guilsingright fi fl "
    "daggerdbl periodcentered quotesinglbase quotedblbase perthousand Acircumflex Ecircumflex Aacute "
    "Edieresis Egrave Iacute Icircumflex Idieresis Igrave Oacute Ocircumflex applelogo Ograve Uacute "
    "Ucircumflex Ugrave dotlessi circumflex tilde overscore breve dotaccent ring cedilla hungarumlaut "
    "ogonek caron Lslash lslash Scaron scaron Zcaron zcaron brokenbar Eth eth Yacute yacute Thorn thorn "
    "minus multiply onesuperior twosuperior threesuperior onehalf onequarter threequarters franc Gbreve "
    "gbreve Idot Scedilla scedilla Cacute cacute Ccaron ccaron dmacron";
// Three names come before "space": .notdef, .null and CR.
constexpr int kMacSpaceIndex = 3;

/// A dash stands for a code that encodes nothing.
constexpr auto kUpperStandardNames =
    "exclamdown cent sterling fraction yen florin section currency quotesingle quotedblleft guillemotleft "
    "guilsinglleft guilsinglright fi fl - endash dagger daggerdbl periodcentered - paragraph bullet "
    "quotesinglbase quotedblbase quotedblright guillemotright ellipsis perthousand - questiondown - grave "
    "acute circumflex tilde macron breve dotaccent dieresis - ring cedilla - hungarumlaut ogonek caron "
    "emdash - - - - - - - - - - - - - - - - AE - ordfeminine - - - - Lslash Oslash OE ordmasculine - - - - "
    "- ae - - - dotlessi - - lslash oslash oe germandbls";
// The table covers codes 161 to 251, one word for each code, so a word added or left out would
// shift all that follow.
constexpr int kFirstUpperStandardCode = 161;

} // namespace

const QByteArrayList& macGlyphEncoding()
{
    // A name's position in the list is its glyph's index in the Macintosh order, "A" being 36.
    static const QByteArrayList names = QByteArray(kMacGlyphNames).split(' ');
    return names;
}

const Encoding& StandardEncodings()
{
    static const Encoding standard = [] {
        Encoding encoding;
        // Codes that neither table reaches, such as 0 to 31 and 252 to 255, keep this name. The
        // copy below then fills the 95 codes from ' ' to '~': 'A' is code 65, and its name is at 3
        // + 65 - 32 = 36.
        encoding.fill(kNotDefined);
        // Both tables follow ASCII, but for two quotation marks.
        std::copy_n(macGlyphEncoding().begin() + kMacSpaceIndex, '~' - ' ' + 1, encoding.begin() + ' ');
        // These two must follow the copy, which has just put "quotesingle" and "grave" there.
        encoding['\''] = "quoteright";
        encoding['`'] = "quoteleft";
        // No glyph is lost by this, since the dash's own name is spelled "hyphen".
        std::ranges::replace_copy(QByteArray(kUpperStandardNames).split(' '),
                                  encoding.begin() + kFirstUpperStandardCode, "-", kNotDefined);
        return encoding;
    }();
    return standard;
}

bool IsPostScriptName(const QByteArray& name)
{
    // These characters end a name or begin another token in PostScript. Blanks, control characters
    // and bytes beyond ASCII fail the range test, so "ArialMT" passes and "Arial Bold" does not.
    constexpr std::string_view kDelimiters = "()<>[]{}/%";
    return !name.isEmpty() && std::ranges::all_of(name, [&](char character) {
        return character > ' ' && character <= '~' && kDelimiters.find(character) == std::string_view::npos;
    });
}

QByteArray EncodingDefinition(const Encoding& encoding)
{
    // The array's size is written as a fixed 256, so the encoding may not have more entries.
    QByteArray lines = "/Encoding 256 array\n";
    // Writes lines such as "dup 65 /A put". The names go in unescaped and so have to be valid
    // PostScript names already.
    for (std::size_t code = 0; code < encoding.size(); ++code)
        lines += "dup " + QByteArray::number(code) + " /" + encoding[code] + " put\n";
    return lines + "readonly def\n";
}

} // namespace corvane
