// The job's front and back covers, and their ticket items.
#pragma once

#include "model/special_page.h"
#include "platform/printing.h"

namespace corvane {

enum CoverOption { kNoCovers = 1, kFrontCoverOnly, kBackCoverOnly, kSameCovers, kDifferentCovers };

inline constexpr SettingMap CoverOptionsMap[] = {
    {"No Covers"_key, kNoCovers},
    {"Front Cover Only"_key, kFrontCoverOnly},
    {"Back Cover Only"_key, kBackCoverOnly},
    {"Same Covers"_key, kSameCovers},
    {"Different Covers"_key, kDifferentCovers},
};

inline constexpr SettingMap CoverSidesImagedMap[] = {
    {"CoverBlankorPreprinted"_key, kCoverBlank},
    {"CoverPrintSide1"_key, kCoverPrintSide1},
    {"CoverPrintSide2"_key, kCoverPrintSide2},
    {"CoverPrintSide1And2"_key, kCoverPrintBothSides},
};

struct Covers {
    std::optional<Cover> front;
    std::optional<Cover> back;

    CoverOption option() const;
    bool operator==(const Covers&) const = default;
};

/// Sets or removes both items.
void WriteCovers(Ticket& ticket, const Covers& covers);

/// Reads the covers when `reinitialize` is true, and else writes them. A booklet's back cover is read as a
/// copy of its front cover, and a booklet that forces a new paper size gives the front cover the job's size.
void SyncCovers(Ticket& ticket, bool reinitialize, Covers& covers);

/// The paper size of the stored front cover, or kPrinterDefaultValue.
int frontCoverSize(const Ticket& ticket);

} // namespace corvane
