// The configuration tab of the server page: cracked mode and the whitelist switch in
// server.properties, the memory limit in the catalogue, whitelist entries and operator
// rights over RCON (whitelist entries falling back to whitelist.json).

#include "ui/server_detail.h"

#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/server/memory_limit.h"
#include "core/server/server_config.h"
#include "ui/message_box.h"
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
    auto* layout = qobject_cast<QVBoxLayout*>(tab_config->layout());
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);

    layout->addWidget(_section(i18n::tr("server_detail_config", "General")));
    chk_cracked = new QCheckBox(i18n::tr("server_detail_config", "  Allow non-premium (online-mode=false)"), tab_config);
    chk_cracked->setObjectName(QStringLiteral("CrackedMode"));
    chk_cracked->setChecked(server_manager::allow_non_premium(entry));
    layout->addWidget(chk_cracked);

    auto* ram_row = new QHBoxLayout;
    ram_row->setSpacing(8);
    ram_row->addWidget(new QLabel(i18n::tr("server_detail_config", "RAM (GB):"), tab_config));
    spin_ram = new QLineEdit(memory_limit::field_text(entry), tab_config);
    spin_ram->setObjectName(QStringLiteral("RamField"));
    spin_ram->setPlaceholderText(QStringLiteral("8"));
    spin_ram->setMaximumWidth(80);
    spin_ram->setMinimumHeight(32);
    ram_row->addWidget(spin_ram);
    btn_ram_apply = new QPushButton(i18n::tr("server_detail_config", "💾  Save"), tab_config);
    btn_ram_apply->setObjectName(QStringLiteral("SaveRam"));
    btn_ram_apply->setMaximumWidth(120);
    ram_row->addWidget(btn_ram_apply);
    ram_row->addStretch(1);
    layout->addLayout(ram_row);
    layout->addWidget(hint(i18n::tr("server_detail_config", "Range: 2-24 GB. Applies on next server restart."), tab_config));
    layout->addSpacing(8);

    layout->addWidget(_section(i18n::tr("server_detail_config", "Whitelist")));
    chk_whitelist = new QCheckBox(i18n::tr("server_detail_config", "  Enable whitelist"), tab_config);
    chk_whitelist->setObjectName(QStringLiteral("WhitelistSwitch"));
    chk_whitelist->setChecked(server_config::whitelist_enabled(_path()));
    layout->addWidget(chk_whitelist);
    auto* wl_row = new QHBoxLayout;
    wl_row->setSpacing(8);
    in_wl = name_field(tab_config);
    in_wl->setObjectName(QStringLiteral("WhitelistName"));
    wl_row->addWidget(in_wl);
    btn_wl_add = new QPushButton(i18n::tr("server_detail_config", "＋ Add"), tab_config);
    btn_wl_add->setObjectName(QStringLiteral("WhitelistAdd"));
    wl_row->addWidget(btn_wl_add);
    btn_wl_remove = new QPushButton(i18n::tr("server_detail_config", "− Remove"), tab_config);
    btn_wl_remove->setObjectName(QStringLiteral("WhitelistRemove"));
    wl_row->addWidget(btn_wl_remove);
    layout->addLayout(wl_row);
    layout->addSpacing(8);

    layout->addWidget(_section(i18n::tr("server_detail_config", "Operators (OP)")));
    auto* op_row = new QHBoxLayout;
    op_row->setSpacing(8);
    in_op = name_field(tab_config);
    in_op->setObjectName(QStringLiteral("OpName"));
    op_row->addWidget(in_op);
    btn_op = new QPushButton(i18n::tr("server_detail_config", "⭐  Grant OP"), tab_config);
    btn_op->setObjectName(QStringLiteral("GrantOp"));
    op_row->addWidget(btn_op);
    layout->addLayout(op_row);
    auto* op_hint = hint(i18n::tr("server_detail_config", "OP = operator. Allows using administration commands in-game."), tab_config);
    op_hint->setWordWrap(true);
    layout->addWidget(op_hint);
    // Shown while a whitelist or operator change waits for the server's answer.
    lbl_config_progress = hint(i18n::tr("server_detail_config", "⏳ Waiting for the server's answer…"), tab_config);
    lbl_config_progress->setObjectName(QStringLiteral("ConfigProgress"));
    lbl_config_progress->hide();
    layout->addWidget(lbl_config_progress);
    _build_health_switches(layout);
    layout->addStretch(1);
}

void ServerDetail::_connect_config_tab()
{
    // Enter in the text fields is deliberately left unconnected: only the buttons act.
    connect(chk_cracked, &QCheckBox::toggled, this, &ServerDetail::toggle_cracked);
    _connect_health_switches();
    connect(btn_ram_apply, &QPushButton::clicked, this, &ServerDetail::save_ram);
    connect(chk_whitelist, &QCheckBox::toggled, this, &ServerDetail::toggle_whitelist);
    connect(btn_wl_add, &QPushButton::clicked, this, [this] { whitelist_edit(true); });
    connect(btn_wl_remove, &QPushButton::clicked, this, [this] { whitelist_edit(false); });
    connect(btn_op, &QPushButton::clicked, this, &ServerDetail::op_user);
}

// ---- Slots --------------------------------------------------------------------------

void ServerDetail::toggle_cracked(bool on)
{
    guarded([&] {
        if (_refuse_missing_entry()) {
            const QSignalBlocker quiet(chk_cracked);
            chk_cracked->setChecked(!on);
            return;
        }
        bool stored = false;
        const auto outcome = server_config::set_cracked(entry, on, stored);
        if (!stored) {
            // Nothing was stored: the box goes back to what the catalogue says.
            const QSignalBlocker quiet(chk_cracked);
            chk_cracked->setChecked(!on);
        }
        show_outcome(this, outcome);
    });
}

void ServerDetail::toggle_whitelist(bool on)
{
    guarded([&] {
        if (_refuse_missing_entry()) {
            const QSignalBlocker quiet(chk_whitelist);
            chk_whitelist->setChecked(!on);
            return;
        }
        show_outcome(this, server_config::set_whitelist_enabled(_path(), on));
    });
}

void ServerDetail::save_ram()
{
    guarded([&] {
        if (!_refuse_missing_entry())
            show_outcome(this, server_config::save_ram(entry, spin_ram->text()));
    });
}

void ServerDetail::whitelist_edit(bool add)
{
    guarded([&] {
        if (in_wl->text().trimmed().isEmpty() || _refuse_missing_entry())
            return;
        _config_exchange([entry = entry, typed = in_wl->text(), add] {
            return server_config::whitelist_edit(entry, typed, add);
        });
    });
}

void ServerDetail::op_user()
{
    guarded([&] {
        if (in_op->text().trimmed().isEmpty() || _refuse_missing_entry())
            return;
        _config_exchange([entry = entry, typed = in_op->text()] { return server_config::grant_op(entry, typed); });
    });
}

void ServerDetail::_config_exchange(std::function<server_config::Outcome()> work)
{
    // The buttons that talk to the server wait with the change; the fields stay
    // editable. The answer's box comes when the exchange ends.
    const QList<QPushButton*> buttons{btn_wl_add, btn_wl_remove, btn_op};
    for (QPushButton* b : buttons)
        b->setEnabled(false);
    lbl_config_progress->show();
    m_tasks.run(std::move(work), [this, buttons](const server_config::Outcome& outcome) {
        guarded([&] {
            for (QPushButton* b : buttons)
                b->setEnabled(true);
            lbl_config_progress->hide();
            show_outcome(this, outcome);
        });
    });
}

} // namespace hy::ui
