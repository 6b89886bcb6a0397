// The libFuzzer entry of one fuzz target; the build names the target's entry
// point in SONVIRA_FUZZ_ENTRY.
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    sonvira::fuzz::SONVIRA_FUZZ_ENTRY(data, size);
    return 0;
}
