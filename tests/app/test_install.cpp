// The install tree: what `cmake --install` puts where, that the desktop's validators
// accept the menu entry and the metainfo, and that the installed program answers
// --version and --help without a display.

#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString APP_ID = QStringLiteral(HY_APP_ID);

struct Run {
    int code = -1;
    QByteArray out;
};

Run run(const QString& program, const QStringList& args,
        const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(120000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAll()};
}

} // namespace

class TestInstall : public QObject {
    Q_OBJECT

    QTemporaryDir m_prefix;

    QString installed(const QString& relative) const { return m_prefix.filePath(relative); }

    // The installed files, path relative to the prefix, and the pixel size of each icon
    // (0 for the others).
    static QMap<QString, int> expected_tree()
    {
        QMap<QString, int> tree{
            {QStringLiteral("bin/hearthyard"), 0},
            {QStringLiteral("share/applications/%1.desktop").arg(APP_ID), 0},
            {QStringLiteral("share/metainfo/%1.metainfo.xml").arg(APP_ID), 0},
            {QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(APP_ID), 0},
        };
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            tree.insert(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(APP_ID), size);
        return tree;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_prefix.isValid());
        const Run r = run(QStringLiteral(HY_CMAKE_COMMAND), {QStringLiteral("--install"), QStringLiteral(HY_BINARY_DIR),
                                                             QStringLiteral("--prefix"), m_prefix.path()});
        QVERIFY2(r.code == 0, r.out.constData());
    }

    // Exactly these files, nothing of the tests or their fakes; every icon at its size.
    void tree_holds_exactly_the_application()
    {
        QStringList found;
        QDirIterator it(m_prefix.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(m_prefix.path()).relativeFilePath(it.next());
        found.sort();
        const QMap<QString, int> tree = expected_tree();
        QCOMPARE(found, QStringList(tree.keys()));

        for (auto i = tree.cbegin(); i != tree.cend(); ++i) {
            if (i.value() == 0)
                continue;
            const QImage icon(installed(i.key()));
            QCOMPARE(icon.size(), QSize(i.value(), i.value()));
            QVERIFY2(icon.hasAlphaChannel(), qPrintable(i.key()));
        }
        QVERIFY(QFileInfo(installed(QStringLiteral("bin/hearthyard"))).isExecutable());
    }

    void validators_accept_the_desktop_files_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("file");
        QTest::addRow("menu entry") << QStringLiteral("desktop-file-validate") << QStringList{}
                                    << QStringLiteral("share/applications/%1.desktop").arg(APP_ID);
        // Warnings fail as errors do; --no-net: the screenshot and homepage addresses
        // are not fetched.
        QTest::addRow("metainfo") << QStringLiteral("appstreamcli")
                                  << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net"),
                                                 QStringLiteral("--explain")}
                                  << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(APP_ID);
    }

    void validators_accept_the_desktop_files()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        QFETCH(QString, file);
        const Run r = run(program, args << installed(file));
        QVERIFY2(r.code == 0, r.out.constData());
    }

    // The menu entry starts the installed program and names the installed icon, and its
    // window class is the application's name (which the window carries on X11).
    void menu_entry_names_what_is_installed()
    {
        QSettings entry(installed(QStringLiteral("share/applications/%1.desktop").arg(APP_ID)), QSettings::IniFormat);
        entry.beginGroup(QStringLiteral("Desktop Entry"));
        const QString exec = entry.value(QStringLiteral("Exec")).toString();
        QVERIFY(QFileInfo::exists(installed(QStringLiteral("bin/") + exec.section(u' ', 0, 0))));
        const QString icon = entry.value(QStringLiteral("Icon")).toString();
        QVERIFY(QFileInfo::exists(installed(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(icon))));
        QCOMPARE(entry.value(QStringLiteral("StartupWMClass")).toString(), QStringLiteral("Hearthyard"));
    }

    void options_answer_without_a_display_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QByteArray>("first_line");
        const QByteArray version("Hearthyard " HY_VERSION);
        const QByteArray usage("Usage: hearthyard [OPTION]");
        const QString english = QStringLiteral("en_US.UTF-8");
        QTest::addRow("--version") << QStringList{QStringLiteral("--version")} << english << version;
        QTest::addRow("-v") << QStringList{QStringLiteral("-v")} << english << version;
        QTest::addRow("--help") << QStringList{QStringLiteral("--help")} << english << usage;
        QTest::addRow("-h after a Qt option")
            << QStringList{QStringLiteral("-reverse"), QStringLiteral("-h")} << english << usage;
        QTest::addRow("--help, a C locale") << QStringList{QStringLiteral("--help")} << QStringLiteral("C") << usage;
        QTest::addRow("--help on a Spanish system")
            << QStringList{QStringLiteral("--help")} << QStringLiteral("es_ES.UTF-8")
            << QByteArray("Uso: hearthyard [OPCI\xc3\x93N]");
    }

    // With the X11 platform and no display, Qt could not start: only an answer given
    // before it starts gets through.
    void options_answer_without_a_display()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, lang);
        QFETCH(QByteArray, first_line);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LANG"), lang);
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        QTemporaryDir home;
        env.insert(QStringLiteral("HOME"), home.path());
        const Run r = run(installed(QStringLiteral("bin/hearthyard")), args, env);
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out.split('\n').value(0), first_line);
        QVERIFY2(QDir(home.path()).isEmpty(), "an option made the application folder");
    }
};

QTEST_GUILESS_MAIN(TestInstall)
#include "test_install.moc"
