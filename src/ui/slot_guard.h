#pragma once

#include <utility>

namespace hy::ui {

// Runs the body of a slot so that no exception leaves it. The body shows the failures
// it expects itself; anything else (out of memory while building a message) ends the
// action without a word, leaving the page as it was.
template <typename F>
void guarded(F&& body) noexcept
{
    try {
        std::forward<F>(body)();
    } catch (...) {
    }
}

} // namespace hy::ui
