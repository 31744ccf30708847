#include "core/health/hang_watch.h"

namespace hy::hang_watch {

State observe(State s, bool answered, qint64 now_ms)
{
    if (answered) {
        s.answered_once = true;
        s.failing_since.reset();
    } else if (s.answered_once && !s.failing_since) {
        s.failing_since = now_ms;
    }
    return s;
}

bool not_responding(const State& s, qint64 now_ms, qint64 window_ms)
{
    return s.answered_once && s.failing_since && now_ms - *s.failing_since >= window_ms;
}

} // namespace hy::hang_watch
