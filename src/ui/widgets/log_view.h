#pragma once

#include <QStringList>
#include <QTextEdit>

class QPushButton;

namespace hy::ui {

// The server console: a read-only view of captured output lines, each coloured by its
// level (errors red and bold, warnings amber, info dimmed, anything else grey), and
// the commands the host sent with the server's replies. At the bottom it follows new
// lines; while the user reads back (scrolled up, or holding a selection) new lines
// leave the view and the selection alone and a "↓ New lines" button offers the way
// back. UI thread only.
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
    // MAX_LINES, leaving the same document as set_lines of all of them would. At the
    // bottom the view then shows the newest line; while reading back, the first line in
    // view and any selection stay where they were and the new-lines button shows. Costs
    // what the new lines cost, not what the view holds. Nothing happens for an empty
    // list.
    void append_lines(const QStringList& lines);

    // A command the host sent: "> " and the command, in the accent colour. Brings the
    // view to the bottom, since the host waits for the answer there.
    void append_command(const QString& command);
    // What came back for it: the server's reply (`ok`; nothing when it is empty), or
    // why there was none. Follows the reader's place like any new lines.
    void append_reply(bool ok, const QString& text);

    // True while new lines move the view: scrolled to the bottom, nothing selected.
    bool following() const;
    // Back to the newest line, dropping the selection; the new-lines button goes.
    void scroll_to_newest();

    QPushButton* new_lines_button() const { return m_new_lines; }

Q_SIGNALS:
    // Lines were added or replaced (a find bar brings its highlights up to date).
    void content_changed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Adds `count` lines through `insert` at the end, dropping the oldest beyond
    // MAX_LINES, keeping the reader's place unless `to_bottom`.
    template <typename Insert>
    void _append(int count, bool to_bottom, Insert insert);
    void _finish_layout();
    void _scroll_to_bottom();
    void _place_new_lines_button();

    QPushButton* m_new_lines = nullptr;
};

} // namespace hy::ui
