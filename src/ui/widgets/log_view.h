#pragma once

#include <QStringList>
#include <QTextEdit>

namespace hy::ui {

// The server console: a read-only view of captured output lines, each coloured by its
// level (errors red and bold, warnings amber, info dimmed, anything else grey).
// UI thread only. Keeps no state besides its document.
class LogView : public QTextEdit {
    Q_OBJECT
public:
    // The newest lines kept; older ones are dropped from the front.
    static constexpr int MAX_LINES = 2000;

    explicit LogView(QWidget* parent = nullptr);

    // Replaces the whole content with the last MAX_LINES of `lines` (oldest first),
    // then scrolls to the newest line. Any selection is gone afterwards.
    void set_lines(const QStringList& lines);

    // Adds `lines` (oldest first) after those shown and drops the oldest beyond
    // MAX_LINES, leaving the same document as set_lines of all of them would; then
    // scrolls to the newest line and drops any selection. Costs what the new lines
    // cost, not what the view holds. Nothing happens for an empty list.
    void append_lines(const QStringList& lines);

private:
    void _scroll_to_bottom();
};

} // namespace hy::ui
