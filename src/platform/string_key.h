// Keys of a bundle's string table.
#pragma once

#include <cstddef>
#include <string_view>

namespace corvane {

/// Written `"Length:"_key`, which tells a key from a text to the compiler and to the test that looks every
/// key up.
struct StringKey {
    std::string_view name;

    constexpr bool operator==(const StringKey&) const = default;
};

constexpr StringKey operator""_key(const char* name, std::size_t size)
{
    return {{name, size}};
}

} // namespace corvane
