/*
 * Holds the items of a menu in a Data block that all copies of a Menu handle share, so an edit
 * through one copy shows in the others. Edits to the items end by calling the listener, if there
 * is one. A handle that did not come from create(), or from a copy of such a handle, has no block:
 * reads then give defaults and edits do nothing.
 */
#include "platform/menu.h"

#include <algorithm>
#include <vector>

namespace corvane {

struct Menu::Data {
    std::vector<MenuItem> items;
    std::any reference;
    std::function<void()> listener;

    // Runs at once, within the edit, and after the items have changed, so the listener can read
    // the new state.
    void changed() const
    {
        if (listener)
            listener();
    }

    template <class Field>
    int find(Field MenuItem::*field, Field wanted) const
    {
        const auto found = std::ranges::find(items, wanted, field);
        // Turns the vector's offset into an index from 1: a match at offset 1 gives 2, and 0 is
        // left to mean none.
        return found == items.end() ? 0 : static_cast<int>(found - items.begin()) + 1;
    }
};

Menu Menu::create()
{
    Menu menu;
    menu.data_ = std::make_shared<Data>();
    return menu;
}

int Menu::count() const
{
    return data_ ? static_cast<int>(data_->items.size()) : 0;
}

MenuItem Menu::item(int index) const
{
    // The result is a copy; changing it leaves the menu as it was.
    return has(index) ? data_->items[index - 1] : MenuItem();
}

int Menu::findCommand(FourCC command) const
{
    return data_ ? data_->find(&MenuItem::command, command) : 0;
}

int Menu::findValue(int value) const
{
    return data_ ? data_->find(&MenuItem::value, value) : 0;
}

int Menu::append(MenuItem item) const
{
    return insertAfter(count(), std::move(item));
}

int Menu::insertAfter(int index, MenuItem item) const
{
    if (!data_)
        return 0;
    // With three items, 0 inserts at the front, while 9 becomes 3, appends and returns 4. Items
    // behind the new one move up by one, so indexes kept from before may no longer fit.
    index = std::clamp(index, 0, count());
    data_->items.insert(data_->items.begin() + index, std::move(item));
    data_->changed();
    return index + 1;
}

void Menu::remove(int index) const
{
    if (!has(index))
        return;
    data_->items.erase(data_->items.begin() + index - 1);
    data_->changed();
}

void Menu::clear() const
{
    if (!data_)
        return;
    // The reference and the listener stay.
    data_->items.clear();
    data_->changed();
}

void Menu::setText(int index, const QString& text) const
{
    change(index, [&](MenuItem& item) { item.text = text; });
}

void Menu::setEnabled(int index, bool enabled) const
{
    change(index, [&](MenuItem& item) { item.enabled = enabled; });
}

void Menu::setChecked(int index, bool checked) const
{
    change(index, [&](MenuItem& item) { item.checked = checked; });
}

void Menu::setSubmenu(int index, const Menu& submenu) const
{
    // The submenu is kept as a handle on shared data. Later edits to it call its own listener, not
    // this menu's.
    change(index, [&](MenuItem& item) { item.submenu = submenu; });
}

std::any Menu::reference() const
{
    return data_ ? data_->reference : std::any();
}

void Menu::setReference(std::any reference) const
{
    if (data_)
        data_->reference = std::move(reference);
}

void Menu::setChangeListener(std::function<void()> listener) const
{
    // There is one listener for all copies of the handle; a new one replaces the last.
    if (data_)
        data_->listener = std::move(listener);
}

void Menu::change(int index, const std::function<void(MenuItem&)>& edit) const
{
    if (!has(index))
        return;
    // Old and new values are not compared, so setting the same value again also calls the
    // listener.
    edit(data_->items[index - 1]);
    data_->changed();
}

} // namespace corvane
