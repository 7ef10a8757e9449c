// Bundles: a folder with an information list, a shared object and resources.
#pragma once

#include "platform/string_key.h"
#include "platform/text.h"
#include "platform/value.h"

#include <QHash>

namespace corvane {

constexpr auto kStringNotFound = "STRING NOT FOUND";

/// A cheap handle that may be empty; an empty one has no resources and no functions.
class Bundle {
public:
    Bundle() = default;

    /// Empty when the folder has no readable Contents/Info.plist. Loads no code.
    static Bundle open(const QString& path);
    /// The bundle of that identifier that was opened last.
    static Bundle withIdentifier(const QString& identifier);

    explicit operator bool() const { return data_ != nullptr; }

    QString path() const;
    QString identifier() const;
    const Dictionary& info() const;

    /// The path of a file or folder below Contents/Resources, whether or not it exists.
    QString resourcePath(const QString& name = {}) const;

    /// The table "Localizable".
    const QHash<QString, QString>& strings() const;
    QString localized(StringKey key, QAnyStringView fallback = kStringNotFound) const;

    /// The localised text of the key used as a format.
    template <class... Arguments>
    QString format(StringKey key, const Arguments&... arguments) const
    {
        return Format(localized(key), arguments...);
    }

    /// Once loaded, the code stays for the life of the process, and its globals with it.
    bool loadExecutable(QString* error = nullptr) const;

    /// An exported function, or null. Loads the code when necessary.
    template <class Function>
    Function* function(const char* name) const
    {
        return reinterpret_cast<Function*>(symbol(name));
    }

private:
    struct Data;

    void* symbol(const char* name) const;

    std::shared_ptr<Data> data_;
};

/// The `"key" = "text";` entries of a string table, in their order.
QList<std::pair<QString, QString>> ParseStringTable(const QString& table);

} // namespace corvane
