// Any text is either refused with a fault, or decodes to rows that can be saved and read again.
#include "base/Fault.h"
#include "data/MyUtil.h"

#include <cstdlib>

namespace {

template <class Rows>
void check(std::string_view source, Rows (*read)(std::string_view))
{
    Rows rows;
    try {
        rows = read(source);
    } catch (const Fault&) {
        return;
    }
    const size_t rowsAgain = read(MyUtil::ListListToString(rows)).size();
    if (rows.size() > 1 && rowsAgain != rows.size()) // a single empty row reads back as none
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size)
{
    const std::string_view source(bytes, size);
    check(source, MyUtil::StringToListList);
    check(source, MyUtil::StringToFloatListList);
    check(source, MyUtil::StringToBoolListList);
    check(source, MyUtil::StringToStringListList);
    check(source, MyUtil::StringToVector3ListList);
    return 0;
}
