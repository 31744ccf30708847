// The server page's console tools and graphs: the command line under the console with
// its history, Ctrl+F find, and the last hour of CPU, memory and players.

#include "core/base/i18n.h"
#include "core/run/command_history.h"
#include "core/run/console_command.h"
#include "core/server/server_folder.h"
#include "ui/server_detail.h"
#include "ui/theme.h"
#include "ui/widgets/console_input.h"
#include "ui/widgets/find_bar.h"
#include "ui/widgets/log_view.h"
#include "ui/widgets/stat_graph.h"

#include <QDateTime>
#include <QLabel>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace hy::ui {

using stat_history::Series;

void ServerDetail::_build_console_tools(QVBoxLayout* layout, QWidget* console)
{
    m_find_bar = new FindBar(m_log_view, console);
    layout->addWidget(m_find_bar);
    connect(m_log_view, &LogView::content_changed, m_find_bar, &FindBar::refresh);
    auto* find = new QShortcut(QKeySequence::Find, console);
    find->setContext(Qt::WidgetWithChildrenShortcut);
    connect(find, &QShortcut::activated, m_find_bar, &FindBar::open);

    m_console_input = new ConsoleInput(command_history::history_path(_path()), console);
    layout->addWidget(m_console_input);
    connect(m_console_input, &ConsoleInput::command_entered, this, &ServerDetail::_send_command);
}

void ServerDetail::_send_command(const QString& command)
{
    console_command::Target target;
    target.server_dir = _path();
    target.rcon_port = server_manager::rcon_port(m_entry);
    target.command = command;
    m_log_view->append_command(command);
    m_tasks.run(
        [target]() mutable {
            target.password = server_folder::read_rcon_password(target.server_dir);
            return console_command::send(target);
        },
        [this](const console_command::Outcome& outcome) { m_log_view->append_reply(outcome.ok, outcome.text); });
}

void ServerDetail::_build_graphs_tab()
{
    m_tab_graphs = new QWidget(m_tabs);
    m_tab_graphs->setObjectName(QStringLiteral("GraphsTab"));
    auto* layout = new QVBoxLayout(m_tab_graphs);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(_section(i18n::tr("server_detail_console", "Last hour")));

    const auto percent = [](double v) { return QString::number(v, 'f', 1) + QStringLiteral(" %"); };
    const auto memory = [](double mb) {
        return mb >= 1024 ? QString::number(mb / 1024, 'f', 2) + QStringLiteral(" GB")
                          : QString::number(mb, 'f', 0) + QStringLiteral(" MB");
    };
    const auto count = [](double n) { return QString::number(n, 'f', 0); };
    m_graphs = {
        new StatGraph(&m_stats, Series::Cpu, i18n::tr("server_detail_console", "CPU"), percent, theme::paint::ACCENT, 5,
                      m_tab_graphs),
        new StatGraph(&m_stats, Series::Ram, i18n::tr("server_detail_console", "RAM"), memory, theme::paint::GRAPH_RAM,
                      256, m_tab_graphs),
        new StatGraph(&m_stats, Series::Players, i18n::tr("server_detail_console", "PLAYERS"), count,
                      theme::paint::GRAPH_PLAYERS, 5, m_tab_graphs),
    };
    m_graphs.at(0)->setObjectName(QStringLiteral("CpuGraph"));
    m_graphs.at(1)->setObjectName(QStringLiteral("RamGraph"));
    m_graphs.at(2)->setObjectName(QStringLiteral("PlayersGraph"));
    m_graphs.at(1)->set_scale_unit(1024);
    for (StatGraph* g : m_graphs)
        layout->addWidget(g, 1);
    m_tabs->addTab(m_tab_graphs, i18n::tr("server_detail_console", "📈  Graphs"));
}

void ServerDetail::_record_stats(const StatusSnapshot& s)
{
    const bool running = s.proc.value_or(false);
    stat_history::Sample sample;
    sample.t_ms = QDateTime::currentMSecsSinceEpoch();
    if (running) {
        sample.cpu = s.cpu;
        sample.ram_mb = s.ram_mb;
    }
    if (s.online)
        sample.players = double(*s.online);
    m_stats.add(sample);
    for (StatGraph* g : m_graphs) {
        if (g->isVisible())
            g->update();
    }
}

} // namespace hy::ui
