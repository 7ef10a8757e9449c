// The keys of the dictionary keys::VORNOptions: which settings a Vorn export holds. Only their presence
// counts.
#pragma once

namespace corvane::vorn_option_keys {
constexpr auto All = "VORNOptionAll";
constexpr auto Covers = "VORNOptionCovers";
constexpr auto Inserts = "VORNOptionInserts";
constexpr auto Exceptions = "VORNOptionExceptions";
} // namespace corvane::vorn_option_keys
