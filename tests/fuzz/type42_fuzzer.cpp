// Any bytes as a TrueType font to be wrapped as a Type 42 font, with its own glyph names and with given ones.
#include "booklet_watermark/type42.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvane;
    const QByteArray font = FuzzBytes(data, size);
    for (const char* tag : {"head", "post", "glyf", "loca", "maxp"})
        find_table(tag, font);
    convertTTFtoPS42(font, "Fuzzed");
    const QMap<int, QByteArray> names{{0, ".notdef"}, {1, "A"}, {3, "uni0042"}, {65535, "last"}};
    CreateType42Font(font, "Fuzzed-Named", StandardEncodings(), names);
    return 0;
}
