#include "ui/widgets/log_view.h"

#include "core/base/i18n.h"
#include "core/base/text_io.h"
#include "ui/theme.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace hy::ui {

namespace {

// Level keywords as whole words, in any letter case. Word characters are Unicode
// letters and digits and the underscore, so "WARNING", "ERRORS" or "MY_ERROR" do not
// count.
constexpr auto RE_OPTIONS = QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
const QRegularExpression ERROR_RE(QStringLiteral(R"(\bERROR\b|\bFATAL\b|\bSEVERE\b)"), RE_OPTIONS);
const QRegularExpression WARN_RE(QStringLiteral(R"(\bWARN\b)"), RE_OPTIONS);
const QRegularExpression INFO_RE(QStringLiteral(R"(\bINFO\b)"), RE_OPTIONS);

// Only the colour (and the weight of errors) is set; the rest comes from the widget.
// An error keyword wins over a warning, a warning over info, wherever they stand.
QTextCharFormat format_for(const QString& line)
{
    QTextCharFormat format;
    if (ERROR_RE.match(line).hasMatch()) {
        format.setForeground(theme::LOG_ERROR);
        format.setFontWeight(QFont::Bold);
    } else if (WARN_RE.match(line).hasMatch()) {
        format.setForeground(theme::LOG_WARN);
    } else if (INFO_RE.match(line).hasMatch()) {
        format.setForeground(theme::LOG_INFO);
    } else {
        format.setForeground(theme::LOG_DEFAULT);
    }
    return format;
}

// The direction a text editor picks for a paragraph on its own: that of the first
// strongly directional character, left to right when there is none. Marking only the
// right-to-left lines spares the layout a scan of every line's text whenever it moves
// the lines after a change; the view looks as it would with automatic direction.
bool right_to_left(const QString& line)
{
    for (const QChar c : line) {
        switch (QChar::direction(c.unicode())) {
        case QChar::DirL: return false;
        case QChar::DirR:
        case QChar::DirAL: return true;
        default: break;
        }
    }
    return false;
}

// Inserts one line and its line break at the cursor, which stands in an empty block
// with the plain block format; it ends in the next such block.
void insert_line(QTextCursor& cursor, const QString& line)
{
    const QTextCharFormat format = format_for(line);
    if (!right_to_left(line)) {
        cursor.insertText(line + QLatin1Char('\n'), format);
        return;
    }
    QTextBlockFormat rtl;
    rtl.setLayoutDirection(Qt::RightToLeft);
    cursor.setBlockFormat(rtl);
    cursor.insertText(line + QLatin1Char('\n'), format);
    cursor.setBlockFormat(QTextBlockFormat()); // the new block would inherit it
}

// Inserts one echoed command: the prompt and the command as separate runs, so a find
// that spans both still matches.
void insert_command(QTextCursor& cursor, const QString& command)
{
    QTextCharFormat prompt;
    prompt.setForeground(theme::paint::ACCENT);
    prompt.setFontWeight(QFont::Bold);
    QTextCharFormat text;
    text.setForeground(theme::paint::ACCENT);
    cursor.insertText(QStringLiteral("> "), prompt);
    cursor.insertText(command + QLatin1Char('\n'), text);
}

void insert_plain(QTextCursor& cursor, const QString& line, const QColor& colour)
{
    QTextCharFormat format;
    format.setForeground(colour);
    cursor.insertText(line + QLatin1Char('\n'), format);
}

} // namespace

LogView::LogView(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setLineWrapMode(QTextEdit::NoWrap);
    QFont font(QStringLiteral("Cascadia Code"), 11);
    font.setStyleHint(QFont::Monospace);
    setFont(font);
    // The content is replaced wholesale on every update; an undo history would only
    // keep every earlier copy of the console alive.
    document()->setUndoRedoEnabled(false);
    // Lines are left to right unless insert_line marks them otherwise.
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    document()->setDefaultTextOption(option);

    m_new_lines = new QPushButton(QStringLiteral("↓ ") + i18n::tr("log_view", "New lines"), this);
    m_new_lines->setObjectName(QStringLiteral("NewLinesButton"));
    m_new_lines->setCursor(Qt::PointingHandCursor);
    m_new_lines->setFocusPolicy(Qt::NoFocus);
    m_new_lines->hide();
    connect(m_new_lines, &QPushButton::clicked, this, &LogView::scroll_to_newest);
    // Reaching the bottom by hand makes the button pointless.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value >= verticalScrollBar()->maximum())
            m_new_lines->hide();
    });
}

bool LogView::following() const
{
    const QScrollBar* bar = verticalScrollBar();
    return bar->value() >= bar->maximum() && !textCursor().hasSelection();
}

