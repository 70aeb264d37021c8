// Any bytes either decode into values that can be stored, or are refused with a fault.
#include "base/Fault.h"
#include "data/store/AmfReader.h"
#include "data/store/EarlierRelease.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size)
{
    try {
        if (const auto object = AmfReader::readObject({bytes, size})) {
            for (const auto& [key, value] : EarlierRelease::convertAmfObject(*object))
                codec::readRecord(codec::createRecord(key, value));
        }
    } catch (const Fault&) {
    }
    return 0;
}
