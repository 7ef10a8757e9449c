// Putting a summary together from the settings that are set.
#pragma once

#include "common/setting_map.h"

namespace corvane {

/// A part that is unset, or has no text, is left out together with its label.
class SummaryParts {
public:
    explicit SummaryParts(const Bundle& bundle) : bundle_(bundle) {}

    const Bundle& bundle() const { return bundle_; }
    /// Empty for a value that is unset or that the map lacks.
    QString textOf(SettingRows map, int value) const;

    void add(const QString& text);
    void add(StringKey label, const QString& text);
    void add(SettingRows map, int value) { add(textOf(map, value)); }
    void add(StringKey label, SettingRows map, int value) { add(label, textOf(map, value)); }

    QString join(const QString& separator) const { return parts_.join(separator); }

private:
    const Bundle& bundle_;
    QStringList parts_;
};

} // namespace corvane
