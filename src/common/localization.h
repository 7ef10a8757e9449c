// Putting localised texts and numbers into controls, windows and menus.
#pragma once

#include "platform/bundle.h"
#include "platform/window.h"

namespace corvane {

// A nib's texts are localised when it is loaded. These are for texts that change or take arguments.

template <class... Arguments>
void SetLocalizedStaticText(const Bundle& bundle, StringKey key, const Control& control,
                            const Arguments&... arguments)
{
    if (bundle)
        control.setText(bundle.format(key, arguments...));
}

template <class... Arguments>
void SetLocalizedControlTitle(const Bundle& bundle, StringKey key, const Control& control,
                              const Arguments&... arguments)
{
    SetLocalizedStaticText(bundle, key, control, arguments...);
}

template <class... Arguments>
void SetLocalizedWindowTitle(const Bundle& bundle, StringKey key, const Window& window,
                             const Arguments&... arguments)
{
    if (bundle)
        window.setTitle(bundle.format(key, arguments...));
}

template <class... Arguments>
void SetLocalizedMenuTitle(const Bundle& bundle, StringKey key, const Menu& menu, int item,
                           const Arguments&... arguments)
{
    if (bundle)
        menu.setText(item, bundle.format(key, arguments...));
}

/// `value` divided by ten to the power `decimals`, as the current locale writes it.
QString CreateLocalizedCFStringFromNumberWithDecimals(int value, int decimals);

/// The reverse, and exact: further decimals are dropped, and grouping may stand anywhere. Nothing for a text
/// that is no number; a number too large for an int stays too large for one.
std::optional<std::int64_t> ParseLocalizedNumber(const QString& text, int decimals = 0);

} // namespace corvane
