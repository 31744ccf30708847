#include "ui/widgets/stat_graph.h"

#include "core/base/i18n.h"
#include "ui/theme.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <climits>
#include <cmath>

namespace hy::ui {

using stat_history::StatHistory;

namespace {

constexpr int TITLE_HEIGHT = 22;
constexpr int MARGIN = 8;

QString dash() { return QStringLiteral("—"); }

// A round top for the scale above `peak`: 1, 2 or 5 times a power of ten.
double nice_top(double peak)
{
    if (peak <= 0)
        return 1;
    const double magnitude = std::pow(10.0, std::floor(std::log10(peak)));
    for (const double step : {1.0, 2.0, 5.0, 10.0}) {
        if (step * magnitude >= peak)
            return step * magnitude;
    }
    return 10 * magnitude;
}

} // namespace

StatGraph::StatGraph(const StatHistory* history, stat_history::Series series, const QString& title, Format format,
                     const QColor& colour, double floor, QWidget* parent)
    : QWidget(parent),
      m_history(history),
      m_series(series),
      m_title(title),
      m_format(std::move(format)),
      m_colour(colour),
      m_floor(floor)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize StatGraph::sizeHint() const { return {480, 140}; }
QSize StatGraph::minimumSizeHint() const { return {200, 90}; }

QString StatGraph::caption() const
{
    const auto now = m_history->current(m_series);
    const auto peak = m_history->peak(m_series);
    return i18n::tr("stat_graph", "%1   %2   peak %3")
        .arg(m_title, now ? m_format(*now) : dash(), peak ? m_format(*peak) : dash());
}

QRectF StatGraph::_plot_area() const
{
    return QRectF(MARGIN, TITLE_HEIGHT + 4, width() - 2 * MARGIN, height() - TITLE_HEIGHT - 4 - MARGIN - 12);
}

qint64 StatGraph::_end_ms() const
{
    // The right edge is the newest sample: the graph does not creep while the page rests.
    return m_history->empty() ? 0 : m_history->at(m_history->size() - 1).t_ms;
}

std::optional<int> StatGraph::_sample_at(const QPoint& at) const
{
    const QRectF area = _plot_area();
    if (m_history->empty() || !area.contains(at))
        return std::nullopt;
    const qint64 t = _end_ms() - qint64((area.right() - at.x()) / area.width() * StatHistory::WINDOW_MS);
    return m_history->nearest(m_series, t);
}

QString StatGraph::hover_text(const QPoint& at) const
{
    const auto i = _sample_at(at);
    if (!i)
        return {};
    const auto& s = m_history->at(*i);
    return QStringLiteral("%1  %2").arg(QDateTime::fromMSecsSinceEpoch(s.t_ms).toString(QStringLiteral("HH:mm:ss")),
                                        m_format(*stat_history::value_of(s, m_series)));
}

void StatGraph::paintEvent(QPaintEvent*)
{
    using namespace theme::paint;
    QPainter p(this);
    p.fillRect(rect(), GRAPH_BACKGROUND);
    p.setRenderHint(QPainter::Antialiasing, true);

    QFont title_font = font();
    title_font.setPixelSize(12);
    title_font.setBold(true);
    p.setFont(title_font);
    p.setPen(GRAPH_VALUE);
    p.drawText(QRectF(MARGIN, 2, width() - 2 * MARGIN, TITLE_HEIGHT), Qt::AlignLeft | Qt::AlignVCenter, caption());

    const QRectF area = _plot_area();
    const double top = nice_top(std::max(m_floor, m_history->peak(m_series).value_or(0)) / m_unit) * m_unit;
    QFont small = font();
    small.setPixelSize(10);
    p.setFont(small);
    p.setPen(QPen(GRAPH_GRID, 1));
    for (int i = 0; i <= 2; ++i) {
        const double y = area.bottom() - area.height() * i / 2.0;
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    p.setPen(GRAPH_TEXT);
    p.drawText(QRectF(area.left(), area.top(), area.width() - 2, 12), Qt::AlignRight | Qt::AlignTop, m_format(top));
    p.drawText(QRectF(area.left(), area.bottom() + 1, area.width(), 12), Qt::AlignLeft | Qt::AlignTop,
               i18n::tr("stat_graph", "60 min ago"));
    p.drawText(QRectF(area.left(), area.bottom() + 1, area.width(), 12), Qt::AlignRight | Qt::AlignTop,
               i18n::tr("stat_graph", "now"));

    if (m_history->empty())
        return;
    const qint64 end = _end_ms();
    const auto x_of = [&](qint64 t) { return area.right() - double(end - t) / StatHistory::WINDOW_MS * area.width(); };
    const auto y_of = [&](double v) { return area.bottom() - std::clamp(v / top, 0.0, 1.0) * area.height(); };

    QColor fill = m_colour;
    fill.setAlpha(48);
    QPolygonF points;
    for (const auto& run : m_history->runs(m_series)) {
        // One point per pixel column, the column's largest value, so that an hour of
        // polls costs what the width costs and a short peak still shows.
        points.clear();
        int column = INT_MIN;
        for (int i = run.first; i <= run.last; ++i) {
            const auto& s = m_history->at(i);
            const double x = x_of(s.t_ms);
            const double y = y_of(*stat_history::value_of(s, m_series));
            if (int(x) == column && !points.isEmpty()) {
                points.back().setY(std::min(points.back().y(), y));
                continue;
            }
            column = int(x);
            points.append(QPointF(x, y));
        }
        if (points.size() == 1) {
            // A lone sample between gaps: a dot, or it would not show at all.
            p.setPen(Qt::NoPen);
            p.setBrush(m_colour);
            p.drawEllipse(points.front(), 1.8, 1.8);
            continue;
        }
        QPolygonF under = points;
        under.append(QPointF(points.back().x(), area.bottom()));
        under.append(QPointF(points.front().x(), area.bottom()));
        p.setRenderHint(QPainter::Antialiasing, false); // a faint fill gains nothing from it
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPolygon(under);
        p.setRenderHint(QPainter::Antialiasing, true);
        // A one-pixel pen takes the painter's fast path; a wider one goes through the
        // stroker, which costs several times as much for an hour of points.
        QPen pen(m_colour, 1);
        pen.setCosmetic(true);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(points);
    }

    if (m_hover) {
        if (const auto i = _sample_at(*m_hover)) {
            const auto& s = m_history->at(*i);
            const QPointF pt(x_of(s.t_ms), y_of(*stat_history::value_of(s, m_series)));
            p.setPen(QPen(GRAPH_TEXT, 1, Qt::DashLine));
            p.drawLine(QPointF(pt.x(), area.top()), QPointF(pt.x(), area.bottom()));
            p.setPen(Qt::NoPen);
            p.setBrush(m_colour);
            p.drawEllipse(pt, 3.5, 3.5);
            const QString label = hover_text(*m_hover);
            p.setFont(title_font);
            const QRectF box = p.fontMetrics().boundingRect(label).adjusted(-6, -3, 6, 3);
            QRectF placed = box.translated(pt.x() + 8 - box.left(), area.top() + 2 - box.top());
            if (placed.right() > area.right())
                placed.moveRight(pt.x() - 8);
            p.setBrush(GRAPH_GRID);
            p.drawRoundedRect(placed, 4, 4);
            p.setPen(GRAPH_VALUE);
            p.drawText(placed, Qt::AlignCenter, label);
        }
    }
}

void StatGraph::mouseMoveEvent(QMouseEvent* event)
{
    m_hover = event->position().toPoint();
    update();
}

void StatGraph::leaveEvent(QEvent*)
{
    m_hover.reset();
    update();
}

} // namespace hy::ui
