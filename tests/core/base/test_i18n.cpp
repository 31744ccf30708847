// The language setting: how a stored setting and the system's languages choose the
// window's language, and how the setting is kept in settings.json beside the other
// settings there.

#include "core/base/error.h"
#include "core/base/i18n.h"
#include "core/base/language.h"
#include "core/base/settings.h"
#include "core/server/config.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace hy;

class TestI18n : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void resolve_language_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("ui_languages");
        QTest::addColumn<QString>("expected");
        const QString system = QStringLiteral("system");
        QTest::addRow("system, es-ES") << system << QStringList{QStringLiteral("es-ES")} << QStringLiteral("es");
        QTest::addRow("system, es_MX") << system << QStringList{QStringLiteral("es_MX")} << QStringLiteral("es");
        QTest::addRow("system, bare es") << system << QStringList{QStringLiteral("es")} << QStringLiteral("es");
        QTest::addRow("system, upper case ES")
            << system << QStringList{QStringLiteral("ES-es")} << QStringLiteral("es");
        QTest::addRow("system, fr-FR before es-ES")
            << system << QStringList{QStringLiteral("fr-FR"), QStringLiteral("es-ES")} << QStringLiteral("es");
        QTest::addRow("system, en-US before es-ES")
            << system << QStringList{QStringLiteral("en-US"), QStringLiteral("es-ES")} << QStringLiteral("en");
        QTest::addRow("system, fr-FR only") << system << QStringList{QStringLiteral("fr-FR")} << QStringLiteral("en");
        // Spain's other languages are not Spanish: the region does not choose.
        QTest::addRow("system, eu-ES") << system << QStringList{QStringLiteral("eu-ES")} << QStringLiteral("en");
        QTest::addRow("system, script and region")
            << system << QStringList{QStringLiteral("es-Latn-US")} << QStringLiteral("es");
        QTest::addRow("system, none") << system << QStringList{} << QStringLiteral("en");
        QTest::addRow("en set, Spanish system")
            << QStringLiteral("en") << QStringList{QStringLiteral("es-ES")} << QStringLiteral("en");
        QTest::addRow("es set, French system")
            << QStringLiteral("es") << QStringList{QStringLiteral("fr-FR")} << QStringLiteral("es");
        QTest::addRow("es set, none") << QStringLiteral("es") << QStringList{} << QStringLiteral("es");
        QTest::addRow("unknown setting follows the system")
            << QStringLiteral("fr") << QStringList{QStringLiteral("es-ES")} << QStringLiteral("es");
        QTest::addRow("empty setting follows the system")
            << QString() << QStringList{QStringLiteral("fr-FR")} << QStringLiteral("en");
    }

    void resolve_language()
    {
        QFETCH(QString, setting);
        QFETCH(QStringList, ui_languages);
        QFETCH(QString, expected);
        QCOMPARE(i18n::resolve_language(setting, ui_languages), expected);
    }

    void stored_language_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file at all
        QTest::addColumn<QString>("expected");
        QTest::addRow("no file") << QByteArray() << QStringLiteral("system");
        QTest::addRow("en") << QByteArray(R"({"language": "en"})") << QStringLiteral("en");
        QTest::addRow("es among others") << QByteArray(R"({"theme": "dark", "language": "es", "x": [1]})")
                                         << QStringLiteral("es");
        QTest::addRow("system") << QByteArray(R"({"language": "system"})") << QStringLiteral("system");
        QTest::addRow("a language not offered") << QByteArray(R"({"language": "fr"})") << QStringLiteral("system");
        QTest::addRow("not a text") << QByteArray(R"({"language": 7})") << QStringLiteral("system");
        QTest::addRow("no language member") << QByteArray(R"({"theme": "dark"})") << QStringLiteral("system");
        QTest::addRow("an array") << QByteArray(R"(["es"])") << QStringLiteral("system");
        QTest::addRow("garbage") << QByteArray("\x01\xff{lang") << QStringLiteral("system");
        QTest::addRow("cut short") << QByteArray("{\"language\": \"es") << QStringLiteral("system");
        QTest::addRow("empty file") << QByteArray("") << QStringLiteral("system");
    }

    void stored_language()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        test::TempHome home;
        if (!content.isNull())
            test::write_file(settings::settings_path(), content);
        QCOMPARE(language::stored_language(), expected);
    }

    void unreadable_settings_read_as_system()
    {
        test::TempHome home;
        QVERIFY(QDir().mkpath(settings::settings_path())); // a folder where the file should be
        QCOMPARE(language::stored_language(), QStringLiteral("system"));
    }

    void store_then_read_back_data()
    {
        QTest::addColumn<QByteArray>("before"); // null: no file, no application folder
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QJsonObject>("others"); // members besides "language" afterwards
        QTest::addRow("first start") << QByteArray() << QStringLiteral("es") << QJsonObject{};
        QTest::addRow("others kept") << QByteArray(R"({"theme": "dark", "language": "en", "window": {"w": 900}})")
                                     << QStringLiteral("es")
                                     << QJsonObject{
                                            {QStringLiteral("theme"), QStringLiteral("dark")},
                                            {QStringLiteral("window"), QJsonObject{{QStringLiteral("w"), 900}}}};
        QTest::addRow("back to system") << QByteArray(R"({"language": "es", "n": 1})") << QStringLiteral("system")
                                        << QJsonObject{{QStringLiteral("n"), 1}};
        QTest::addRow("garbage replaced") << QByteArray("not json") << QStringLiteral("en") << QJsonObject{};
        QTest::addRow("array replaced") << QByteArray("[1, 2]") << QStringLiteral("en") << QJsonObject{};
    }

    void store_then_read_back()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, setting);
        QFETCH(QJsonObject, others);
        test::TempHome home;
        if (!before.isNull())
            test::write_file(settings::settings_path(), before);
        language::store_language(setting);
        QCOMPARE(language::stored_language(), setting);
        QJsonObject after = QJsonDocument::fromJson(test::read_file(settings::settings_path())).object();
        QCOMPARE(after.take(QStringLiteral("language")).toString(), setting);
        QCOMPARE(after, others);
    }

    void store_keeps_member_order()
    {
        test::TempHome home;
        test::write_file(settings::settings_path(), R"({"b": 1, "language": "en", "a": 2})");
        language::store_language(QStringLiteral("es"));
        QFile f(settings::settings_path());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY2(text.indexOf("\"b\"") < text.indexOf("\"language\"") &&
                     text.indexOf("\"language\"") < text.indexOf("\"a\""),
                 text.constData());
    }

    void store_failure_names_the_file()
    {
        test::TempHome home;
        QVERIFY(QDir().mkpath(settings::settings_path()));
        try {
            language::store_language(QStringLiteral("es"));
            QFAIL("no error for a settings file that cannot be written");
        } catch (const Error& e) {
            QVERIFY2(error_text(e).contains(QStringLiteral("settings.json")), e.what());
        }
    }
};

QTEST_GUILESS_MAIN(TestI18n)
#include "test_i18n.moc"
