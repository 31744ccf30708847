// The configuration tab of the server page: cracked mode and the whitelist switch in
// server.properties, the memory limit in the catalogue, whitelist entries and operator
// rights over RCON (whitelist entries falling back to whitelist.json).

#include "ui/server_detail.h"

#include "core/error.h"
#include "core/i18n.h"
#include "core/mc_control.h"
#include "core/server_properties.h"
#include "core/whitelist_file.h"
#include "ui/message_box.h"
#include "ui/slot_guard.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace hy::ui {

namespace {

const char* const kHintStyle = "color: #4a5568; font-size: 12px;";

QLabel* hint(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QLatin1String(kHintStyle));
    return label;
}

QLineEdit* name_field(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setPlaceholderText(i18n::tr(QStringLiteral("Player nickname")));
    field->setMinimumHeight(32);
    return field;
}

// The memory field's text as a whole number in decimal, with an optional sign and
// nothing else; none for anything else (a decimal point, letters, blank).
std::optional<qlonglong> whole_number(const QString& text)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[0-9]+")));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    return ok ? std::optional<qlonglong>(n) : std::nullopt; // too long for a number: none
}

} // namespace

void ServerDetail::_build_config_tab()
{
    auto* layout = qobject_cast<QVBoxLayout*>(tab_config->layout());
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);

    layout->addWidget(_section(QStringLiteral("General")));
    chk_cracked = new QCheckBox(i18n::tr(QStringLiteral("  Allow non-premium (online-mode=false)")), tab_config);
    chk_cracked->setChecked(json_io::boolean(entry, "allow_non_premium", true));
    layout->addWidget(chk_cracked);

    auto* ram_row = new QHBoxLayout;
    ram_row->setSpacing(8);
    ram_row->addWidget(new QLabel(i18n::tr(QStringLiteral("RAM (GB):")), tab_config));
    spin_ram = new QLineEdit(QString::number(json_io::integer(entry, "ram_gb", 8)), tab_config);
    spin_ram->setPlaceholderText(QStringLiteral("8"));
    spin_ram->setMaximumWidth(80);
    spin_ram->setMinimumHeight(32);
    ram_row->addWidget(spin_ram);
    btn_ram_apply = new QPushButton(i18n::tr(QStringLiteral("💾  Save")), tab_config);
    btn_ram_apply->setMaximumWidth(120);
    ram_row->addWidget(btn_ram_apply);
    ram_row->addStretch(1);
    layout->addLayout(ram_row);
    layout->addWidget(hint(i18n::tr(QStringLiteral("Range: 2-24 GB. Applies on next server restart.")), tab_config));
    layout->addSpacing(8);

    layout->addWidget(_section(QStringLiteral("Whitelist")));
    chk_whitelist = new QCheckBox(i18n::tr(QStringLiteral("  Enable whitelist")), tab_config);
    chk_whitelist->setChecked(_read_prop_bool(QStringLiteral("white-list"), false));
    layout->addWidget(chk_whitelist);
    auto* wl_row = new QHBoxLayout;
    wl_row->setSpacing(8);
    in_wl = name_field(tab_config);
    wl_row->addWidget(in_wl);
    btn_wl_add = new QPushButton(i18n::tr(QStringLiteral("＋ Add")), tab_config);
    wl_row->addWidget(btn_wl_add);
    btn_wl_remove = new QPushButton(i18n::tr(QStringLiteral("− Remove")), tab_config);
    wl_row->addWidget(btn_wl_remove);
    layout->addLayout(wl_row);
    layout->addSpacing(8);

    layout->addWidget(_section(QStringLiteral("Operators (OP)")));
    auto* op_row = new QHBoxLayout;
    op_row->setSpacing(8);
    in_op = name_field(tab_config);
    op_row->addWidget(in_op);
    btn_op = new QPushButton(i18n::tr(QStringLiteral("⭐  Grant OP")), tab_config);
    op_row->addWidget(btn_op);
    layout->addLayout(op_row);
    auto* op_hint = hint(i18n::tr(QStringLiteral("OP = operator. Allows using administration commands in-game.")), tab_config);
    op_hint->setWordWrap(true);
    layout->addWidget(op_hint);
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

QString ServerDetail::_props_path() const { return server_properties::props_path(_path()); }

bool ServerDetail::_read_prop_bool(const QString& key, bool fallback) const
{
    try {
        return server_properties::read_prop_bool(_props_path(), key, fallback);
    } catch (const std::exception&) {
        return fallback; // unreadable: as if the key were missing
    }
}

void ServerDetail::_set_prop(const QString& key, const QString& value)
{
    server_properties::set_prop(_props_path(), key, value);
}

// ---- Slots --------------------------------------------------------------------------

