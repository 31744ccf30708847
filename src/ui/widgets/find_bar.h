#pragma once

#include <QFrame>
#include <QList>
#include <QTextCursor>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace hy::ui {

// Finding text in a read-only text view: every match highlighted, one of them current
// (selected and scrolled into view), next and previous wrapping around at the ends.
// Letter case is ignored. Escape closes the bar and takes the highlights away. UI
// thread only.
class FindBar : public QFrame {
    Q_OBJECT
public:
    FindBar(QTextEdit* view, QWidget* parent = nullptr);

    // Shows the bar with the field focused and its text selected, and finds again.
    void open();
    void close_bar();

    void find_next();
    void find_previous();

    // The view's text changed: matches found again, the current one kept where it was.
    void refresh();

    int match_count() const { return int(m_matches.size()); }
    int current_index() const { return m_current; } // -1: none
    const QList<QTextCursor>& matches() const { return m_matches; }

    QLineEdit* field() const { return m_field; }
    QLabel* count_label() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _search(bool keep_place);
    void _select(int index);
    void _highlight();

    QTextEdit* m_view;
    QLineEdit* m_field;
    QLabel* m_count;
    QPushButton* m_prev;
    QPushButton* m_next;
    QPushButton* m_close;
    QList<QTextCursor> m_matches;
    int m_current = -1;
};

} // namespace hy::ui
