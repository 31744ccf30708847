// The server page's health: the panel that says a server crashed or stopped answering,
// why, and what the restart after a crash does about it; the badge's word for it; and
// the two switches of the configuration tab. The decisions are the health monitor's;
// this only shows them.

#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/health/health_display.h"
#include "core/health/health_monitor.h"
#include "core/server/health_settings.h"
#include "core/server/pack_restart.h"
#include "ui/message_box.h"
#include "ui/server_detail.h"
#include "ui/theme.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace hy::ui {

namespace {

using health_monitor::HEALTH;
using health_monitor::State;

// A dynamic property that the theme's rules key on, also for the widget's labels.
void set_health_property(QWidget* w, const char* value)
{
    theme::set_state(w, "health", QString::fromLatin1(value), true);
}

QString clock(qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("HH:mm:ss")); }

QLabel* panel_label(const char* name, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText); // log lines are never markup
    return l;
}

} // namespace

void ServerDetail::_build_health_panel(QVBoxLayout* root)
{
    m_health_panel = new QFrame(this);
    m_health_panel->setObjectName(QStringLiteral("HealthPanel"));
    auto* layout = new QVBoxLayout(m_health_panel);
    layout->setContentsMargins(14, 10, 14, 10);
    layout->setSpacing(4);
    m_lbl_health_title = panel_label("HealthTitle", m_health_panel);
    m_lbl_health_sentence = panel_label("HealthSentence", m_health_panel);
    m_lbl_health_action = panel_label("HealthAction", m_health_panel);
    m_lbl_health_details = panel_label("HealthDetails", m_health_panel);
    m_lbl_health_details->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_lbl_health_restart = panel_label("HealthRestart", m_health_panel);
    m_btn_health_offer = new QPushButton(m_health_panel);
    m_btn_health_offer->setObjectName(QStringLiteral("HealthOffer"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_lbl_health_restart, 1);
    bottom->addWidget(m_btn_health_offer);
    for (QLabel* l : {m_lbl_health_title, m_lbl_health_sentence, m_lbl_health_action, m_lbl_health_details})
        layout->addWidget(l);
    layout->addLayout(bottom);
    m_health_panel->hide();
    root->addWidget(m_health_panel);

    connect(m_btn_health_offer, &QPushButton::clicked, this, [this] {
        const bool memory = m_btn_health_offer->property("offer").toString() == QLatin1String("memory");
        m_tabs->setCurrentIndex(memory ? 1 : 2);
        if (memory && m_spin_ram)
            m_spin_ram->setFocus();
    });
    connect(&HEALTH(), &health_monitor::HealthMonitor::changed, this, [this](const QString& id) {
        if (id == m_server_id)
            _show_health();
    });
    connect(&HEALTH(), &health_monitor::HealthMonitor::entry_changed, this, [this](const QString& id) {
        if (id != m_server_id)
            return;
        if (auto fresh = server_manager::get_server(m_server_id))
            m_entry = std::move(*fresh);
    });
    _show_health(); // a page opened after the crash shows it at once
}

void ServerDetail::_show_health()
{
    const auto h = HEALTH().health(m_server_id);
    const bool shown = h.state != State::Fine || (h.restarted && h.why);
    m_health_panel->setVisible(shown);
    if (!shown)
        return;

    QString title;
    const char* look = "crashed";
    if (h.state == State::Crashed) {
        const QString at = clock(h.at_ms);
        if (!h.exit_code)
            title = h.failed_start ? i18n::tr("server_detail_health", "Did not start (%1)").arg(at)
                                   : i18n::tr("server_detail_health", "Crashed at %1").arg(at);
        else
            title = (h.failed_start ? i18n::tr("server_detail_health", "Did not start (%1) (exit code %2)")
                                    : i18n::tr("server_detail_health", "Crashed at %1 (exit code %2)"))
                        .arg(at, QString::number(*h.exit_code));
    } else if (h.state == State::NotResponding) {
        title = i18n::tr("server_detail_health", "Not responding since %1").arg(clock(h.at_ms));
        look = "hung";
    } else {
        const bool hung = h.why && h.why->cause == crash_explain::Cause::NotResponding;
        title = (hung ? i18n::tr("server_detail_health", "Restarted: it stopped responding at %1")
                      : i18n::tr("server_detail_health", "Restarted after a crash at %1"))
                    .arg(clock(h.at_ms));
        look = "restarted";
    }
    m_lbl_health_title->setText(title);
    m_lbl_health_sentence->setText(h.why ? h.why->sentence
                                         : i18n::tr("server_detail_health", "Reading its last output…"));
    m_lbl_health_action->setText(h.why ? h.why->action : QString());
    m_lbl_health_action->setVisible(h.why && !h.why->action.isEmpty());
    m_lbl_health_details->setText(h.why ? h.why->details.join(QLatin1Char('\n')) : QString());
    m_lbl_health_details->setVisible(h.why && !h.why->details.isEmpty());
    const QString restart = health_monitor::HealthMonitor::restart_text(h, QDateTime::currentMSecsSinceEpoch());
    m_lbl_health_restart->setText(restart);
    m_lbl_health_restart->setVisible(!restart.isEmpty());

    const auto offer = h.why ? h.why->offer : crash_explain::Offer::None;
    m_btn_health_offer->setVisible(offer != crash_explain::Offer::None);
    m_btn_health_offer->setProperty("offer", offer == crash_explain::Offer::MemorySetting ? QStringLiteral("memory")
                                                                                          : QStringLiteral("world"));
    m_btn_health_offer->setText(offer == crash_explain::Offer::MemorySetting
                                    ? i18n::tr("server_detail_health", "Memory setting")
                                    : i18n::tr("server_detail_health", "World backups"));
    set_health_property(m_health_panel, look);
}

void ServerDetail::_show_state_badge(bool running)
{
    const health_display::Shown shown = health_display::shown(HEALTH().health(m_server_id), running, m_power.stopping);
    m_lbl_state_badge->setText(shown.text(QStringLiteral("  ")));
    theme::set_state(m_lbl_state_badge, "state", shown.state);
    theme::set_state(m_lbl_state_badge, "health", shown.health, true);
    _show_health(); // also the restart's countdown
}

// ---- The configuration tab's switches ---------------------------------------------

void ServerDetail::_build_health_switches(QVBoxLayout* layout)
{
    layout->addSpacing(8);
    layout->addWidget(_section(i18n::tr("server_detail_health", "Health")));
    m_chk_restart = new QCheckBox(i18n::tr("server_detail_health", "  Restart after a crash"), m_tab_config);
    m_chk_restart->setObjectName(QStringLiteral("RestartOnCrash"));
    m_chk_restart->setChecked(health_settings::restart_on_crash(m_entry));
    layout->addWidget(m_chk_restart);
    m_chk_start_with_app =
        new QCheckBox(i18n::tr("server_detail_health", "  Start with the application"), m_tab_config);
    m_chk_start_with_app->setObjectName(QStringLiteral("StartWithApp"));
    m_chk_start_with_app->setChecked(health_settings::start_with_app(m_entry));
    layout->addWidget(m_chk_start_with_app);
}

void ServerDetail::_connect_health_switches()
{
    connect(m_chk_restart, &QCheckBox::toggled, this, [this](bool on) {
        try {
            health_settings::set_restart_on_crash(m_entry, on);
            // A pack's own restart loop follows at once, not only at the next start.
            const QString kind = server_manager::kind(m_entry);
            if (kind == QLatin1String("modpack") || kind == QLatin1String("bmc5"))
                pack_restart::apply_to_folder(_path(), m_entry);
            server_manager::update_server(m_entry);
        } catch (const std::exception& e) {
            message_box::critical(this, i18n::tr("server_detail_health", "Error"), error_text(e));
        }
    });
    connect(m_chk_start_with_app, &QCheckBox::toggled, this, [this](bool on) {
        try {
            health_settings::set_start_with_app(m_entry, on);
            server_manager::update_server(m_entry);
        } catch (const std::exception& e) {
            message_box::critical(this, i18n::tr("server_detail_health", "Error"), error_text(e));
        }
    });
}

} // namespace hy::ui
