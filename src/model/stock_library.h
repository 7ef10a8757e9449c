// Named papers: one entry, a list of them, and the order in which they were last used.
#pragma once

#include "model/stock.h"

#include <QHash>
#include <QStringList>

#include <set>
#include <vector>

namespace corvane {

/// The preference file of the named papers. Each writer replaces only its own key.
constexpr auto kStockLibraryFile = "com.corvane.print.stocklibrary";

namespace library_keys {
// Of the file.
constexpr auto StockList = "com.corvane.print.StockLibrary.StockList";
constexpr auto StockMenuList = "com.corvane.print.StockLibrary.StockMenuList";
constexpr auto Preferences = "com.corvane.print.StockLibrary.Preferences";
constexpr auto ColumnWidths = "com.corvane.print.StockLibrary.ColumnWidths";
constexpr auto SelectedRow = "com.corvane.print.StockLibrary.SelectedRow";

// Of an entry.
constexpr auto EntryStatus = "EntryStatus";
constexpr auto Stock = "Stock";
constexpr auto UUID = "com.corvane.print.StockLibrary.UUID";
constexpr auto Name = "com.corvane.print.StockLibrary.NameKey";
} // namespace library_keys

/// For each value that a printer may refuse, whether its menus offer it.
struct OfferedValues {
    bool color, type, punched, weight, sidesCoated, finish, grain;

    bool all() const { return color && type && punched && weight && sidesCoated && finish && grain; }
};

OfferedValues OfferedValuesOf(const Stock& stock);

enum class EntryStatus { NotInUse = 0, InUse = 1, UnsupportedValues = 2, UnsupportedAttributes = 3 };

/// One named paper. The name that the user sees is the stock's custom name.
class StockLibrary {
public:
    StockLibrary() = default;
    /// The entry is validated.
    explicit StockLibrary(const Dictionary& ticket);

    Dictionary asTicket() const;
    bool operator==(const StockLibrary& other) const;

    /// Sets the status to what the stock calls for; a supported paper stays in use or not.
    void validateStockEntry();

    EntryStatus status() const { return status_; }
    void setStatus(EntryStatus status) { status_ = status; }

    Stock& stock() { return stock_; }
    const Stock& stock() const { return stock_; }
    void setStock(const Stock& stock) { stock_ = stock; }

    const QString& uuid() const { return uuid_; }
    void setUUID(const QString& uuid) { uuid_ = uuid; }

    const QString& name() const { return name_; }
    void setName(const QString& name) { name_ = name; }

    /// Neither stored nor compared; a copy starts at 0.
    int referenceCount() const { return references_.count; }
    void setReferenceCount(int count) { references_.count = count; }

private:
    struct References {
        References() = default;
        References(const References&) {}
        References& operator=(const References&)
        {
            count = 0;
            return *this;
        }

        int count = 0;
    };

    EntryStatus status_ = EntryStatus::NotInUse;
    Stock stock_;
    References references_;
    QString uuid_;
    QString name_;
};

/// Named papers by UUID. Unless the list is transient, each operation that changes it writes the preference
/// file once. Its destruction writes only what could not be written then, since another print dialog may have
/// stored newer papers.
class StockLibraryList {
public:
    /// Holds back the writing while it lives, so that the changes of one action are written together.
    class Batch {
    public:
        explicit Batch(StockLibraryList& list);
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();

    private:
        StockLibraryList& list_;
    };

    /// The user's list, read from the file.
    StockLibraryList();
    /// An empty list.
    explicit StockLibraryList(bool transient);
    StockLibraryList(const StockLibraryList&) = delete;
    StockLibraryList& operator=(const StockLibraryList&) = delete;
    ~StockLibraryList();

    void read();
    bool write();

    /// The entries, all validated.
    const QMap<QString, StockLibrary>& stockList() const { return entries_; }
    /// Null for an unknown UUID; valid until the list changes.
    const StockLibrary* find(const QString& uuid) const;

    /// Stores the entry under a new UUID, which it returns.
    QString add(StockLibrary entry);
    void update(QString uuid, const StockLibrary& entry);
    void remove(const QString& uuid);
    void remove(const QStringList& uuids);
    void clear();
    /// Gives the entry's paper to the first stored entry of the same custom name.
    void replace(const StockLibrary& entry);

    /// Whether a paper has that custom name, in whatever case.
    bool isDuplicate(const QString& name) const;
    /// The UUID of the first entry with an equal paper.
    std::optional<QString> findMatch(const Stock& stock) const;

    void setInUse(const QString& uuid);
    void setNotInUse(const QString& uuid);
    void clearStatus();
    /// Leaves in use exactly the first match of each of these papers.
    void markInUse(const std::vector<Stock>& papers);

private:
    void index(QString uuid, const Dictionary& ticket);
    void forget(const QString& uuid);
    void setStatus(const QString& uuid, EntryStatus status);
    const std::set<QString>& uuidsNamed(const QString& name) const;
    void changed();
    void writeChanges();

    /// The file's form, so that entries that nobody touches are written back as they were read.
    Dictionary stored_;
    QMap<QString, StockLibrary> entries_;
    QHash<QString, std::set<QString>> uuidsByFoldedName_;
    bool transient_ = false;
    int openBatches_ = 0;
    bool unwritten_ = false;
};

/// The UUIDs of the most recently used named papers, the latest first. Its destruction writes a change that
/// is not in the file yet, and nothing else, so that it never overwrites an order that another print dialog
/// stored meanwhile.
class StockLibraryOrderList {
public:
    StockLibraryOrderList() { read(); }
    StockLibraryOrderList(const StockLibraryOrderList&) = delete;
    StockLibraryOrderList& operator=(const StockLibraryOrderList&) = delete;
    ~StockLibraryOrderList();

    void read();
    bool write();

    const QStringList& stockOrderList() const { return orderList_; }
    /// Writes nothing, unlike the next two.
    void clearOrderList() { orderList_.clear(); }
    /// Puts the UUID first.
    void updateOrderList(const QString& uuid);
    void remove(const QString& uuid);

private:
    QStringList orderList_;
    /// What the file held when it was last read or written.
    QStringList stored_;
};

} // namespace corvane
