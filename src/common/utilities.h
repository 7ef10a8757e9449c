// Small things that several panels need.
#pragma once

#include "platform/bundle.h"

namespace corvane {

bool RunningOn104OrLater();
bool RunningOn105OrLater();

/// The number of decimal digits, the sign aside.
int CountDigits(int number);

/// The named bundle of `bundle`'s PlugIns folder with its code loaded; empty when that fails.
Bundle LoadPrivateBundle(const Bundle& bundle, const QString& name);

/// Replaces XML's own entities, numeric references and the given entities. An unknown one stays as written.
QString XMLCreateStringByUnescapingEntities(const QString& text, const Dictionary& entities = {});

} // namespace corvane
