// The preferences of the named-paper dialog, and the window that edits them.
#pragma once

#include "common/modal_dialog.h"

#include <bitset>

namespace corvane {

namespace commands {
constexpr FourCC MyPaperList = "Kmpl";
constexpr FourCC PrinterPaperList = "Kppl";
} // namespace commands

constexpr int kOptionalColumnCount = 11;

struct StockLibraryPrefs {
    /// Whether each column after the name is shown, in the order of the list.
    std::bitset<kOptionalColumnCount> showsColumn = ~0ULL;
    bool opensOnMyPaperList = true;
    bool allowDuplicateNames = true;
    /// These two are only stored.
    bool showsUnsupportedValues = true;
    bool showsUnsupportedAttributes = true;

    /// The stored form is an array of booleans in the order above. What it lacks keeps its default.
    static StockLibraryPrefs fromStored(const Value& stored);
    Array asStored() const;
};

StockLibraryPrefs ReadStockLibraryPrefs();

/// OK stores the preferences.
DialogResult RunModalStockLibraryPrefsNameDialog(const Bundle& bundle);

} // namespace corvane
