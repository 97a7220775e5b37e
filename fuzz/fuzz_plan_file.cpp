// Fuzz target: any bytes as a plan file. Guards against the reader crashing,
// reading past the bytes or running out of stack on deep nesting, and
// against a plan it accepts that does not survive a save: every accepted
// plan must write a file that reads back as the same plan, and a refusal
// must say why.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "plan/PlanFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const PlanReadResult result = ReadPlan(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!result) {
        if (result.error.empty()) {
            std::fprintf(stderr, "plan file fuzzer: refused without a message\n");
            std::abort();
        }
        return 0;
    }
    const std::string written = WritePlan(*result.plan);
    const PlanReadResult back = ReadPlan(written);
    if (!back) {
        std::fprintf(stderr, "plan file fuzzer: a written plan does not read back: %s\n", back.error.c_str());
        std::abort();
    }
    if (!(*back.plan == *result.plan)) {
        std::fprintf(stderr, "plan file fuzzer: a written plan reads back different\n");
        std::abort();
    }
    return 0;
}
