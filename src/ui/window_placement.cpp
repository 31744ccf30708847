/*
 * Opens a window so that it fits its screen: place() does the arithmetic without touching a
 * window, and show_fitted() applies its answer.
 */
#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace hy::ui::window_placement {

Placement place(QSize wanted, QMargins frame, QRect available)
{
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    // With 1366 × 728 free and a frame of 4, 40, 4, 4 the room is 1358 × 684, so 1280 × 800 is too
    // tall and becomes 1280 × 684, maximised.
    if (wanted.width() <= room.width() && wanted.height() <= room.height())
        return {false, wanted};
    return {true, wanted.boundedTo(room).expandedTo(QSize(1, 1))};
}

void show_fitted(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window->show();
        return;
    }
    const QRect available = screen->availableGeometry();
    const Placement p = place(window->size(), FRAME_ESTIMATE, available);
    if (!p.maximised) {
        window->show();
        return;
    }
    // The size and position hold where the window manager does not maximise (or
    // there is none).
    window->resize(p.size);
    window->move(available.topLeft());
    window->showMaximized();
}

void bring_to_front(QWidget* window)
{
    // Clears the minimised flag alone, so a window that was maximised before comes back maximised.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace hy::ui::window_placement
