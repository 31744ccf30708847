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

FindBar::FindBar(QTextEdit* view, QWidget* parent) : QFrame(parent), _view(view)
{
    setObjectName(QStringLiteral("FindBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 4, 6, 4);
    row->setSpacing(6);
    _field = new QLineEdit(this);
    _field->setObjectName(QStringLiteral("FindField"));
    _field->setPlaceholderText(i18n::tr("find_bar", "Find in the console"));
    _field->setClearButtonEnabled(true);
    _count = new QLabel(this);
    _count->setObjectName(QStringLiteral("FindCount"));
    _prev = new QPushButton(QStringLiteral("▲"), this);
    _prev->setToolTip(i18n::tr("find_bar", "Previous match (Shift+Enter)"));
    _next = new QPushButton(QStringLiteral("▼"), this);
    _next->setToolTip(i18n::tr("find_bar", "Next match (Enter)"));
    _close = new QPushButton(QStringLiteral("✕"), this);
    _close->setToolTip(i18n::tr("find_bar", "Close (Esc)"));
    for (QPushButton* b : {_prev, _next, _close})
        b->setFocusPolicy(Qt::NoFocus);
    row->addWidget(_field, 1);
    row->addWidget(_count);
    row->addWidget(_prev);
    row->addWidget(_next);
    row->addWidget(_close);

    connect(_field, &QLineEdit::textChanged, this, [this] { _search(false); });
    connect(_field, &QLineEdit::returnPressed, this, &FindBar::find_next);
    connect(_prev, &QPushButton::clicked, this, &FindBar::find_previous);
    connect(_next, &QPushButton::clicked, this, &FindBar::find_next);
    connect(_close, &QPushButton::clicked, this, &FindBar::close_bar);
    _field->installEventFilter(this);
    hide();
}

bool FindBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _field && event->type() == QEvent::KeyPress) {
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
    _field->setFocus(Qt::ShortcutFocusReason);
    _field->selectAll();
    _search(false);
}

void FindBar::close_bar()
{
    hide();
    _matches.clear();
    _current = -1;
    _view->setExtraSelections({});
    _view->setFocus(Qt::OtherFocusReason);
}

void FindBar::find_next()
{
    if (_matches.isEmpty())
        return;
    _select((_current + 1) % int(_matches.size()));
}

void FindBar::find_previous()
{
    if (_matches.isEmpty())
        return;
    _select((_current <= 0 ? int(_matches.size()) : _current) - 1);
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
    int from = _view->cursorForPosition(QPoint(0, 0)).position();
    if (keep_place && _view->textCursor().hasSelection())
        from = _view->textCursor().selectionStart();

    _matches.clear();
    _current = -1;
    const QString needle = _field->text();
    if (!needle.isEmpty()) {
        QTextDocument* doc = _view->document();
        QTextCursor c = doc->find(needle, 0);
        while (!c.isNull() && _matches.size() < MAX_MATCHES) {
            _matches.append(c);
            c = doc->find(needle, c);
        }
    }
    theme::set_state(_field, "found", needle.isEmpty() || !_matches.isEmpty() ? QStringLiteral("true") : QStringLiteral("false"));

    if (_matches.isEmpty()) {
        _count->setText(needle.isEmpty() ? QString() : i18n::tr("find_bar", "No matches"));
        _highlight();
        return;
    }
    int index = 0;
    for (int i = 0; i < _matches.size(); ++i) {
        if (_matches[i].selectionStart() >= from) {
            index = i;
            break;
        }
    }
    if (keep_place) {
        // Only the highlights change; the view stays where the reader has it.
        _current = index;
        _count->setText(i18n::tr("find_bar", "%1 of %2").arg(_current + 1).arg(_matches.size()));
        _highlight();
        return;
    }
    _select(index);
}

void FindBar::_select(int index)
{
    _current = index;
    _view->setTextCursor(_matches[index]);
    _view->ensureCursorVisible();
    _count->setText(i18n::tr("find_bar", "%1 of %2").arg(index + 1).arg(_matches.size()));
    _highlight();
}

void FindBar::_highlight()
{
    QList<QTextEdit::ExtraSelection> marks;
    marks.reserve(_matches.size());
    for (int i = 0; i < _matches.size(); ++i) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = _matches[i];
        mark.format.setBackground(i == _current ? theme::paint::FIND_CURRENT : theme::paint::FIND_MATCH);
        marks.append(mark);
    }
    _view->setExtraSelections(marks);
}

} // namespace hy::ui
