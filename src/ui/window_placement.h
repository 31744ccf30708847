#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Where the top-level window opens, and how a later start brings it back.
namespace hy::ui::window_placement {

struct Placement {
    bool maximised = false;
    QSize size; // the window's own size, without the frame
};

// The window manager's frame assumed before the window is shown (title bar and
// borders are only known afterwards).
inline constexpr QMargins FRAME_ESTIMATE{4, 40, 4, 4};

// The window at `wanted` with `frame` around it, on a screen whose free area is
// `available`: as asked when the whole fits, otherwise maximised at no more than the
// free area less the frame, so that no part lies past the screen's edge.
Placement place(QSize wanted, QMargins frame, QRect available);

// Shows the window placed on its screen.
void show_fitted(QWidget* window);

// Un-minimises, shows, raises and activates the window.
void bring_to_front(QWidget* window);

} // namespace hy::ui::window_placement
