/*
 * Keeps the user's named papers and their recent order in one preference file. A paper exists in
 * stored_ as its ticket and in entries_ as a validated object, and uuidsByFoldedName_ finds it by
 * custom name; update and forget keep the three in step. Changes end in changed(), which writes at
 * once unless a Batch is open or the list is transient, and a failed write stays pending. The
 * order list holds only UUIDs and detects unsaved changes by comparing two copies.
 */
#include "model/stock_library.h"

#include "common/preferences.h"
#include "common/setting_maps.h"
#include "model/ticket_fields.h"

#include <QUuid>

namespace corvane {

namespace {

constexpr int kMostRecentPapers = 25;

Value ReadLibraryPreference(const QString& key)
{
    return CopyUserOrShippedPreferences(kStockLibraryFile).value_or(Dictionary())[key];
}

} // namespace

OfferedValues OfferedValuesOf(const Stock& stock)
{
    const auto listed = [](SettingRows map, int value) { return TicketToUI(map, value) != -1; };
    const int gsm = stock.weight();
    // A weight passes either as a row of the map or anywhere from 60 to 300 inclusive, so 61 needs
    // no row of its own. A finish must be in both finish maps.
    return {
        .color = listed(StockColorMap, stock.color()),
        .type = listed(StockTypeMap, stock.type()),
        .punched = listed(StockPunchedMap, stock.punched()),
        .weight = listed(WeightMap, gsm) || (gsm >= kLightestGsm && gsm <= kHeaviestGsm),
        .sidesCoated = listed(SidesCoatedMap, stock.sidesCoated()),
        .finish = listed(FinishMap, stock.finish()) && listed(FinishMap1, stock.finish()),
        .grain = listed(GrainMap, stock.grain()),
    };
}

// A missing status counts as 0, NotInUse. A stored 2 is not final: if the paper's values are all
// offered now and it has no finish or grain, validation turns it into NotInUse.
StockLibrary::StockLibrary(const Dictionary& ticket)
    : status_(EntryStatus{ticket[library_keys::EntryStatus].integer().value_or(0)}),
      stock_(DictionaryOf(ticket[library_keys::Stock]))
{
    ReadField(ticket[library_keys::UUID], uuid_);
    ReadField(ticket[library_keys::Name], name_);
    validateStockEntry();
}

Dictionary StockLibrary::asTicket() const
{
    Dictionary ticket{{library_keys::EntryStatus, static_cast<int>(status_)},
                      {library_keys::Stock, stock_.asTicket()}};
    ticket.set(library_keys::UUID, ValueIfSet(uuid_));
    ticket.set(library_keys::Name, ValueIfSet(name_));
    return ticket;
}

bool StockLibrary::operator==(const StockLibrary& other) const
{
    return status_ == other.status_ && stock_ == other.stock_ && uuid_ == other.uuid_ && name_ == other.name_;
}

// Values that are not offered take precedence over a set finish or grain, and both override InUse.
void StockLibrary::validateStockEntry()
{
    if (!OfferedValuesOf(stock_).all())
        status_ = EntryStatus::UnsupportedValues;
    else if (stock_.finish() != kPrinterDefaultValue || stock_.grain() != kPrinterDefaultValue)
        status_ = EntryStatus::UnsupportedAttributes;
    else if (status_ != EntryStatus::InUse)
        status_ = EntryStatus::NotInUse;
}

StockLibraryList::Batch::Batch(StockLibraryList& list) : list_(list)
{
    ++list_.openBatches_;
}

StockLibraryList::Batch::~Batch()
{
    // The count must drop before writeChanges looks at it. An inner batch takes it from 2 to 1 and
    // writes nothing; the outer one reaches 0 and writes.
    --list_.openBatches_;
    list_.writeChanges();
}

StockLibraryList::StockLibraryList()
{
    read();
}

StockLibraryList::StockLibraryList(bool transient) : transient_(transient) {}

StockLibraryList::~StockLibraryList()
{
    writeChanges();
}

// Drops changes not yet written. An item that is not a dictionary gets no entry but stays in
// stored_, so the next write keeps it.
void StockLibraryList::read()
{
    stored_ = DictionaryOf(ReadLibraryPreference(library_keys::StockList));
    unwritten_ = false;
    entries_.clear();
    uuidsByFoldedName_.clear();
    for (const auto& [uuid, ticket] : stored_) {
        if (const auto dictionary = ticket.dictionary())
            index(uuid, *dictionary);
    }
}

// Ignores open batches and transient_, which only writeChanges checks. After a failure unwritten_
// stays set, so a later change or the destructor tries again.
bool StockLibraryList::write()
{
    unwritten_ =
        !WriteUserPreference(kStockLibraryFile, library_keys::StockList, stored_, "Kept Named Papers"_key);
    return !unwritten_;
}

const StockLibrary* StockLibraryList::find(const QString& uuid) const
{
    const auto entry = entries_.constFind(uuid);
    return entry == entries_.cend() ? nullptr : &*entry;
}

QString StockLibraryList::add(StockLibrary entry)
{
    entry.setUUID(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    update(entry.uuid(), entry);
    return entry.uuid();
}

void StockLibraryList::update(QString uuid, const StockLibrary& entry)
{
    // The entry may be the very object in entries_ that forget destroys, so its ticket is made
    // first. The UUID is taken by value for the same reason: replace passes one that lives in the
    // name index.
    const Dictionary ticket = entry.asTicket();
    forget(uuid);
    stored_.set(uuid, ticket);
    index(std::move(uuid), ticket);
    changed();
}

void StockLibraryList::remove(const QString& uuid)
{
    remove(QStringList{uuid});
}

void StockLibraryList::remove(const QStringList& uuids)
{
    for (const QString& uuid : uuids)
        forget(uuid);
    changed();
}

void StockLibraryList::clear()
{
    remove(entries_.keys());
}

// The first entry is the one with the lowest UUID, by the set's order. It keeps its UUID and
// name_, and its status is validated again. Without a namesake the entries stay as they are, but
// the list still counts as changed.
void StockLibraryList::replace(const StockLibrary& entry)
{
    const std::set<QString>& uuids = uuidsNamed(entry.stock().customName());
    if (uuids.empty())
        return changed();
    StockLibrary replaced = *find(*uuids.begin());
    replaced.setStock(entry.stock());
    update(*uuids.begin(), replaced);
}

bool StockLibraryList::isDuplicate(const QString& name) const
{
    return !uuidsNamed(name).empty();
}

std::optional<QString> StockLibraryList::findMatch(const Stock& stock) const
{
    // Equal papers share their custom name apart from case, so only the entries under that name
    // need comparing.
    for (const QString& uuid : uuidsNamed(stock.customName())) {
        if (find(uuid)->stock() == stock)
            return uuid;
    }
    return std::nullopt;
}

void StockLibraryList::setInUse(const QString& uuid)
{
    setStatus(uuid, EntryStatus::InUse);
}

void StockLibraryList::setNotInUse(const QString& uuid)
{
    setStatus(uuid, EntryStatus::NotInUse);
}

void StockLibraryList::clearStatus()
{
    const Batch batch(*this);
    for (const QString& uuid : entries_.keys()) {
        if (find(uuid)->status() != EntryStatus::UnsupportedValues)
            setNotInUse(uuid);
    }
}

// Clearing first takes papers that are no longer listed out of use. The batch spans both steps, so
// the cleared state in between is not written.
void StockLibraryList::markInUse(const std::vector<Stock>& papers)
{
    const Batch batch(*this);
    clearStatus();
    for (const Stock& paper : papers) {
        if (const auto uuid = findMatch(paper))
            setInUse(*uuid);
    }
}

// An older entry of this UUID must be forgotten first, or its former name would still lead here.
// Building from the ticket makes the entry validated.
void StockLibraryList::index(QString uuid, const Dictionary& ticket)
{
    const StockLibrary& entry = *entries_.insert(uuid, StockLibrary(ticket));
    uuidsByFoldedName_[entry.stock().customName().toCaseFolded()].insert(std::move(uuid));
}

void StockLibraryList::forget(const QString& uuid)
{
    // The name comes from the entry, so this precedes its removal. The UUID must not refer to the
    // set's own item, since it is used again after the erase. An empty set may stay behind, which
    // counts as no match.
    if (const StockLibrary* entry = find(uuid))
        uuidsByFoldedName_[entry->stock().customName().toCaseFolded()].erase(uuid);
    entries_.remove(uuid);
    stored_.remove(uuid);
}

void StockLibraryList::setStatus(const QString& uuid, EntryStatus status)
{
    const auto entry = entries_.find(uuid);
    const Value number = static_cast<int>(status);
    Dictionary ticket = DictionaryOf(stored_[uuid]);
    // Compares with the stored number, not the validated status. For a paper with offered values
    // and a set grain, setInUse stores 1 while the entry ends as UnsupportedAttributes; a second
    // call finds the 1 and stops.
    if (entry == entries_.end() || ticket[library_keys::EntryStatus] == number)
        return;
    ticket.set(library_keys::EntryStatus, number);
    stored_.set(uuid, ticket);
    entry->setStatus(status);
    entry->validateStockEntry();
    changed();
}

const std::set<QString>& StockLibraryList::uuidsNamed(const QString& name) const
{
    // Static because the caller receives a reference that must outlive this call.
    static const std::set<QString> none;
    const auto uuids = uuidsByFoldedName_.constFind(name.toCaseFolded());
    return uuids == uuidsByFoldedName_.cend() ? none : *uuids;
}

void StockLibraryList::changed()
{
    unwritten_ = true;
    writeChanges();
}

void StockLibraryList::writeChanges()
{
    if (unwritten_ && !transient_ && openBatches_ == 0)
        write();
}

StockLibraryOrderList::~StockLibraryOrderList()
{
    if (orderList_ != stored_)
        write();
}

void StockLibraryOrderList::read()
{
    orderList_ = stored_ = StringsOf(ReadLibraryPreference(library_keys::StockMenuList));
}

bool StockLibraryOrderList::write()
{
    if (!WriteUserPreference(kStockLibraryFile, library_keys::StockMenuList, ArrayOf(orderList_),
                             "Kept Recent Papers"_key))
        return false;
    // Reached only after a successful write, so a change that failed to be written still differs
    // from stored_ and the destructor tries again.
    stored_ = orderList_;
    return true;
}

void StockLibraryOrderList::updateOrderList(const QString& uuid)
{
    if (uuid.isEmpty())
        return;
    // Working on a copy keeps the UUID valid even if it refers to an item of orderList_. Removing
    // it before prepending avoids duplicates: with 25 items, a new UUID pushes out the last, while
    // a listed one just moves to the front.
    QStringList uuids = orderList_;
    uuids.removeAll(uuid);
    uuids.prepend(uuid);
    orderList_ = uuids.mid(0, kMostRecentPapers);
    write();
}

void StockLibraryOrderList::remove(const QString& uuid)
{
    orderList_.removeAll(uuid);
    write();
}

} // namespace corvane
