// The dialog that picks the time of day at which a job prints.
#pragma once

#include "common/modal_dialog.h"

namespace corvane {

/// Seconds since the start of 1904, in local time: how a ticket tells the time.
std::int64_t LongDateTime(QDate date, QTime time);

/// The first moment from `now` on at which the clock shows that time.
std::int64_t NextOccurrence(QTime time, const QDateTime& now);

DialogResult RunModalDelayedPrintSetup(const Bundle& bundle, std::int64_t& printTime);

} // namespace corvane
