// A combo box whose list holds the fixed items of a setting map and what the user has typed before.
#pragma once

#include "common/input_limiter.h"
#include "common/setting_map.h"

namespace corvane {

struct KComboBoxOptions {
    enum class Kind { Number = 1, Text = 2 };

    Kind kind = Kind::Text;
    Bundle bundle;
    SettingRows map;
    /// No history when empty.
    QString historyKey;
    /// 0 means no limit.
    int historySize = 0;
    int minimumLength = 0;
    int maximumLength = 0;
    CharacterSet allowedCharacters;
    /// The limits of a number box.
    int minValue = 0;
    int maxValue = 0;
};

class KComboBox {
public:
    KComboBox(const Control& box, KComboBoxOptions options);

    const Control& control() const { return box_; }

    /// A string becomes the text; a number shows as its fixed item, or else as that number.
    void setValue(const Value& value) const;

    /// A fixed item's ticket value, the typed text or number, or an absent value when the field is empty.
    Value copyValue() const;

    /// Puts a text that is not yet in the list at the head of the history. For when the user has confirmed
    /// it.
    void saveHistory() const;

    /// Makes a number box bring its number within the limits as soon as the focus leaves it.
    EventHandlers validateOnFocusLoss() const;

private:
    QStringList fixedTexts() const;
    std::optional<int> fixedValue(const QString& text) const;
    bool isValidHistoryItem(const QString& entry) const;
    void validateContents() const;

    Control box_;
    KComboBoxOptions options_;
};

} // namespace corvane
