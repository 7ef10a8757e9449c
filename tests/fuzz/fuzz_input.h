// What the fuzz targets share: the fuzzer's bytes as Qt sees them.
#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace corvane {

/// The bytes, not copied; they live as long as the call of LLVMFuzzerTestOneInput.
inline QByteArray FuzzBytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

} // namespace corvane
