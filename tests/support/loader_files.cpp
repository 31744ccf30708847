#include "support/loader_files.h"

#include "fakes/fake_server/fake_installers.h"

namespace hy::test {

QByteArray forge_user_jvm_args() { return QByteArray::fromStdString(fake::forge_user_jvm_args()); }

QByteArray loader_args_file(const QByteArray& loader_args)
{
    return QByteArray::fromStdString(fake::loader_args_file(loader_args.toStdString()));
}

QMap<QString, QByteArray> loader_installer_files(const QByteArray& args_dir, const QByteArray& loader_args)
{
    QMap<QString, QByteArray> out;
    for (const auto& [path, bytes] : fake::loader_installer_files(args_dir.toStdString(), loader_args.toStdString()))
        out.insert(QString::fromStdString(path), QByteArray::fromStdString(bytes));
    return out;
}

} // namespace hy::test
