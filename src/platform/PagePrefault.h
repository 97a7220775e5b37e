#pragma once
// Maps memory pages in ahead of their first write. A page touched for the
// first time takes a page fault on the way (some 10 us each on a virtual
// machine, more after a fork); the kernel maps a whole range in one call
// for a fraction of that. Only a hint: where the kernel cannot do it, the
// pages are faulted in when first written, as without it.
#include <cstddef>
#include <future>

// Maps in every page that [data, data + bytes) touches, writable.
void PrefaultPages(const void* data, std::size_t bytes);

// The same on a helper thread; the future's destructor waits for it. With no
// thread to be had, nothing is done and the future is empty. The memory must
// stay mapped until the future is done.
std::future<void> PrefaultPagesBeside(const void* data, std::size_t bytes);
