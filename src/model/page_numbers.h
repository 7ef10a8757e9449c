// The page numbers that a job can have.
#pragma once

namespace corvane {

constexpr int kFirstPageNumber = 1, kLastPageNumber = 9999999;

} // namespace corvane