void LogView::scroll_to_newest()
{
    if (textCursor().hasSelection()) {
        QTextCursor plain = textCursor();
        plain.clearSelection();
        setTextCursor(plain);
    }
    _scroll_to_bottom();
    m_new_lines->hide();
}

void LogView::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    _place_new_lines_button();
}

void LogView::_place_new_lines_button()
{
    m_new_lines->adjustSize();
    const QRect area = viewport()->geometry();
    m_new_lines->move(area.right() - m_new_lines->width() - 12, area.bottom() - m_new_lines->height() - 10);
}

void LogView::set_lines(const QStringList& lines)
{
    const qsizetype first = qMax<qsizetype>(0, lines.size() - MAX_LINES);

    // The old content is removed inside the insertions' edit block: the layout then
    // sees one replacement and lays it out in a single pass. After a separate clear()
    // it lays the new content out in incremental steps instead, which costs nearly
    // twice as much once finished. The editor's own cursor is not used.
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setBlockFormat(QTextBlockFormat()); // the block left may have been a right-to-left line
    cursor.movePosition(QTextCursor::End);
    for (qsizetype i = first; i < lines.size(); ++i)
        insert_line(cursor, lines[i]);
    cursor.endEditBlock();

    _scroll_to_bottom();
    m_new_lines->hide();
    Q_EMIT content_changed();
}

void LogView::append_lines(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    if (lines.size() >= MAX_LINES && following()) {
        set_lines(lines); // nothing shown now would stay
        return;
    }
    const qsizetype first = qMax<qsizetype>(0, lines.size() - MAX_LINES);
    _append(int(lines.size() - first), false, [&](QTextCursor& cursor) {
        for (qsizetype i = first; i < lines.size(); ++i)
            insert_line(cursor, lines[i]);
    });
}

void LogView::append_command(const QString& command)
{
    _append(1, true, [&](QTextCursor& cursor) { insert_command(cursor, command); });
}

void LogView::append_reply(bool ok, const QString& text)
{
    QStringList lines = text_io::split_lines(text);
    if (!ok && lines.isEmpty())
        lines.append(i18n::tr("log_view", "The command could not be sent."));
    if (lines.isEmpty())
        return;
    if (lines.size() > MAX_LINES)
        lines.erase(lines.begin(), lines.end() - MAX_LINES);
    const QColor& colour = ok ? theme::paint::CONSOLE_REPLY : theme::paint::CONSOLE_FAILURE;
    _append(int(lines.size()), false, [&](QTextCursor& cursor) {
        for (const QString& line : lines)
            insert_plain(cursor, line, colour);
    });
}

template <typename Insert>
void LogView::_append(int count, bool to_bottom, Insert insert)
{
    QTextDocument* doc = document();
    const bool follow = to_bottom || following();

    // Where the reader is: the first block in view and how far it is scrolled into it.
    QScrollBar* bar = verticalScrollBar();
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    int anchor = 0;
    qreal anchor_offset = 0;
    if (!follow) {
        const QTextBlock top = cursorForPosition(QPoint(0, 0)).block();
        anchor = top.blockNumber();
        anchor_offset = bar->value() - layout->blockBoundingRect(top).top();
    }

    // The document ends with an empty block after the last line's break; every other
    // block is one line.
    const int excess = doc->blockCount() - 1 + count - MAX_LINES;

    // Two separate edits: the layout then redoes only the blocks each one touched and
    // moves the rest. Inside one edit block the change would span the whole document
    // and everything would be laid out again. A selection in the kept lines stays on
    // them: the editor's cursor follows the edits.
    if (excess > 0) {
        QTextCursor front(doc);
        front.beginEditBlock();
        front.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, excess);
        front.removeSelectedText();
        front.endEditBlock();
    }
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    insert(cursor);
    cursor.endEditBlock();

    if (follow) {
        scroll_to_newest();
    } else {
        _finish_layout();
        const int kept = anchor - qMax(0, excess);
        if (kept >= 0) {
            const QTextBlock top = doc->findBlockByNumber(kept);
            bar->setValue(qRound(layout->blockBoundingRect(top).top() + anchor_offset));
        } else {
            bar->setValue(0); // the line in view is gone; the oldest kept takes its place
        }
        _place_new_lines_button();
        m_new_lines->show();
        m_new_lines->raise();
    }
    Q_EMIT content_changed();
}

void LogView::_finish_layout()
{
    // Into an empty document the layout runs lazily, in steps from the event loop,
    // and until it is done the editor's scroll range is an estimate that can fall
    // short of the end. Finish the layout now and hand its real size to the editor.
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    Q_EMIT layout->documentSizeChanged(layout->documentSize());
}

void LogView::_scroll_to_bottom()
{
    _finish_layout(); // so that the bottom set below is the real bottom
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

} // namespace hy::ui
