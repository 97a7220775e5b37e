// Mapping pages in ahead of their first write. Guards against a range that
// is rounded to pages wrongly (the first or last page touched by an
// unaligned range left to fault on the way to the first frame, or pages
// outside it taken too) and against a prefault that does nothing at all.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <vector>

#include "platform/PagePrefault.h"

namespace {

// Which of the first count pages from memory are in memory.
std::vector<bool> Resident(void* memory, std::size_t count) {
    std::vector<unsigned char> flags(count);
    std::vector<bool> resident(count);
    if (mincore(memory, count * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)), flags.data()) != 0) return resident;
    for (std::size_t i = 0; i < count; ++i) resident[i] = (flags[i] & 1) != 0;
    return resident;
}

TEST(PagePrefault, EveryPageAnUnalignedRangeTouchesIsMappedIn) {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t mapped = 6 * page;
    void* memory = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
#ifdef MADV_POPULATE_WRITE
    // A scratch page tells whether this kernel maps pages in on request.
    const bool supported = madvise(static_cast<char*>(memory) + 5 * page, page, MADV_POPULATE_WRITE) == 0;
#else
    const bool supported = false;
#endif
    if (!supported) {
        munmap(memory, mapped);
        GTEST_SKIP() << "the kernel does not map pages in on request";
    }
    // From the middle of the first page to the middle of the fourth.
    char* const start = static_cast<char*>(memory) + page / 2;
    const std::size_t bytes = 3 * page;
    ASSERT_EQ(Resident(memory, 5), std::vector<bool>(5, false));
    PrefaultPages(start, bytes);
    // Pages 0 to 3 hold a part of the range; page 4 was not asked for.
    EXPECT_EQ(Resident(memory, 5), (std::vector<bool>{true, true, true, true, false}));
    munmap(memory, mapped);
}

TEST(PagePrefault, NothingToDoIsHarmless) {
    PrefaultPages(nullptr, 4096);
    char byte = 0;
    PrefaultPages(&byte, 0);
    std::future<void> done = PrefaultPagesBeside(&byte, 1);
    if (done.valid()) done.get();
    byte = 1;
    EXPECT_EQ(byte, 1);
}

}  // namespace
