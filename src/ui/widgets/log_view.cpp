#include "ui/widgets/log_view.h"

#include "ui/theme.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFont>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextOption>
#include <QTextCursor>
#include <QTextDocument>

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
        case QChar::DirL:
            return false;
        case QChar::DirR:
        case QChar::DirAL:
            return true;
        default:
            break;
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

} // namespace

LogView::LogView(QWidget* parent)
    : QTextEdit(parent)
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
}

void LogView::append_lines(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    if (lines.size() >= MAX_LINES) {
        set_lines(lines); // nothing shown now would stay
        return;
    }
    QTextDocument* doc = document();
    // The document ends with an empty block after the last line's break; every other
    // block is one line.
    const int excess = doc->blockCount() - 1 + int(lines.size()) - MAX_LINES;

    // Two separate edits: the layout then redoes only the blocks each one touched and
    // moves the rest. Inside one edit block the change would span the whole document
    // and everything would be laid out again.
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
    for (const QString& line : lines)
        insert_line(cursor, line);
    cursor.endEditBlock();

    // As after a rebuild, what the user had selected is gone.
    if (textCursor().hasSelection()) {
        QTextCursor plain = textCursor();
        plain.clearSelection();
        setTextCursor(plain);
    }
    _scroll_to_bottom();
}

void LogView::_scroll_to_bottom()
{
    // Into an empty document the layout runs lazily, in steps from the event loop,
    // and until it is done the editor's scroll range is an estimate that can fall
    // short of the end. Finish the layout now and hand its real size to the editor,
    // so that the bottom set below is the real bottom.
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    Q_EMIT layout->documentSizeChanged(layout->documentSize());
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

} // namespace hy::ui
