/*
 * Fills a combo box with the localized fixed items, followed by the history entries that still
 * pass the box's limits, and translates between the shown text and a Value. When a text is read,
 * it is matched with the fixed items first and only then taken as a number or free text. The list
 * is filled once, in the constructor; saveHistory() changes the stored history but not the list.
 */
#include "controls/k_combo_box.h"

#include "common/localization.h"
#include "common/preferences.h"
#include "common/utilities.h"

#include <algorithm>

namespace corvane {

namespace {

/// As many digits as always fit an int.
constexpr int kLongestNumber = 9;

} // namespace

KComboBox::KComboBox(const Control& box, KComboBoxOptions options) : box_(box), options_(std::move(options))
{
    // From here on the map holds just the fixed items.
    const SettingRows map = options_.map;
    // The first row with the value 0 ends the fixed items: rows with 3, 5, 0 and 7 leave 3 and 5.
    // Without a bundle there are no texts for the rows, so none are kept.
    options_.map = options_.bundle ? SettingRows(map.begin(), std::ranges::find(map, 0, &SettingMap::value))
                                   : SettingRows();
    if (options_.kind == KComboBoxOptions::Kind::Number) {
        options_.maximumLength = options_.maxValue >= 1 ? CountDigits(options_.maxValue) : kLongestNumber;
        options_.allowedCharacters = DecimalDigitCharacters();
    }
    LimitInputLengthAndCharacters(box_, options_.minimumLength, options_.maximumLength,
                                  options_.allowedCharacters);

    QStringList items = fixedTexts();
    for (const QString& entry : CopyInputHistory(options_.historyKey)) {
        if (isValidHistoryItem(entry))
            items += entry;
    }
    box_.setItems(items);
}

void KComboBox::setValue(const Value& value) const
{
    if (const auto text = value.string()) {
        box_.setText(*text);
    } else if (const auto number = value.integer()) {
        // A value that is neither a string nor an integer never gets here and leaves the text as
        // it was.
        const auto row = std::ranges::find(options_.map, *number, &SettingMap::value);
        box_.setText(row != options_.map.end() ? options_.bundle.localized(row->key)
                                               : CreateLocalizedCFStringFromNumberWithDecimals(*number, 0));
    }
}

Value KComboBox::copyValue() const
{
    // This may rewrite the field before it is read: 500 in a number box limited to 1 to 99 gives
    // 99.
    validateContents();
    const QString text = box_.text();
    if (const auto value = fixedValue(text))
        return *value;
    if (text.isEmpty())
        return {};
    if (options_.kind == KComboBoxOptions::Kind::Number)
        return ParseLocalizedNumber(text).value_or(0);
    return text;
}

void KComboBox::saveHistory() const
{
    const QString text = box_.text();
    // A text already in the list, be it a fixed item or an old entry, is not saved, so choosing an
    // old entry does not move it to the head.
    if (options_.historyKey.isEmpty() || text.isEmpty() || box_.items().contains(text))
        return;
    // Read afresh, since another box may have added to the same history in the meantime.
    QStringList history = CopyInputHistory(options_.historyKey);
    // Removing the text first keeps it from appearing twice. With a historySize of 3, A, B, C and
    // a new D become D, A, B.
    history.removeAll(text);
    history.prepend(text);
    if (options_.historySize > 0)
        history = history.mid(0, options_.historySize);
    // The names of jobs, senders and recipients are the user's business alone.
    WriteUserPreference(kInputHistoryFile, options_.historyKey, ArrayOf(history), "Kept Typed Input"_key,
                        FileAccess::OwnerOnly);
}

EventHandlers KComboBox::validateOnFocusLoss() const
{
    // The handler owns a copy of this object, so it does not depend on how long the original
    // lives.
    return On<FocusLostEvent>(box_, [box = *this] { box.validateContents(); });
}

QStringList KComboBox::fixedTexts() const
{
    QStringList texts;
    for (const SettingMap& row : options_.map)
        texts += options_.bundle.localized(row.key);
    return texts;
}

std::optional<int> KComboBox::fixedValue(const QString& text) const
{
    // fixedTexts() gives one text per row in the map's order, so the index fits both. Of two rows
    // with the same text the first wins.
    const qsizetype index = fixedTexts().indexOf(text);
    return index >= 0 ? std::optional(options_.map[index].value) : std::nullopt;
}

bool KComboBox::isValidHistoryItem(const QString& entry) const
{
    if (options_.kind == KComboBoxOptions::Kind::Number) {
        const auto number = ParseLocalizedNumber(entry);
        return number && *number >= options_.minValue && *number <= options_.maxValue;
    }
    return entry.size() >= options_.minimumLength &&
           (options_.maximumLength < 1 || entry.size() <= options_.maximumLength) &&
           IsMadeOf(entry, options_.allowedCharacters);
}

void KComboBox::validateContents() const
{
    const QString text = box_.text();
    // A fixed item is accepted even when its value lies outside the limits.
    if (options_.kind != KComboBoxOptions::Kind::Number || text.isEmpty() || fixedValue(text))
        return;
    const std::int64_t number = ParseLocalizedNumber(text).value_or(0);
    if (number < options_.minValue)
        setValue(options_.minValue);
    else if (number > options_.maxValue)
        setValue(options_.maxValue);
}

} // namespace corvane
