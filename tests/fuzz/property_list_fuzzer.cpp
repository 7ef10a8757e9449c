// Any bytes as an XML property list. What is read is written and read again as the same value.
#include "fuzz_input.h"
#include "platform/property_list.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvane;
    const Value value = ParsePropertyList(FuzzBytes(data, size));
    if (value.isAbsent())
        return 0;
    QString error;
    if (ParsePropertyList(PropertyListXML(value), &error) != value) {
        qWarning("Written and read again, the value differs: %s", qPrintable(error));
        std::abort();
    }
    return 0;
}
