// Ranges of pages with their own paper and image settings, and the list that keeps them from overlapping.
#pragma once

#include "model/full_color_options.h"
#include "model/image_settings.h"
#include "model/image_shift.h"
#include "model/special_page.h"

#include <map>

namespace corvane {

/// An exception's image shift is stored under keys::ImageShiftOptionsPage.
namespace page_keys {
constexpr auto EndPage = "EndPage";
constexpr auto FullColorOptionsPage = "FullColorOptionsPage";
constexpr auto Antialiasing = "Antialiasing";
constexpr auto OutputColor = "OutputColor";
constexpr auto HalftoneScreen = "HalftoneScreen";
constexpr auto LightenDarken = "LightenDarken";
/// Comes with imported job tickets; ExceptionPage ignores it.
constexpr auto HighlightColorOptionsPage = "HighlightColorOptionsPage";
} // namespace page_keys

/// A setting that is kPrinterDefaultValue is left to the job.
class ExceptionPage : public SpecialPage {
public:
    ExceptionPage() = default;
    explicit ExceptionPage(const Dictionary& ticket);

    Dictionary asTicket() const;
    bool operator==(const ExceptionPage&) const = default;

    /// The last page of the range.
    int endPage() const { return endPage_; }
    void setEndPage(int page) { endPage_ = page; }

    /// One of the kDuplex values.
    int plex() const { return plex_; }
    void setPlex(int plex) { plex_ = plex; }

    IS_Options& imageShift() { return imageShift_; }
    const IS_Options& imageShift() const { return imageShift_; }

    FullColorOptions& colorOptions() { return colorOptions_; }
    const FullColorOptions& colorOptions() const { return colorOptions_; }

    int antialiasing() const { return antialiasing_; }
    void setAntialiasing(int antialiasing) { antialiasing_ = antialiasing; }

    int outputColor() const { return outputColor_; }
    void setOutputColor(int color) { outputColor_ = color; }

    int halftoneScreen() const { return halftoneScreen_; }
    void setHalftoneScreen(int screen) { halftoneScreen_ = screen; }

    int lightenDarken() const { return lightenDarken_; }
    void setLightenDarken(int steps) { lightenDarken_ = steps; }

private:
    int endPage_ = 0;
    int plex_ = kPrinterDefaultValue;
    IS_Options imageShift_;
    FullColorOptions colorOptions_;
    int antialiasing_ = kPrinterDefaultValue;
    int outputColor_ = kPrinterDefaultValue;
    int halftoneScreen_ = kPrinterDefaultValue;
    int lightenDarken_ = kPrinterDefaultValue;
};

/// Ordered by first page; no two ranges share a page.
class ExceptionPageList final : public SpecialPageList<ExceptionPage> {
public:
    /// A new range enters whole: older ones are shortened, split or removed to make room for it.
    void add(std::vector<ExceptionPage> ranges) override;

private:
    using RangesByFirstPage = std::map<int, ExceptionPage>;

    static void cutOut(RangesByFirstPage& ranges, int first, int last);
};

} // namespace corvane
