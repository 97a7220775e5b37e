// Fuzz target: any bytes as a file of the chart library. Guards against the
// reader crashing, reading past the bytes or running out of memory or stack,
// a refusal without a reason, and a chart the library takes that a plan
// would not: every chart read must go into a plan that is written and read
// back with the very same chart, and pass the program's chart check.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "plan/ChartFile.h"
#include "plan/PlanFile.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "chart file fuzzer: %s\n%s\n", what, detail.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ChartFileRead read = ReadChartFile(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read) {
        if (read.error.empty()) Fail("refused without a message");
        if (read.error.find('\n') != std::string::npos) Fail("a message of more than one line", read.error);
        return 0;
    }
    if (lift::CheckChart(*read.chart) != lift::ChartProblem::None) Fail("a chart the program refuses");
    PlanState plan;
    plan.lift.chart = *read.chart;
    const std::string written = WritePlan(plan);
    const PlanReadResult back = ReadPlan(written);
    if (!back) Fail("a plan with the chart does not read back", back.error);
    if (!(back.plan->lift.chart == read.chart)) Fail("the chart reads back from a plan changed", written);
    return 0;
}
