/*
 * Stores ticket items together with the creator that last set each.
 */
#include "platform/printing.h"

namespace corvane {

void Ticket::Writer::set(const QString& key, const Value& value) const
{
    ticket_.items_.set(key, value);
    // Keeps `creators_` free of names for removed items.
    if (value.isAbsent())
        ticket_.creators_.remove(key);
    else
        ticket_.creators_.insert(key, creator_);
}

} // namespace corvane
