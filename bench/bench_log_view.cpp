// Console redraw cost: LogView::set_lines with 2000 typical server lines next to
// QTextEdit::setPlainText of the same text on an identically set-up view.
//
// Both are timed until the document is fully laid out. set_lines finishes the layout
// itself (so that it can scroll to the real bottom); setPlainText returns earlier and
// leaves most of the layout to timers of the event loop, which then spend that time on
// the UI thread all the same, so its time includes forcing that layout to the end.
// Its bare return time is printed as well.
//
// Then one new line on a full console, as a running server's page gets it: our
// LogView::append_lines next to the full rebuild (set_lines of the 2000 newest lines)
// that the page did before, each with the repaint that follows, interleaved (A B, B A),
// both views compared at the end.
//
//   bench_log_view [rounds]      (default 60; runs offscreen unless QT_QPA_PLATFORM is set)

#include "ui/theme.h"
#include "ui/widgets/log_view.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A console window `shift` lines into a run: mostly INFO, some WARN, a few errors
// followed by a stack trace, and plain lines.
QStringList server_lines(int count, int shift)
{
    QStringList out;
    out.reserve(count);
    for (int n = shift; n < shift + count; ++n) {
        const QString time = QStringLiteral("[%1:%2:%3] ")
                                 .arg(12 + n / 3600 % 12, 2, 10, QLatin1Char('0'))
                                 .arg(n / 60 % 60, 2, 10, QLatin1Char('0'))
                                 .arg(n % 60, 2, 10, QLatin1Char('0'));
        const int k = n * 37 % 100;
        if (k < 3)
            out << time + QStringLiteral(
                              "[Server thread/ERROR]: Encountered an unexpected exception while ticking entity %1")
                              .arg(n);
        else if (k < 7)
            out << QStringLiteral("\tat net.minecraft.server.level.ServerLevel.tickNonPassenger(ServerLevel.java:%1)")
                       .arg(700 + k);
        else if (k < 17)
            out << time + QStringLiteral("[Server thread/WARN]: Can't keep up! Is the server overloaded? Running %1ms "
                                         "or %2 ticks behind")
                              .arg(2000 + n % 900)
                              .arg(n % 45);
        else if (k < 20)
            out << QStringLiteral("Loading libraries, please wait... %1").arg(n);
        else
            out << time + QStringLiteral("[Server thread/INFO]: Player%1 joined the game; preparing spawn area: %2%")
                              .arg(n % 20)
                              .arg(n % 100);
    }
    return out;
}

void finish_layout(QTextEdit& view) { view.document()->documentLayout()->documentSize(); }

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 60;

    QWidget host;
    host.setStyleSheet(hy::theme::dark_qss());
    hy::ui::LogView coloured(&host);
    hy::ui::LogView plain(&host); // the same widget set-up, filled with setPlainText
    coloured.setGeometry(0, 0, 1000, 600);
    plain.setGeometry(0, 600, 1000, 600);
    host.resize(1000, 1200);
    host.show();
    app.processEvents();

    // Windows of a running console, each a few lines further on, as the poll sees them.
    std::vector<QStringList> windows;
    std::vector<QString> texts;
    for (int i = 0; i < 8; ++i) {
        windows.push_back(server_lines(2000, i * 3));
        texts.push_back(windows.back().join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }

    std::vector<double> t_set, t_plain, t_plain_return;
    for (int r = 0; r < rounds; ++r) {
        const auto& lines = windows[r % windows.size()];
        const auto& text = texts[r % texts.size()];
        QElapsedTimer timer;

        timer.start();
        coloured.set_lines(lines);
        finish_layout(coloured); // already finished: costs nothing, keeps both sides alike
        t_set.push_back(timer.nsecsElapsed() / 1e6);

        timer.start();
        plain.setPlainText(text);
        plain.verticalScrollBar()->setValue(plain.verticalScrollBar()->maximum());
        const double returned = timer.nsecsElapsed() / 1e6;
        finish_layout(plain);
        t_plain.push_back(timer.nsecsElapsed() / 1e6);
        t_plain_return.push_back(returned);

        if (coloured.toPlainText() != plain.toPlainText()) {
            std::fprintf(stderr, "the two views differ in round %d\n", r);
            return 1;
        }
        app.processEvents(); // paint and let timers run outside the timed parts
    }

    const double ms_set = median(t_set), ms_plain = median(t_plain);
    std::printf("2000 lines, %d rounds, medians:\n", rounds);
    std::printf("  LogView::set_lines                 %7.2f ms\n", ms_set);
    std::printf("  QTextEdit::setPlainText, laid out  %7.2f ms\n", ms_plain);
    std::printf("  QTextEdit::setPlainText, returned  %7.2f ms (layout left to the event loop)\n",
                median(t_plain_return));
    std::printf("  ratio set_lines / setPlainText     %7.2f (target <= 1.5)\n", ms_set / ms_plain);

    // One new line at a time on a full console.
    QStringList all = server_lines(2000 + rounds, 0);
    QStringList window = all.mid(0, 2000);
    coloured.set_lines(window);
    plain.set_lines(window); // here: the rebuilding side
    app.processEvents();
    std::vector<double> t_append, t_rebuild, ratios, p_append, p_rebuild;
    for (int r = 0; r < rounds; ++r) {
        const QString line = all[2000 + r];
        window.removeFirst();
        window.append(line);
        double a = 0, b = 0, pa = 0, pb = 0;
        const auto run_append = [&] {
            QElapsedTimer t;
            t.start();
            coloured.append_lines({line});
            a = t.nsecsElapsed() / 1e6;
            coloured.viewport()->repaint();
            pa = t.nsecsElapsed() / 1e6;
        };
        const auto run_rebuild = [&] {
            QElapsedTimer t;
            t.start();
            plain.set_lines(window);
            b = t.nsecsElapsed() / 1e6;
            plain.viewport()->repaint();
            pb = t.nsecsElapsed() / 1e6;
        };
        if (r % 2 == 0) {
            run_append();
            run_rebuild();
        } else {
            run_rebuild();
            run_append();
        }
        t_append.push_back(a);
        t_rebuild.push_back(b);
        p_append.push_back(pa);
        p_rebuild.push_back(pb);
        ratios.push_back(a / b);
        app.processEvents();
    }
    if (coloured.toPlainText() != plain.toPlainText() || coloured.document()->blockCount() != 2001) {
        std::fprintf(stderr, "appending and rebuilding ended with different consoles\n");
        return 1;
    }
    std::printf("one new line on a full console, %d rounds interleaved, medians:\n", rounds);
    std::printf("  LogView::append_lines              %7.3f ms (target < 2 ms), with the repaint %7.3f ms\n",
                median(t_append), median(p_append));
    std::printf("  rebuild with set_lines (before)    %7.3f ms, with the repaint %7.3f ms\n", median(t_rebuild),
                median(p_rebuild));
    std::printf("  ratio append / rebuild             %7.4f (median of per-round ratios)\n", median(ratios));
    return 0;
}
