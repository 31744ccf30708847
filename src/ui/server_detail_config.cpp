// The configuration tab of the server page: cracked mode and the whitelist switch in
// server.properties, the memory limit in the catalogue, whitelist entries and operator
// rights over RCON (whitelist entries falling back to whitelist.json).

#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/server/memory_limit.h"
#include "core/server/server_config.h"
#include "ui/message_box.h"
#include "ui/server_detail.h"
#include "ui/slot_guard.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace hy::ui {

namespace {

QLabel* hint(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("Hint"));
    return label;
}

QLineEdit* name_field(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setPlaceholderText(i18n::tr("server_detail_config", "Player nickname"));
    field->setMinimumHeight(32);
    return field;
}

// Shows what a configuration operation ended in.
void show_outcome(QWidget* parent, const server_config::Outcome& o)
{
    using Box = server_config::Outcome::Box;
    switch (o.box) {
    case Box::None: break;
    case Box::Information: message_box::information(parent, o.title, o.text); break;
    case Box::Warning: message_box::warning(parent, o.title, o.text); break;
    case Box::Critical: message_box::critical(parent, o.title, o.text); break;
    }
}

} // namespace

void ServerDetail::_build_config_tab()
{
    auto* layout = qobject_cast<QVBoxLayout*>(m_tab_config->layout());
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);

    layout->addWidget(_section(i18n::tr("server_detail_config", "General")));
    m_chk_cracked =
        new QCheckBox(i18n::tr("server_detail_config", "  Allow non-premium (online-mode=false)"), m_tab_config);
    m_chk_cracked->setObjectName(QStringLiteral("CrackedMode"));
    m_chk_cracked->setChecked(server_manager::allow_non_premium(m_entry));
    layout->addWidget(m_chk_cracked);

    auto* ram_row = new QHBoxLayout;
    ram_row->setSpacing(8);
    ram_row->addWidget(new QLabel(i18n::tr("server_detail_config", "RAM (GB):"), m_tab_config));
    m_spin_ram = new QLineEdit(memory_limit::field_text(m_entry), m_tab_config);
    m_spin_ram->setObjectName(QStringLiteral("RamField"));
    m_spin_ram->setPlaceholderText(QStringLiteral("8"));
    m_spin_ram->setMaximumWidth(80);
    m_spin_ram->setMinimumHeight(32);
    ram_row->addWidget(m_spin_ram);
    m_btn_ram_apply = new QPushButton(i18n::tr("server_detail_config", "💾  Save"), m_tab_config);
    m_btn_ram_apply->setObjectName(QStringLiteral("SaveRam"));
    m_btn_ram_apply->setMaximumWidth(120);
    ram_row->addWidget(m_btn_ram_apply);
    ram_row->addStretch(1);
    layout->addLayout(ram_row);
    layout->addWidget(
        hint(i18n::tr("server_detail_config", "Range: 2-24 GB. Applies on next server restart."), m_tab_config));
    layout->addSpacing(8);

    layout->addWidget(_section(i18n::tr("server_detail_config", "Whitelist")));
    m_chk_whitelist = new QCheckBox(i18n::tr("server_detail_config", "  Enable whitelist"), m_tab_config);
    m_chk_whitelist->setObjectName(QStringLiteral("WhitelistSwitch"));
    m_chk_whitelist->setChecked(server_config::whitelist_enabled(_path()));
    layout->addWidget(m_chk_whitelist);
    auto* wl_row = new QHBoxLayout;
    wl_row->setSpacing(8);
    m_in_wl = name_field(m_tab_config);
    m_in_wl->setObjectName(QStringLiteral("WhitelistName"));
    wl_row->addWidget(m_in_wl);
    m_btn_wl_add = new QPushButton(i18n::tr("server_detail_config", "＋ Add"), m_tab_config);
    m_btn_wl_add->setObjectName(QStringLiteral("WhitelistAdd"));
    wl_row->addWidget(m_btn_wl_add);
    m_btn_wl_remove = new QPushButton(i18n::tr("server_detail_config", "− Remove"), m_tab_config);
    m_btn_wl_remove->setObjectName(QStringLiteral("WhitelistRemove"));
    wl_row->addWidget(m_btn_wl_remove);
    layout->addLayout(wl_row);
    layout->addSpacing(8);

    layout->addWidget(_section(i18n::tr("server_detail_config", "Operators (OP)")));
    auto* op_row = new QHBoxLayout;
    op_row->setSpacing(8);
    m_in_op = name_field(m_tab_config);
    m_in_op->setObjectName(QStringLiteral("OpName"));
    op_row->addWidget(m_in_op);
    m_btn_op = new QPushButton(i18n::tr("server_detail_config", "⭐  Grant OP"), m_tab_config);
    m_btn_op->setObjectName(QStringLiteral("GrantOp"));
    op_row->addWidget(m_btn_op);
    layout->addLayout(op_row);
    auto* op_hint = hint(
        i18n::tr("server_detail_config", "OP = operator. Allows using administration commands in-game."), m_tab_config);
    op_hint->setWordWrap(true);
    layout->addWidget(op_hint);
    // Shown while a whitelist or operator change waits for the server's answer.
    m_lbl_config_progress = hint(i18n::tr("server_detail_config", "⏳ Waiting for the server's answer…"), m_tab_config);
    m_lbl_config_progress->setObjectName(QStringLiteral("ConfigProgress"));
    m_lbl_config_progress->hide();
    layout->addWidget(m_lbl_config_progress);
    _build_health_switches(layout);
    layout->addStretch(1);
}

