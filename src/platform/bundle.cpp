/*
 * Opens folders laid out as bundles and gives access to their property list, resources, localized
 * strings and executable. Copies of a Bundle share one Data, so strings and library loaded through
 * one copy serve the others. Bundle::open also enters the bundle in a table for the whole process,
 * where withIdentifier finds it later; nothing is opened by identifier alone. An empty Bundle has
 * no Data, and its methods answer with empty values.
 */
#include "platform/bundle.h"

#include "platform/files.h"
#include "platform/property_list.h"

#include <QDir>

#include <dlfcn.h>

namespace corvane {

struct Bundle::Data {
    QString path;
    Dictionary info;
    // Without a value until the first lookup, which tells a table not yet read from one that is
    // empty.
    std::optional<QHash<QString, QString>> strings;
    void* library = nullptr;
};

namespace {

QHash<QString, Bundle>& OpenBundles()
{
    static QHash<QString, Bundle> bundles;
    return bundles;
}

/// Reads the quoted text that starts at `position`, and leaves `position` on its closing quote.
QString ReadQuoted(const QString& table, qsizetype& position)
{
    QString text;
    // Starts past the opening quote. A backslash takes the next character with it, so \" does not
    // end the text and \n becomes a line break. If the closing quote is missing, `position` ends
    // at the table's size and the caller's loop stops.
    for (++position; position < table.size() && table[position] != u'"'; ++position) {
        if (table[position] == u'\\' && position + 1 < table.size()) {
            const QChar escaped = table[++position];
            text += escaped == u'n' ? u'\n' : escaped == u't' ? u'\t' : escaped;
        } else {
            text += table[position];
        }
    }
    return text;
}

} // namespace

Bundle Bundle::open(const QString& path)
{
    const QString folder = QDir(path).absolutePath();
    const auto info = ReadPropertyList(folder + "/Contents/Info.plist", read_limits::kResource).dictionary();
    if (!info)
        return {};
    Bundle bundle;
    bundle.data_ = std::make_shared<Data>(Data{.path = folder, .info = *info});
    // The table's copy keeps the Data alive after the caller's is gone. A second bundle with the
    // same identifier replaces the first here, though copies already handed out keep their own.
    OpenBundles().insert(bundle.identifier(), bundle);
    return bundle;
}

Bundle Bundle::withIdentifier(const QString& identifier)
{
    return OpenBundles().value(identifier);
}

QString Bundle::path() const
{
    return data_ ? data_->path : QString();
}

QString Bundle::identifier() const
{
    return info()["CFBundleIdentifier"].string().value_or(QString());
}

const Dictionary& Bundle::info() const
{
    static const Dictionary none;
    return data_ ? data_->info : none;
}

QString Bundle::resourcePath(const QString& name) const
{
    return data_ ? QDir::cleanPath(data_->path + "/Contents/Resources/" + name) : QString();
}

const QHash<QString, QString>& Bundle::strings() const
{
    static const QHash<QString, QString> none;
    if (!data_)
        return none;
    // Read once, on first need. A file that cannot be read gives an empty table, which is kept
    // too, so it is not tried again.
    if (!data_->strings) {
        const QByteArray table =
            ReadFile(resourcePath("Localizable.strings"), read_limits::kResource).value_or(QByteArray());
        const auto entries = ParseStringTable(QString::fromUtf8(table));
        return data_->strings.emplace(entries.begin(), entries.end());
    }
    return *data_->strings;
}

QString Bundle::localized(StringKey key, QAnyStringView fallback) const
{
    const auto text = strings().constFind(QString::fromUtf8(key.name));
    return text == strings().cend() ? fallback.toString() : *text;
}

bool Bundle::loadExecutable(QString* error) const
{
    if (!data_)
        return false;
    // Only a successful load is remembered; after a failure the next call tries again. RTLD_LOCAL
    // keeps the library's symbols from other libraries, so they are reached through symbol().
    if (!data_->library) {
        const QString name = info()["CFBundleExecutable"].string().value_or(QString());
        data_->library = dlopen(PathBytes(data_->path + "/Contents/" + name), RTLD_LAZY | RTLD_LOCAL);
        if (!data_->library && error)
            *error = QString::fromLocal8Bit(dlerror());
    }
    return data_->library != nullptr;
}

void* Bundle::symbol(const char* name) const
{
    return loadExecutable() ? dlsym(data_->library, name) : nullptr;
}

// Collects quoted texts until a semicolon and makes an entry if there are exactly two. For "Save"
// = "Sichern"; the equals sign is skipped and the pair is added. An unclosed comment ends the
// reading, and the entries found so far are returned.
QList<std::pair<QString, QString>> ParseStringTable(const QString& table)
{
    QList<std::pair<QString, QString>> entries;
    QStringList quoted;
    for (qsizetype position = 0; position < table.size(); ++position) {
        if (QStringView(table).mid(position).startsWith(u"/*")) {
            position = table.indexOf(u"*/", position);
            if (position < 0)
                break;
        } else if (table[position] == u'"') {
            quoted += ReadQuoted(table, position);
        } else if (table[position] == u';') {
            if (quoted.size() == 2)
                entries.emplace_back(quoted[0], quoted[1]);
            quoted.clear();
        }
    }
    return entries;
}

} // namespace corvane
