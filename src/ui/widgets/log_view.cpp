#include "ui/widgets/log_view.h"

#include "ui/theme.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFont>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextCharFormat>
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
    cursor.movePosition(QTextCursor::End);
    for (qsizetype i = first; i < lines.size(); ++i)
        cursor.insertText(lines[i] + QLatin1Char('\n'), format_for(lines[i]));
    cursor.endEditBlock();

    // Into an empty document the layout runs lazily, in steps from the event loop,
    // and until it is done the editor's scroll range is an estimate that can fall
    // short of the end. Finish the layout now and hand its real size to the editor,
    // so that the bottom set below is the real bottom.
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    Q_EMIT layout->documentSizeChanged(layout->documentSize());
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

} // namespace hy::ui
