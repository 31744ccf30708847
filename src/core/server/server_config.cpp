#include "core/server/server_config.h"

#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/base/log.h"
#include "core/rcon/mc_control.h"
#include "core/rcon/rcon_reply.h"
#include "core/server/memory_limit.h"
#include "core/server/server_folder.h"
#include "core/server/server_properties.h"
#include "core/server/whitelist_file.h"

#include <QRegularExpression>

namespace hy::server_config {

namespace {

using Box = Outcome::Box;
using server_manager::ServerEntry;

Outcome error_box(const std::exception& e)
{
    return {Box::Critical, i18n::tr("server_config", "Error"), error_text(e)};
}

void set_prop(const QString& server_dir, const QString& key, const QString& value)
{
    server_properties::set_prop(server_properties::props_path(server_dir), key, value);
}

QString rcon(const ServerEntry& entry, const QString& password, const QString& command)
{
    return mc_control::rcon_command(QStringLiteral("127.0.0.1"), server_manager::rcon_port(entry), password, command);
}

// The server's answer to a change: `done` with the reply's line under it, unless the
// reply says the change was refused or changed nothing; then the reply itself.
Outcome reply_outcome(const QString& title, const QString& done, const QString& reply)
{
    const auto verdict = rcon_reply::read(reply);
    if (verdict.refused)
        return {Box::Warning, title, i18n::tr("server_config", "⚠️ Server says: %1").arg(verdict.line)};
    return {Box::Information, title, verdict.line.isEmpty() ? done : done + QLatin1Char('\n') + verdict.line};
}

} // namespace

std::optional<qlonglong> whole_number(const QString& text)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[0-9]+")));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    return ok ? std::optional<qlonglong>(n) : std::nullopt; // too long for a number: none
}

Outcome set_cracked(ServerEntry& entry, bool on, bool& stored)
{
    stored = false;
    ServerEntry changed = entry;
    server_manager::set_allow_non_premium(changed, on);
    try {
        server_manager::update_server(changed);
    } catch (const std::exception& e) {
        return error_box(e); // nothing was stored
    }
    stored = true;
    entry = std::move(changed);
    try {
        set_prop(server_manager::path(entry), QStringLiteral("online-mode"),
                 on ? QStringLiteral("false") : QStringLiteral("true"));
    } catch (const std::exception& e) {
        return error_box(e);
    }
    return {};
}

bool whitelist_enabled(const QString& server_dir)
{
    try {
        return server_properties::read_prop_bool(server_properties::props_path(server_dir),
                                                 QStringLiteral("white-list"), false);
    } catch (const std::exception&) {
        log::dropped(log::server(), "reading white-list in server.properties");
        return false; // unreadable: as if the key were missing
    }
}

Outcome set_whitelist_enabled(const QString& server_dir, bool on)
{
    try {
        set_prop(server_dir, QStringLiteral("white-list"), on ? QStringLiteral("true") : QStringLiteral("false"));
    } catch (const std::exception& e) {
        return error_box(e);
    }
    return {};
}

Outcome save_ram(ServerEntry& entry, const QString& typed)
{
    const auto gb = whole_number(typed.trimmed());
    if (!gb || *gb < memory_limit::MIN_GB || *gb > memory_limit::MAX_GB)
        return {Box::Warning, i18n::tr("server_config", "RAM"),
                i18n::tr("server_config", "Enter a number between 2 and 24")};
    ServerEntry changed = entry;
    server_manager::set_ram_gb(changed, static_cast<int>(*gb));
    try {
        server_manager::update_server(changed);
    } catch (const std::exception& e) {
        return error_box(e);
    }
    entry = std::move(changed);
    return {Box::Information, i18n::tr("server_config", "RAM"),
            i18n::tr("server_config", "✅ RAM saved: %1 GB").arg(*gb) + QLatin1Char('\n') +
                i18n::tr("server_config", "Applies on next start.")};
}

Outcome whitelist_edit(const ServerEntry& entry, const QString& typed, bool add)
{
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return {};
    const QString dir = server_manager::path(entry);
    if (const auto password = server_folder::read_rcon_password(dir)) {
        std::optional<QString> reply;
        try {
            reply = rcon(entry, *password,
                         (add ? QStringLiteral("whitelist add ") : QStringLiteral("whitelist remove ")) + name);
            rcon(entry, *password, QStringLiteral("whitelist reload"));
        } catch (const std::exception&) {
            // Not running, or RCON refused: the file is edited instead, silently.
            log::dropped(log::server(), "the whitelist change over RCON (whitelist.json is edited instead)");
            reply.reset();
        }
        if (reply) {
            return reply_outcome(
                i18n::tr("server_config", "Whitelist"),
                (add ? i18n::tr("server_config", "✅ Added: %1") : i18n::tr("server_config", "✅ Removed: %1")).arg(name),
                *reply);
        }
    }
    const auto result = whitelist_file::edit(dir, name, add);
    switch (result.outcome) {
    case whitelist_file::Outcome::Updated:
        return {Box::Information, i18n::tr("server_config", "Whitelist"),
                i18n::tr("server_config", "✅ whitelist.json updated") + QLatin1Char('\n') +
                    i18n::tr("server_config", "Restart the server if it was running.")};
    case whitelist_file::Outcome::Unreadable: // its entries would be lost by a rewrite
    case whitelist_file::Outcome::NotWritten:
        // The message names the file and why nothing changed.
        return {Box::Critical, i18n::tr("server_config", "Whitelist"), result.message};
    }
    return {};
}

Outcome grant_op(const ServerEntry& entry, const QString& typed)
{
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return {};
    const auto password = server_folder::read_rcon_password(server_manager::path(entry));
    if (!password) {
        return {Box::Warning, i18n::tr("server_config", "RCON"),
                i18n::tr("server_config", "Could not find rcon_password.txt (install the server first)")};
    }
    QString reply;
    try {
        reply = rcon(entry, *password, QStringLiteral("op ") + name);
    } catch (const std::exception& e) {
        return error_box(e);
    }
    return reply_outcome(i18n::tr("server_config", "OP"), i18n::tr("server_config", "✅ OP granted to %1").arg(name),
                         reply);
}

} // namespace hy::server_config