void ServerDetail::toggle_cracked(bool on)
{
    guarded([&] {
        ServerEntry changed = entry;
        changed["allow_non_premium"] = on;
        try {
            server_manager::update_server(changed);
        } catch (const std::exception& e) {
            // Nothing was stored: the box goes back to what the catalogue says.
            const QSignalBlocker quiet(chk_cracked);
            chk_cracked->setChecked(!on);
            message_box::critical(this, i18n::tr(QStringLiteral("Error")), error_text(e));
            return;
        }
        entry = std::move(changed);
        try {
            _set_prop(QStringLiteral("online-mode"), on ? QStringLiteral("false") : QStringLiteral("true"));
        } catch (const std::exception& e) {
            message_box::critical(this, i18n::tr(QStringLiteral("Error")), error_text(e));
        }
    });
}

void ServerDetail::toggle_whitelist(bool on)
{
    guarded([&] {
        try {
            _set_prop(QStringLiteral("white-list"), on ? QStringLiteral("true") : QStringLiteral("false"));
        } catch (const std::exception& e) {
            message_box::critical(this, i18n::tr(QStringLiteral("Error")), error_text(e));
        }
    });
}

void ServerDetail::save_ram()
{
    guarded([&] {
        const auto gb = whole_number(spin_ram->text().trimmed());
        if (!gb || *gb < 2 || *gb > 24) {
            message_box::warning(this, i18n::tr(QStringLiteral("RAM")), i18n::tr(QStringLiteral("Enter a number between 2 and 24")));
            return;
        }
        ServerEntry changed = entry;
        changed["ram_gb"] = static_cast<int>(*gb);
        try {
            server_manager::update_server(changed);
        } catch (const std::exception& e) {
            message_box::critical(this, i18n::tr(QStringLiteral("Error")), error_text(e));
            return;
        }
        entry = std::move(changed);
        message_box::information(this, i18n::tr(QStringLiteral("RAM")),
                                 i18n::tr(QStringLiteral("✅ RAM saved: %1 GB")).arg(*gb) + QLatin1Char('\n') + i18n::tr(QStringLiteral("Applies on next start.")));
    });
}

namespace {

QString rcon(const ServerEntry& entry, const QString& password, const QString& command)
{
    return mc_control::rcon_command(QStringLiteral("127.0.0.1"), json_io::integer(entry, "rcon_port", 25575), password,
                                    command);
}

} // namespace

void ServerDetail::whitelist_edit(bool add)
{
    guarded([&] {
        const QString name = in_wl->text().trimmed();
        if (name.isEmpty())
            return;
        if (const auto password = _rcon_pw()) {
            bool told = false;
            try {
                rcon(entry, *password, (add ? QStringLiteral("whitelist add ") : QStringLiteral("whitelist remove ")) + name);
                rcon(entry, *password, QStringLiteral("whitelist reload"));
                told = true;
            } catch (const std::exception&) {
                // Not running, or RCON refused: the file is edited instead, silently.
            }
            if (told) {
                message_box::information(this, i18n::tr(QStringLiteral("Whitelist")),
                                         (add ? i18n::tr(QStringLiteral("✅ Added: ")) : i18n::tr(QStringLiteral("✅ Removed: "))) + name);
                return;
            }
        }
        const auto result = whitelist_file::edit(_path(), name, add);
        switch (result.outcome) {
        case whitelist_file::Outcome::Updated:
            message_box::information(this, i18n::tr(QStringLiteral("Whitelist")),
                                     i18n::tr(QStringLiteral("✅ whitelist.json updated")) + QLatin1Char('\n')
                                         + i18n::tr(QStringLiteral("Restart the server if it was running.")));
            break;
        case whitelist_file::Outcome::Unreadable:
            // Its entries would be lost by a rewrite: the user is told why nothing changed.
            message_box::critical(this, i18n::tr(QStringLiteral("Whitelist")), result.message);
            break;
        case whitelist_file::Outcome::NotWritten:
            break; // a failed write ends the action without a message
        }
    });
}

void ServerDetail::op_user()
{
    guarded([&] {
        const QString name = in_op->text().trimmed();
        if (name.isEmpty())
            return;
        const auto password = _rcon_pw();
        if (!password) {
            message_box::warning(this, i18n::tr(QStringLiteral("RCON")), i18n::tr(QStringLiteral("Could not find rcon_password.txt (install the server first)")));
            return;
        }
        QString reply;
        try {
            reply = rcon(entry, *password, QStringLiteral("op ") + name);
        } catch (const std::exception& e) {
            message_box::critical(this, i18n::tr(QStringLiteral("Error")), error_text(e));
            return;
        }
        message_box::information(this, i18n::tr(QStringLiteral("OP")), i18n::tr(QStringLiteral("✅ OP granted to ")) + name + QLatin1Char('\n') + reply);
    });
}

} // namespace hy::ui
