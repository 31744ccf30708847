#include "ui/theme.h"

#include <QFile>
#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace hy::theme {

namespace {

QString resource_text(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

const QString& dark_qss()
{
    static const QString sheet = resource_text(QStringLiteral(":/theme/dark.qss"));
    return sheet;
}

const QString& step_indicator_qss()
{
    static const QString sheet = resource_text(QStringLiteral(":/theme/step_indicator.qss"));
    return sheet;
}

void set_state(QWidget* widget, const char* property, const QString& value, bool with_children)
{
    if (widget->property(property).toString() == value)
        return;
    widget->setProperty(property, value);
    // The style sheet's rules are matched when a widget is polished: a new value shows
    // only after a fresh polish.
    QList<QWidget*> restyled{widget};
    if (with_children)
        restyled += widget->findChildren<QWidget*>();
    for (QWidget* w : restyled) {
        w->style()->unpolish(w);
        w->style()->polish(w);
    }
    widget->update();
}

namespace paint {
const QColor ACCENT(0x00, 0xd4, 0xaa);           // #00d4aa
const QColor CONSOLE_REPLY(0xdc, 0xe0, 0xe8);    // #dce0e8
const QColor CONSOLE_FAILURE(0xff, 0x9f, 0x43);  // #ff9f43
const QColor FIND_MATCH(0x5c, 0x4a, 0x12);       // #5c4a12
const QColor FIND_CURRENT(0xc0, 0x8a, 0x10);     // #c08a10
const QColor GRAPH_BACKGROUND(0x0d, 0x12, 0x19); // #0d1219
const QColor GRAPH_GRID(0x1e, 0x2a, 0x3d);       // #1e2a3d
const QColor GRAPH_TEXT(0x7a, 0x85, 0x99);       // #7a8599
const QColor GRAPH_VALUE(0xff, 0xff, 0xff);      // #ffffff
const QColor GRAPH_RAM(0x6c, 0x9c, 0xff);        // #6c9cff
const QColor GRAPH_PLAYERS(0xff, 0x9f, 0x43);    // #ff9f43
} // namespace paint

} // namespace hy::theme
