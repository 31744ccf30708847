#include "support/loader_files.h"

using namespace Qt::StringLiterals;

namespace hy::test {

QByteArray forge_user_jvm_args()
{
    return "# Xmx and Xms set the maximum and minimum RAM usage, respectively.\n"
           "# They can take any number, followed by an M or a G.\n"
           "# M means Megabyte, G means Gigabyte.\n"
           "# For example, to set the maximum to 3GB: -Xmx3G\n"
           "# To set the minimum to 2.5GB: -Xms2500M\n"
           "\n"
           "# A good default for a modded server is 4GB.\n"
           "# Uncomment the next line to set it.\n"
           "# -Xmx4G\n";
}

QByteArray loader_args_file(const QByteArray& loader_args)
{
    return "-p libraries/cpw/mods/bootstraplauncher/1.1.2/bootstraplauncher-1.1.2.jar:"
           "libraries/cpw/mods/securejarhandler/2.1.10/securejarhandler-2.1.10.jar\n"
           "--add-modules ALL-MODULE-PATH\n"
           "--add-opens java.base/java.util.jar=cpw.mods.securejarhandler\n"
           "-Djava.net.preferIPv6Addresses=system\n"
           "cpw.mods.bootstraplauncher.BootstrapLauncher\n"
           "--launchTarget forgeserver\n" +
           loader_args;
}

QMap<QString, QByteArray> loader_installer_files(const QByteArray& args_dir, const QByteArray& loader_args)
{
    const QString dir = QString::fromLatin1(args_dir);
    return {{u"run.sh"_s, "#!/usr/bin/env sh\n"
                          "# Forge requires a configured set of both JVM and program arguments.\n"
                          "# Add custom JVM arguments to the user_jvm_args.txt\n"
                          "# Add custom program arguments {such as nogui} to this file in the next line before the "
                          "\"$@\" or\n"
                          "#  pass them to this script directly\n"
                          "java @user_jvm_args.txt @" +
                              args_dir + "/unix_args.txt \"$@\"\n"},
            {u"run.bat"_s, "REM Forge requires a configured set of both JVM and program arguments.\r\n"
                           "REM Add custom JVM arguments to the user_jvm_args.txt\r\n"
                           "java @user_jvm_args.txt @" +
                               args_dir + "/win_args.txt %*\r\npause\r\n"},
            {u"user_jvm_args.txt"_s, forge_user_jvm_args()},
            {dir + u"/unix_args.txt"_s, loader_args_file(loader_args)},
            {dir + u"/win_args.txt"_s, loader_args_file(loader_args).replace(':', ';')}};
}

} // namespace hy::test
