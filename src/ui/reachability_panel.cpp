#include "ui/reachability_panel.h"

#include "core/base/i18n.h"
#include "core/base/log.h"
#include "core/net/address.h"
#include "core/net/mapping_record.h"
#include "core/run/launch.h"
#include "core/server/server_manager.h"
#include "ui/theme.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace hy::ui {

namespace {

using reachability::Result;

const char* result_name(Result r)
{
    switch (r) {
    case Result::Passed: return "passed";
    case Result::Failed: return "failed";
    case Result::Unknown: break;
    }
    return "unknown";
}

QString result_mark(Result r)
{
    switch (r) {
    case Result::Passed: return QStringLiteral("✅");
    case Result::Failed: return QStringLiteral("❌");
    case Result::Unknown: break;
    }
    return QStringLiteral("❔");
}

int port_of(const json_io::Json& entry) { return server_manager::port(entry); }

} // namespace

ReachabilityPanel::ReachabilityPanel(json_io::Json& entry, QWidget* parent) : QWidget(parent), m_entry(entry)
{
    setObjectName(QStringLiteral("ReachabilityPanel"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(4);

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    m_lbl_summary = new QLabel(i18n::tr("reachability_panel", "Friends can join? Not checked yet."), this);
    m_lbl_summary->setObjectName(QStringLiteral("ReachSummary"));
    m_lbl_summary->setWordWrap(true);
    m_lbl_summary->setTextFormat(Qt::PlainText);
    m_lbl_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    theme::set_state(m_lbl_summary, "result", QStringLiteral("unknown"));
    m_btn_check = new QPushButton(i18n::tr("reachability_panel", "🔍 Check again"), this);
    m_btn_check->setObjectName(QStringLiteral("ReachCheckAgain"));
    m_btn_details = new QPushButton(i18n::tr("reachability_panel", "All checks"), this);
    m_btn_details->setObjectName(QStringLiteral("ReachAllChecks"));
    m_btn_details->setEnabled(false);
    m_btn_map = new QPushButton(this);
    m_btn_map->setObjectName(QStringLiteral("ReachMapButton"));
    row->addWidget(m_lbl_summary, 1);
    row->addWidget(m_btn_check);
    row->addWidget(m_btn_details);
    row->addWidget(m_btn_map);
    root->addLayout(row);

    m_lbl_mapping = new QLabel(this);
    m_lbl_mapping->setObjectName(QStringLiteral("ReachMapping"));
    m_lbl_mapping->setWordWrap(true);
    m_lbl_mapping->setTextFormat(Qt::PlainText);
    m_lbl_mapping->hide();
    root->addWidget(m_lbl_mapping);

    _show_map_button();
    connect(m_btn_check, &QPushButton::clicked, this, &ReachabilityPanel::run_check);
    connect(m_btn_details, &QPushButton::clicked, this, [this] { open_details()->open(); });
    connect(m_btn_map, &QPushButton::clicked, this, &ReachabilityPanel::_toggle_mapping);

    // The router forgets a mapping when its lease ends: renew at half the lease.
    m_renew = new QTimer(this);
    m_renew->setInterval(mapping_record::LEASE_SECONDS * 1000 / 2);
    connect(m_renew, &QTimer::timeout, this, [this] {
        if (mapping_record::read(m_entry).enabled)
            _request(false, true);
    });
    m_renew->start();
}

ReachabilityPanel::~ReachabilityPanel() = default;

void ReachabilityPanel::_show_map_button()
{
    const bool on = mapping_record::read(m_entry).enabled;
    m_btn_map->setText(on ? i18n::tr("reachability_panel", "Close the port on my router")
                          : i18n::tr("reachability_panel", "Open the port on my router"));
    m_btn_map->setEnabled(!m_map_busy);
}

void ReachabilityPanel::run_check()
{
    if (m_checking)
        return;
    m_checking = true;
    m_lbl_summary->setText(i18n::tr("reachability_panel", "Checking whether friends can join…"));
    theme::set_state(m_lbl_summary, "result", QStringLiteral("unknown"));
    m_btn_check->setEnabled(false);

    reachability::Target target;
    target.folder = server_manager::path(m_entry);
    target.port = port_of(m_entry);
    target.forwarded_for = mapping_record::forwarded_for(m_entry);
    target.mapped_here = mapping_record::read(m_entry).enabled;
    target.public_given = m_public_given;
    target.public_address = m_public;
    ui_post::run_then(
        m_inbox.mailbox(), [target] { return reachability::gather(target); },
        [this](const reachability::Facts& facts) { _show_check(facts); });
}

void ReachabilityPanel::set_public_address(const std::optional<QString>& address)
{
    m_public_given = true;
    m_public = address;
    run_check();
}

void ReachabilityPanel::_show_check(const reachability::Facts& facts)
{
    m_checking = false;
    m_btn_check->setEnabled(true);
    m_checks = reachability::evaluate(facts);
    const auto summary = reachability::summarize(facts, m_checks);
    m_lbl_summary->setText(summary.text);
    theme::set_state(m_lbl_summary, "result", QString::fromLatin1(result_name(summary.result)));
    m_btn_details->setEnabled(true);
    Q_EMIT checked();
}

void ReachabilityPanel::server_started()
{
    run_check();
    if (mapping_record::read(m_entry).enabled)
        _request(false, true);
}

void ReachabilityPanel::record_manual_forward(const QString& lan_addr)
{
    mapping_record::set_manual_forward(m_entry, lan_addr);
    try {
        mapping_record::save(m_entry);
    } catch (...) {
        log::dropped(log::ui(), "saving the manual forward in the catalogue");
        // The catalogue could not be written: the owner's copy still holds it.
    }
}

void ReachabilityPanel::_toggle_mapping() { _request(mapping_record::read(m_entry).enabled, false); }

void ReachabilityPanel::_request(bool removing, bool renewing)
{
    if (m_map_busy)
        return;
    m_map_busy = true;
    _show_map_button();
    if (!renewing) {
        m_lbl_mapping->setText(removing ? i18n::tr("reachability_panel", "Asking the router to close the port…")
                                        : i18n::tr("reachability_panel", "Asking the router to open the port…"));
        theme::set_state(m_lbl_mapping, "result", QStringLiteral("unknown"));
        m_lbl_mapping->show();
    }
    const int port = port_of(m_entry);
    const QString folder = server_manager::path(m_entry);
    const QString previous = mapping_record::read(m_entry).lan_addr;
    const QString description = mapping_record::description(m_entry);
    ui_post::run_then(
        m_inbox.mailbox(),
        [removing, renewing, port, folder, previous, description] {
            MapAttempt a;
            a.removing = removing;
            a.renewing = renewing;
            if (renewing) {
                // Only while the server runs; a stopped server's lease may run out.
                const auto proc = launch::find_server_proc(folder);
                if (!proc || !proc->is_running()) {
                    a.skipped = true;
                    return a;
                }
            }
            a.lan = address::_local_ip();
            a.gateway = port_mapping::discover();
            if (a.gateway) {
                if (removing) {
                    QStringList own{a.lan};
                    if (!previous.isEmpty() && previous != a.lan)
                        own.append(previous);
                    a.removed = port_mapping::unmap_port(*a.gateway, port, own);
                } else {
                    a.result = port_mapping::map_port(*a.gateway, port, a.lan, description,
                                                      mapping_record::LEASE_SECONDS, previous);
                }
            }
            return a;
        },
        [this](const MapAttempt& a) { _map_done(a); });
}

void ReachabilityPanel::_map_done(const MapAttempt& a)
{
    m_map_busy = false;
    if (a.skipped) {
        _show_map_button();
        return;
    }
    const QString port = QString::number(port_of(m_entry));
    bool changed = false;
    QString text;
    const char* result = "failed";
    if (!a.gateway) {
        text = i18n::tr("reachability_panel", "No router answered by UPnP or NAT-PMP: forward port %1 by hand in your "
                                              "router's settings.")
                   .arg(port);
    } else if (a.removing) {
        if (a.removed) {
            mapping_record::set_mapping(m_entry, false, QString());
            changed = true;
            text = i18n::tr("reachability_panel", "The router no longer forwards port %1 to this computer.").arg(port);
            result = "unknown";
        } else {
            text = i18n::tr("reachability_panel", "The router did not remove the forward of port %1.").arg(port);
        }
    } else {
        switch (a.result.outcome) {
        case port_mapping::Outcome::Mapped:
            mapping_record::set_mapping(m_entry, true, a.lan);
            changed = true;
            text = i18n::tr("reachability_panel",
                            "The router forwards port %1 to this computer (%2). The mapping is renewed "
                            "while the server runs.")
                       .arg(port, a.lan);
            result = "passed";
            break;
        case port_mapping::Outcome::Refused:
            text = a.result.detail.isEmpty()
                       ? i18n::tr("reachability_panel", "The router refused to open port %1.").arg(port)
                       : i18n::tr("reachability_panel", "The router refused to open port %1 (%2).")
                             .arg(port, a.result.detail);
            break;
        case port_mapping::Outcome::HeldByOther:
            text = a.result.holder.isEmpty()
                       ? i18n::tr("reachability_panel",
                                  "Port %1 is already forwarded to another computer; that forward was "
                                  "left as it is.")
                             .arg(port)
                       : i18n::tr("reachability_panel",
                                  "Port %1 is already forwarded to another computer (%2); that forward "
                                  "was left as it is.")
                             .arg(port, a.result.holder);
            break;
        }
    }
    if (changed) {
        try {
            mapping_record::save(m_entry);
        } catch (...) {
            log::dropped(log::ui(), "saving the router mapping in the catalogue");
            // The owner's copy holds it; its next save writes it.
        }
    }
    // A quiet renewal that worked shows nothing new.
    if (!(a.renewing && a.result.outcome == port_mapping::Outcome::Mapped && a.gateway)) {
        m_lbl_mapping->setText(text);
        theme::set_state(m_lbl_mapping, "result", QString::fromLatin1(result));
        m_lbl_mapping->show();
    }
    _show_map_button();
    Q_EMIT mapping_changed();
    if (!a.renewing && a.gateway)
        run_check();
}

QDialog* ReachabilityPanel::open_details()
{
    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("ReachDetails"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(i18n::tr("reachability_panel", "Can my friends join?"));
    dialog->setMinimumWidth(640);
    auto* v = new QVBoxLayout(dialog);
    v->setSpacing(10);
    for (const auto& c : m_checks) {
        auto* line = new QLabel(result_mark(c.result) + QStringLiteral("  ") + c.sentence, dialog);
        line->setObjectName(QStringLiteral("ReachCheck"));
        line->setWordWrap(true);
        line->setTextFormat(Qt::PlainText);
        theme::set_state(line, "result", QString::fromLatin1(result_name(c.result)));
        v->addWidget(line);
        if (!c.action.isEmpty()) {
            auto* action = new QLabel(QStringLiteral("      ") + c.action, dialog);
            action->setObjectName(QStringLiteral("ReachAction"));
            action->setWordWrap(true);
            action->setTextFormat(Qt::PlainText);
            v->addWidget(action);
        }
        if (!c.command.isEmpty()) {
            auto* row = new QHBoxLayout;
            row->addSpacing(24);
            auto* command = new QLineEdit(c.command, dialog);
            command->setObjectName(QStringLiteral("ReachCommand"));
            command->setReadOnly(true);
            auto* copy = new QPushButton(i18n::tr("reachability_panel", "📋 Copy"), dialog);
            connect(copy, &QPushButton::clicked, dialog,
                    [text = c.command] { QGuiApplication::clipboard()->setText(text); });
            row->addWidget(command, 1);
            row->addWidget(copy);
            v->addLayout(row);
        }
    }
    auto* close = new QPushButton(i18n::tr("reachability_panel", "Close"), dialog);
    connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close);
    v->addLayout(bottom);
    return dialog;
}

} // namespace hy::ui
