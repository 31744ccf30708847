#pragma once

#include "core/base/log.h"

#include <utility>

namespace hy::ui {

// Runs the body of a slot so that no exception leaves it. The body shows the failures
// it expects itself; anything else (out of memory while building a message) ends the
// action without a word to the user, leaving the page as it was, and goes to the log.
template <typename F>
void guarded(F&& body) noexcept
{
    try {
        std::forward<F>(body)();
    } catch (...) {
        log::dropped(log::ui(), "a window action");
    }
}

} // namespace hy::ui
