// Any bytes as a printer's answer to the question for its papers.
#include "fuzz_input.h"
#include "paper/media_database.h"
#include "paper/printer_query.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corvane;
    if (const IPPMessage reply = ParseIPPMessage(FuzzBytes(data, size)))
        StocksFromPrinterReply(reply.get());
    return 0;
}
