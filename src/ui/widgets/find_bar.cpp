#include "ui/widgets/find_bar.h"

#include "core/base/i18n.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>

namespace hy::ui {

namespace {

// Enough for any search a person reads through; bounds the work of a one-letter
// search in a full console.
constexpr int MAX_MATCHES = 5000;

} // namespace

FindBar::FindBar(QTextEdit* view, QWidget* parent) : QFrame(parent), m_view(view)
{
    setObjectName(QStringLiteral("FindBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 4, 6, 4);
    row->setSpacing(6);
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("FindField"));
    m_field->setPlaceholderText(i18n::tr("find_bar", "Find in the console"));
    m_field->setClearButtonEnabled(true);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("FindCount"));
    m_prev = new QPushButton(QStringLiteral("▲"), this);
    m_prev->setToolTip(i18n::tr("find_bar", "Previous match (Shift+Enter)"));
    m_next = new QPushButton(QStringLiteral("▼"), this);
    m_next->setToolTip(i18n::tr("find_bar", "Next match (Enter)"));
    m_close = new QPushButton(QStringLiteral("✕"), this);
    m_close->setToolTip(i18n::tr("find_bar", "Close (Esc)"));
    for (QPushButton* b : {m_prev, m_next, m_close})
        b->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_field, 1);
    row->addWidget(m_count);
    row->addWidget(m_prev);
    row->addWidget(m_next);
    row->addWidget(m_close);

    connect(m_field, &QLineEdit::textChanged, this, [this] { _search(false); });
    connect(m_field, &QLineEdit::returnPressed, this, &FindBar::find_next);
    connect(m_prev, &QPushButton::clicked, this, &FindBar::find_previous);
    connect(m_next, &QPushButton::clicked, this, &FindBar::find_next);
    connect(m_close, &QPushButton::clicked, this, &FindBar::close_bar);
    m_field->installEventFilter(this);
    hide();
}

bool FindBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            close_bar();
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && (key->modifiers() & Qt::ShiftModifier)) {
            find_previous();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void FindBar::open()
{
    show();
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
    _search(false);
}

void FindBar::close_bar()
{
    hide();
    m_matches.clear();
    m_current = -1;
    m_view->setExtraSelections({});
    m_view->setFocus(Qt::OtherFocusReason);
}

void FindBar::find_next()
{
    if (m_matches.isEmpty())
        return;
    _select((m_current + 1) % int(m_matches.size()));
}

void FindBar::find_previous()
{
    if (m_matches.isEmpty())
        return;
    _select((m_current <= 0 ? int(m_matches.size()) : m_current) - 1);
}

void FindBar::refresh()
{
    if (isVisible())
        _search(true);
}

void FindBar::_search(bool keep_place)
{
    // Where to start: the current match while the text only grew or shifted (the
    // view's cursor follows edits), else the first line in view.
    int from = m_view->cursorForPosition(QPoint(0, 0)).position();
    if (keep_place && m_view->textCursor().hasSelection())
        from = m_view->textCursor().selectionStart();

    m_matches.clear();
    m_current = -1;
    const QString needle = m_field->text();
    if (!needle.isEmpty()) {
        QTextDocument* doc = m_view->document();
        QTextCursor c = doc->find(needle, 0);
        while (!c.isNull() && m_matches.size() < MAX_MATCHES) {
            m_matches.append(c);
            c = doc->find(needle, c);
        }
    }
    theme::set_state(m_field, "found",
                     needle.isEmpty() || !m_matches.isEmpty() ? QStringLiteral("true") : QStringLiteral("false"));

    if (m_matches.isEmpty()) {
        m_count->setText(needle.isEmpty() ? QString() : i18n::tr("find_bar", "No matches"));
        _highlight();
        return;
    }
    int index = 0;
    for (int i = 0; i < m_matches.size(); ++i) {
        if (m_matches[i].selectionStart() >= from) {
            index = i;
            break;
        }
    }
    if (keep_place) {
        // Only the highlights change; the view stays where the reader has it.
        m_current = index;
        m_count->setText(i18n::tr("find_bar", "%1 of %2").arg(m_current + 1).arg(m_matches.size()));
        _highlight();
        return;
    }
    _select(index);
}

void FindBar::_select(int index)
{
    m_current = index;
    m_view->setTextCursor(m_matches[index]);
    m_view->ensureCursorVisible();
    m_count->setText(i18n::tr("find_bar", "%1 of %2").arg(index + 1).arg(m_matches.size()));
    _highlight();
}

void FindBar::_highlight()
{
    QList<QTextEdit::ExtraSelection> marks;
    marks.reserve(m_matches.size());
    for (int i = 0; i < m_matches.size(); ++i) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = m_matches[i];
        mark.format.setBackground(i == m_current ? theme::paint::FIND_CURRENT : theme::paint::FIND_MATCH);
        marks.append(mark);
    }
    m_view->setExtraSelections(marks);
}

} // namespace hy::ui
