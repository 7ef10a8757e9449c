// The menus behind pop-ups and menu buttons.
#pragma once

#include "platform/four_cc.h"

#include <any>
#include <functional>
#include <memory>

namespace corvane {

struct MenuItem;

/// A cheap handle that may be empty. Items count from 1; 0 stands for no item. Using an empty menu or an
/// item that does not exist does nothing.
class Menu {
public:
    Menu() = default;
    static Menu create();

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Menu&) const = default;

    int count() const;
    MenuItem item(int index) const;

    /// The first item of this menu, submenus aside, with that command or value.
    int findCommand(FourCC command) const;
    int findValue(int value) const;

    /// Both return the new item's index.
    int append(MenuItem item) const;
    int insertAfter(int index, MenuItem item) const;
    void remove(int index) const;
    void clear() const;

    void setText(int index, const QString& text) const;
    void setEnabled(int index, bool enabled) const;
    void setChecked(int index, bool checked) const;
    void setSubmenu(int index, const Menu& submenu) const;

    /// Whatever the menu's builder wants to find again, such as the table it was filled from.
    std::any reference() const;
    void setReference(std::any reference) const;

    /// For the control that shows the menu.
    void setChangeListener(std::function<void()> listener) const;

private:
    struct Data;

    bool has(int index) const { return index >= 1 && index <= count(); }
    void change(int index, const std::function<void(MenuItem&)>& edit) const;

    std::shared_ptr<Data> data_;
};

constexpr auto kSeparatorText = "-";

struct MenuItem {
    /// kSeparatorText makes the item a separator.
    QString text;
    FourCC command;
    /// The reference constant: usually the ticket value that the item stands for.
    int value = 0;
    Menu submenu;
    bool enabled = true;
    bool checked = false;
};

} // namespace corvane
