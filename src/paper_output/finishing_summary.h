// The job's finishing in words, and as the check marks of the finishing menu.
#pragma once

#include "paper_output/paper_output_context.h"

namespace corvane {

/// One line for each thing that is done to the job.
QString CreateFinishingString(const Bundle& bundle, const PaperOutputContext& context);

void MarkFinishingMenu(const Menu& menu, const PaperOutputContext& context);

} // namespace corvane
