#include "common/utilities.h"

#include "platform/system.h"

#include <QRegularExpression>

namespace corvane {

namespace {

std::optional<QString> ReferencedCharacter(QStringView number)
{
    bool valid = false;
    const char32_t code = number.startsWith(u'x') ? number.mid(1).toUInt(&valid, 16) : number.toUInt(&valid);
    if (!valid || code > QChar::LastValidCodePoint)
        return std::nullopt;
    return QString::fromUcs4(&code, 1);
}

std::optional<QString> Replacement(const QString& name, const Dictionary& entities)
{
    static const Dictionary predefined{{"amp", "&"}, {"quot", "\""}, {"lt", "<"}, {"gt", ">"}, {"apos", "'"}};
    if (name.startsWith(u'#'))
        return ReferencedCharacter(QStringView(name).mid(1));
    return (predefined.contains(name) ? predefined : entities)[name].string();
}

} // namespace

bool RunningOn104OrLater()
{
    return GetSystemVersion() >= SystemVersion{10, 4};
}

bool RunningOn105OrLater()
{
    return GetSystemVersion() >= SystemVersion{10, 5};
}

int CountDigits(int number)
{
    int digits = 1;
    while ((number /= 10) != 0)
        ++digits;
    return digits;
}

Bundle LoadPrivateBundle(const Bundle& bundle, const QString& name)
{
    const Bundle plugIn = bundle ? Bundle::open(bundle.path() + "/Contents/PlugIns/" + name) : Bundle();
    return plugIn.loadExecutable() ? plugIn : Bundle();
}

QString XMLCreateStringByUnescapingEntities(const QString& text, const Dictionary& entities)
{
    static const QRegularExpression reference("&([^&;]+);");
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : reference.globalMatch(text)) {
        result += QStringView(text).mid(copied, match.capturedStart() - copied);
        result += Replacement(match.captured(1), entities).value_or(match.captured());
        copied = match.capturedEnd();
    }
    return result + text.mid(copied);
}

} // namespace corvane
