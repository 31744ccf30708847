#include "core/base/disk_space.h"

#include "core/base/fs_utils.h"
#include "core/base/i18n.h"

#include <filesystem>
#include <limits>
#include <system_error>

namespace hy::disk_space {

namespace {

constexpr qint64 BLOCK = 4096;

QString shortage_text(qint64 needed, qint64 available)
{
    return i18n::tr("disk_space", "Not enough free space: needs %1, %2 free")
        .arg(fs_utils::fmt_gb(needed), fs_utils::fmt_gb(available));
}

} // namespace

qint64 on_disk(qint64 size)
{
    if (size <= 0)
        return BLOCK;
    if (size > std::numeric_limits<qint64>::max() - BLOCK)
        return std::numeric_limits<qint64>::max();
    return (size + BLOCK - 1) / BLOCK * BLOCK;
}

std::optional<qint64> available_bytes(const QString& dir)
{
    std::error_code ec;
    const auto info = std::filesystem::space(fs_utils::to_path(dir), ec);
    if (ec || info.available == static_cast<std::uintmax_t>(-1))
        return std::nullopt;
    return static_cast<qint64>(info.available);
}

Shortage::Shortage(qint64 needed, qint64 available)
    : Error(shortage_text(needed, available)), m_needed(needed), m_available(available)
{
}

QString Shortage::installer_message() const
{
    return i18n::tr("disk_space", "No hay espacio libre suficiente: hacen falta %1 y quedan %2 libres")
        .arg(fs_utils::fmt_gb(m_needed), fs_utils::fmt_gb(m_available));
}

void require(const QString& dir, qint64 bytes)
{
    const auto available = available_bytes(dir);
    if (!available)
        return;
    const qint64 needed =
        bytes > std::numeric_limits<qint64>::max() - MARGIN ? std::numeric_limits<qint64>::max() : bytes + MARGIN;
    if (needed > *available)
        throw Shortage(needed, *available);
}

} // namespace hy::disk_space