void ServerDetail::_connect_config_tab()
{
    // Enter in the text fields is deliberately left unconnected: only the buttons act.
    connect(m_chk_cracked, &QCheckBox::toggled, this, &ServerDetail::toggle_cracked);
    _connect_health_switches();
    connect(m_btn_ram_apply, &QPushButton::clicked, this, &ServerDetail::save_ram);
    connect(m_chk_whitelist, &QCheckBox::toggled, this, &ServerDetail::toggle_whitelist);
    connect(m_btn_wl_add, &QPushButton::clicked, this, [this] { whitelist_edit(true); });
    connect(m_btn_wl_remove, &QPushButton::clicked, this, [this] { whitelist_edit(false); });
    connect(m_btn_op, &QPushButton::clicked, this, &ServerDetail::op_user);
}

// ---- Slots --------------------------------------------------------------------------

void ServerDetail::toggle_cracked(bool on)
{
    guarded([&] {
        if (_refuse_missing_entry()) {
            const QSignalBlocker quiet(m_chk_cracked);
            m_chk_cracked->setChecked(!on);
            return;
        }
        bool stored = false;
        const auto outcome = server_config::set_cracked(m_entry, on, stored);
        if (!stored) {
            // Nothing was stored: the box goes back to what the catalogue says.
            const QSignalBlocker quiet(m_chk_cracked);
            m_chk_cracked->setChecked(!on);
        }
        show_outcome(this, outcome);
    });
}

void ServerDetail::toggle_whitelist(bool on)
{
    guarded([&] {
        if (_refuse_missing_entry()) {
            const QSignalBlocker quiet(m_chk_whitelist);
            m_chk_whitelist->setChecked(!on);
            return;
        }
        show_outcome(this, server_config::set_whitelist_enabled(_path(), on));
    });
}

void ServerDetail::save_ram()
{
    guarded([&] {
        if (!_refuse_missing_entry())
            show_outcome(this, server_config::save_ram(m_entry, m_spin_ram->text()));
    });
}

void ServerDetail::whitelist_edit(bool add)
{
    guarded([&] {
        if (m_in_wl->text().trimmed().isEmpty() || _refuse_missing_entry())
            return;
        _config_exchange([entry = m_entry, typed = m_in_wl->text(), add] {
            return server_config::whitelist_edit(entry, typed, add);
        });
    });
}

void ServerDetail::op_user()
{
    guarded([&] {
        if (m_in_op->text().trimmed().isEmpty() || _refuse_missing_entry())
            return;
        _config_exchange([entry = m_entry, typed = m_in_op->text()] { return server_config::grant_op(entry, typed); });
    });
}

void ServerDetail::_config_exchange(std::function<server_config::Outcome()> work)
{
    // The buttons that talk to the server wait with the change; the fields stay
    // editable. The answer's box comes when the exchange ends.
    const QList<QPushButton*> buttons{m_btn_wl_add, m_btn_wl_remove, m_btn_op};
    for (QPushButton* b : buttons)
        b->setEnabled(false);
    m_lbl_config_progress->show();
    m_tasks.run(std::move(work), [this, buttons](const server_config::Outcome& outcome) {
        guarded([&] {
            for (QPushButton* b : buttons)
                b->setEnabled(true);
            m_lbl_config_progress->hide();
            show_outcome(this, outcome);
        });
    });
}

} // namespace hy::ui
