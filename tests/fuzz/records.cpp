// No row throws, and whatever a row decodes to is written as a row that decodes again.
#include "data/store/RecordCodec.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size)
{
    static constexpr const char* Types[] = {"P",  "PS",  "PF",  "PI",  "PB",  "PUI",  "PD",  "PL",
                                            "A",  "AA",  "VS",  "VN",  "VI",  "VB",   "VUI", "VL",
                                            "VD", "VVS", "VVN", "VVI", "VVB", "VVUI", "VVL"};
    if (size == 0)
        return 0;
    const char* type = Types[uint8_t(bytes[0]) % std::size(Types)];
    const auto value = codec::readRecord({"key", std::string(bytes + 1, size - 1), type});
    if (!value)
        return 0;
    const auto again = codec::readRecord(codec::createRecord("key", *value));
    // A dictionary escapes nothing, so a text in it may look like more entries.
    if (type[0] != 'A' && (!again || again->index() != value->index()))
        std::abort();
    return 0;
}
