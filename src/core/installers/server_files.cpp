#include "core/installers/server_files.h"

#include <QDir>
#include <QRandomGenerator>

#include <algorithm>

namespace hy::installers {

QString _rand_pw(int n)
{
    static const QLatin1String alphabet("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString pw;
    pw.reserve(n);
    auto* rng = QRandomGenerator::system();
    for (int i = 0; i < n; ++i)
        pw.append(QChar(alphabet.at(qsizetype(rng->bounded(quint32(alphabet.size()))))));
    return pw;
}

void _write_text(const QString& path, const QString& content, const platform::PlatformProfile& profile,
                 text_io::Access access)
{
    text_io::write_text(path, content, access, QString::fromStdString(profile.eol));
}

void write_eula(const QString& server_dir, const platform::PlatformProfile& profile)
{
    _write_text(QDir(server_dir).filePath(QStringLiteral("eula.txt")),
                QStringLiteral("# https://aka.ms/MinecraftEULA\neula=true\n"), profile);
}

void write_rcon_password(const QString& server_dir, const QString& password, const platform::PlatformProfile& profile)
{
    _write_text(QDir(server_dir).filePath(QStringLiteral("rcon_password.txt")), password, profile,
                text_io::Access::OwnerOnly);
}

int initial_heap_gb(int ram_gb) { return std::max(2, ram_gb / 2); }

} // namespace hy::installers
