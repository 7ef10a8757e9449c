// Special pages in words: the three columns of the panel's list, and shorter descriptions.
#pragma once

#include "special_pages/special_pages.h"

namespace corvane {

QString SpecialPagePagesText(const SpecialPageRow& row, const Bundle& bundle);
QString SpecialPageTypeText(const SpecialPageRow& row, const Bundle& bundle);

/// Everything that is set. A paper that is asked for by its source ends the summary.
QString CopySpecialPageSummary(const SpecialPageRow& row, const Bundle& bundle);

/// Empty while the shift's option is unset.
QString CreateImageShiftAttributesDescription(const Bundle& bundle, const IS_Options& options);
QString CreateInsertAttributesDescription(const Bundle& bundle, const Insert& insert);
QString CreateExceptionAttributesDescription(const Bundle& bundle, const ExceptionPage& range);

} // namespace corvane
