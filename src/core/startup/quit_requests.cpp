#include "core/startup/quit_requests.h"

#include "core/base/log.h"
#include "core/base/ui_post.h"
#include "core/platform/quit_request.h"

#include <QCoreApplication>

#include <atomic>

namespace hy::quit_requests {

namespace {

std::atomic<bool> g_requested{false};

} // namespace

bool listen()
{
    // Lives for the process: requests may come until its last moment.
    static auto* inbox = new ui_post::Inbox;
    const std::shared_ptr<ui_post::Mailbox> box = inbox->mailbox();
    const bool listening = platform::listen_for_quit_requests([box] {
        // Set at once, before the UI thread takes the request: a quit that the
        // session's end starts through the window system meanwhile must not ask.
        g_requested = true;
        box->post([] {
            qCInfo(log::startup) << "the system asked the application to quit";
            // The windows are closed as by hand (their close handlers run); one that
            // refuses stops quit(), so the loops are then ended all the same.
            QCoreApplication::quit();
            QCoreApplication::exit(0);
        });
    });
    if (!listening)
        qCWarning(log::startup) << "the system's quit requests cannot be listened to";
    return listening;
}

bool requested() { return g_requested; }

void set_requested(bool on) { g_requested = on; }

void handled() { platform::quit_request_handled(); }

} // namespace hy::quit_requests
