#pragma once
// Work that may run on a helper thread beside the caller, as a speed-up
// only: with no thread to be had nothing starts, the future is empty, and
// the caller does the work itself when it needs it. The future's destructor
// waits for the work.
#include <future>
#include <system_error>
#include <type_traits>
#include <utility>

template <typename Work>
std::future<std::invoke_result_t<std::decay_t<Work>>> RunBeside(Work&& work) {
    try {
        return std::async(std::launch::async, std::forward<Work>(work));
    } catch (const std::system_error&) {
        return {};
    }
}
