/*
 * Tallies plug-in instances by factory ID in one shared table.
 */
#include "platform/plugin_interface.h"

#include <QHash>

namespace corvane {

namespace {

QHash<QUuid, int> gInstanceCounts;

} // namespace

void AddInstanceForFactory(const QUuid& factoryID)
{
    ++gInstanceCounts[factoryID];
}

void RemoveInstanceForFactory(const QUuid& factoryID)
{
    // An unmatched removal leaves a negative count: 0 becomes -1.
    --gInstanceCounts[factoryID];
}

int CountInstancesOfFactory(const QUuid& factoryID)
{
    return gInstanceCounts.value(factoryID);
}

} // namespace corvane
