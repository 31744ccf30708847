#pragma once

#include "core/run/stat_history.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace hy::ui {

// One figure of a server over the last hour, drawn from its StatHistory: a line with a
// faint fill, gaps where the figure was missing, the current value and the hour's peak
// in the title row. Hovering shows the time and value of the nearest sample. Painted
// with QPainter only when on screen; the page calls update() after each sample.
// UI thread only.
class StatGraph : public QWidget {
    Q_OBJECT
public:
    using Format = std::function<QString(double)>;

    // `history` must outlive the graph. `floor`: the smallest top of the scale (so that
    // an idle server does not fill the graph with noise).
    StatGraph(const stat_history::StatHistory* history, stat_history::Series series, const QString& title,
              Format format, const QColor& colour, double floor, QWidget* parent = nullptr);

    // The scale's top is a round number of this unit (1024 for memory in MB, so that
    // the top reads as whole gigabytes).
    void set_scale_unit(double unit) { m_unit = unit; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The title row as shown: "CPU  12.3 %   peak 40.0 %".
    QString caption() const;
    // The hover text for a point in the widget; empty when no sample is near.
    QString hover_text(const QPoint& at) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QRectF _plot_area() const;
    qint64 _end_ms() const;
    std::optional<int> _sample_at(const QPoint& at) const;

    const stat_history::StatHistory* m_history;
    stat_history::Series m_series;
    QString m_title;
    Format m_format;
    QColor m_colour;
    double m_floor;
    double m_unit = 1;
    std::optional<QPoint> m_hover;
};

} // namespace hy::ui
