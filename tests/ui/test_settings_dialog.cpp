// The settings dialog: it opens on the stored language, OK stores a changed choice
// and says when it takes effect, Cancel stores nothing, and a settings file that
// cannot be written is told in a critical box. The main window's gear opens it.

#include "core/base/i18n.h"
#include "core/base/language.h"
#include "core/base/settings.h"
#include "core/server/config.h"
#include "core/server/server_manager.h"
#include "support/seam_boxes.h"
#include "support/test_support.h"
#include "support/widgets.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/settings_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace hy;

namespace {

void choose(ui::SettingsDialog& d, const QString& setting)
{
    const int i = test::child<QComboBox>(&d, "SettingsLanguage")->findData(setting);
    QVERIFY(i >= 0);
    test::child<QComboBox>(&d, "SettingsLanguage")->setCurrentIndex(i);
}

const QString NOTICE = QStringLiteral("information | Settings | The new language will be used the next time "
                                      "Hearthyard starts.");

} // namespace

class TestSettingsDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The folder new servers are made in: shown, chosen, stored on OK and used by the
    // next creation; the default again; one that cannot be made is refused.
    void the_servers_folder()
    {
        test::TempHome home;
        const QString chosen = home.path() + QStringLiteral("/Games/Minecraft servers");
        message_box::Seam seam;
        {
            ui::SettingsDialog d;
            QCOMPARE(test::child<QLineEdit>(&d, "SettingsServersFolder")->text(),
                     QDir::toNativeSeparators(config::DEFAULT_SERVERS_DIR()));
            QVERIFY(!test::child<QPushButton>(&d, "SettingsDefaultFolder")->isEnabled());
            seam.choose_file_next(chosen);
            test::child<QPushButton>(&d, "SettingsChooseFolder")->click();
            QCOMPARE(test::child<QLineEdit>(&d, "SettingsServersFolder")->text(), QDir::toNativeSeparators(chosen));
            test::child<QPushButton>(&d, "SettingsOk")->click();
        }
        QCOMPARE(test::boxes(seam), QStringList{QStringLiteral("folder | Folder for new servers | ") +
                                                config::DEFAULT_SERVERS_DIR()});
        QVERIFY(QFileInfo(chosen).isDir());
        QCOMPARE(config::SERVERS_DIR(), chosen);
        QVERIFY(QDir::fromNativeSeparators(json_io::text(server_manager::create_server_entry(QStringLiteral("S"),
                                                                                             QStringLiteral("vanilla")),
                                                         "path"))
                    .startsWith(chosen + QLatin1Char('/')));

        {
            ui::SettingsDialog d; // opens on the stored folder; Default puts the usual one back
            QCOMPARE(test::child<QLineEdit>(&d, "SettingsServersFolder")->text(), QDir::toNativeSeparators(chosen));
            test::child<QPushButton>(&d, "SettingsDefaultFolder")->click();
            test::child<QPushButton>(&d, "SettingsOk")->click();
        }
        QCOMPARE(config::SERVERS_DIR(), config::DEFAULT_SERVERS_DIR());

        seam.clear();
        test::write_file(home.path() + QStringLiteral("/a file"), "x");
        {
            ui::SettingsDialog d;
            seam.choose_file_next(home.path() + QStringLiteral("/a file/servers"));
            test::child<QPushButton>(&d, "SettingsChooseFolder")->click();
            test::child<QPushButton>(&d, "SettingsOk")->click();
            QVERIFY(d.isVisible() || d.result() != QDialog::Accepted);
        }
        QCOMPARE(seam.shown_of(QStringLiteral("critical")).size(), 1);
        QCOMPARE(config::SERVERS_DIR(), config::DEFAULT_SERVERS_DIR());
    }

    void offers_the_languages_in_their_own_names()
    {
        test::TempHome home;
        ui::SettingsDialog d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Settings"));
        QStringList items;
        QStringList data;
        for (int i = 0; i < test::child<QComboBox>(&d, "SettingsLanguage")->count(); ++i) {
            items << test::child<QComboBox>(&d, "SettingsLanguage")->itemText(i);
            data << test::child<QComboBox>(&d, "SettingsLanguage")->itemData(i).toString();
        }
        QCOMPARE(items,
                 (QStringList{QStringLiteral("System default"), QStringLiteral("English"), QStringLiteral("Español")}));
        QCOMPARE(data, (QStringList{QStringLiteral("system"), QStringLiteral("en"), QStringLiteral("es")}));
        QCOMPARE(test::child<QPushButton>(&d, "SettingsOk")->text(), QStringLiteral("OK"));
        QCOMPARE(test::child<QPushButton>(&d, "SettingsCancel")->text(), QStringLiteral("Cancel"));
    }

    void opens_on_the_stored_setting_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no settings file
        QTest::addColumn<QString>("selected");
        QTest::addRow("no file") << QByteArray() << QStringLiteral("system");
        QTest::addRow("en") << QByteArray(R"({"language": "en"})") << QStringLiteral("en");
        QTest::addRow("es") << QByteArray(R"({"other": 1, "language": "es"})") << QStringLiteral("es");
        QTest::addRow("system") << QByteArray(R"({"language": "system"})") << QStringLiteral("system");
        QTest::addRow("garbage") << QByteArray("{{{") << QStringLiteral("system");
    }

    void opens_on_the_stored_setting()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, selected);
        test::TempHome home;
        if (!content.isNull())
            test::write_file(settings::settings_path(), content);
        ui::SettingsDialog d;
        QCOMPARE(d.chosen_language(), selected);
    }

    void ok_stores_a_changed_choice_and_tells_when_it_applies_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("choice");
        QTest::addRow("system to es") << QByteArray() << QStringLiteral("es");
        QTest::addRow("es to en") << QByteArray(R"({"language": "es", "keep": true})") << QStringLiteral("en");
        QTest::addRow("en to system") << QByteArray(R"({"language": "en"})") << QStringLiteral("system");
    }

    void ok_stores_a_changed_choice_and_tells_when_it_applies()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, choice);
        test::TempHome home;
        if (!before.isNull())
            test::write_file(settings::settings_path(), before);
        const QJsonObject old = QJsonDocument::fromJson(before).object();
        message_box::Seam seam;
        ui::SettingsDialog d;
        d.show();
        choose(d, choice);
        QTest::mouseClick(test::child<QPushButton>(&d, "SettingsOk"), Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!d.isVisible());
        QCOMPARE(test::boxes(seam), QStringList{NOTICE});
        QCOMPARE(language::stored_language(), choice);
        QJsonObject after = QJsonDocument::fromJson(test::read_file(settings::settings_path())).object();
        QCOMPARE(after.value(QStringLiteral("language")).toString(), choice);
        // What else the file held stays.
        for (auto it = old.begin(); it != old.end(); ++it) {
            if (it.key() != QLatin1String("language"))
                QCOMPARE(after.value(it.key()), it.value());
        }
    }

    void ok_without_a_change_says_nothing()
    {
        test::TempHome home;
        test::write_file(settings::settings_path(), R"({"language": "es"})");
        const QByteArray before = test::read_file(settings::settings_path());
        message_box::Seam seam;
        ui::SettingsDialog d;
        d.show();
        QTest::mouseClick(test::child<QPushButton>(&d, "SettingsOk"), Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(seam.shown().isEmpty());
        QCOMPARE(test::read_file(settings::settings_path()), before);
    }

    void cancel_stores_nothing_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addRow("no file") << QByteArray();
        QTest::addRow("en stored") << QByteArray(R"({"language": "en"})");
    }

    void cancel_stores_nothing()
    {
        QFETCH(QByteArray, before);
        test::TempHome home;
        if (!before.isNull())
            test::write_file(settings::settings_path(), before);
        message_box::Seam seam;
        ui::SettingsDialog d;
        d.show();
        choose(d, QStringLiteral("es"));
        QTest::mouseClick(test::child<QPushButton>(&d, "SettingsCancel"), Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(seam.shown().isEmpty());
        QCOMPARE(QFile::exists(settings::settings_path()), !before.isNull());
        QCOMPARE(test::read_file(settings::settings_path()), before);
    }

    void a_settings_file_that_cannot_be_written_is_told()
    {
        test::TempHome home;
        QVERIFY(QDir().mkpath(settings::settings_path())); // a folder where the file should be
        message_box::Seam seam;
        ui::SettingsDialog d;
        d.show();
        choose(d, QStringLiteral("es"));
        QTest::mouseClick(test::child<QPushButton>(&d, "SettingsOk"), Qt::LeftButton);
        const auto critical = seam.shown_of(QStringLiteral("critical"));
        QCOMPARE(critical.size(), 1);
        QCOMPARE(seam.shown().size(), 1); // and no notice of a change that did not happen
        QCOMPARE(critical[0].title, QStringLiteral("Error"));
        QVERIFY2(critical[0].text.contains(QStringLiteral("settings.json")), qPrintable(critical[0].text));
        QCOMPARE(critical[0].window.data(), &d);
        // The dialog stays open with the choice, to be tried again or cancelled.
        QVERIFY(d.isVisible());
        QCOMPARE(d.chosen_language(), QStringLiteral("es"));
        QCOMPARE(language::stored_language(), QStringLiteral("system"));
    }

    void the_gear_opens_the_dialog()
    {
        test::TempHome home;
        message_box::Seam seam;
        ui::MainWindow w;
        QCOMPARE(test::child<QPushButton>(&w, "BtnSettings")->toolTip(), QStringLiteral("Settings"));
        QVERIFY(!test::child<QPushButton>(&w, "BtnSettings")->isHidden());
        QString opened;
        seam.on_next_dialog([&](QDialog& dialog) {
            opened = QString::fromLatin1(dialog.metaObject()->className());
            auto& settings = static_cast<ui::SettingsDialog&>(dialog);
            choose(settings, QStringLiteral("en"));
            QTest::mouseClick(test::child<QPushButton>(&settings, "SettingsOk"), Qt::LeftButton);
            return dialog.result();
        });
        QTest::mouseClick(test::child<QPushButton>(&w, "BtnSettings"), Qt::LeftButton);
        QCOMPARE(opened, QStringLiteral("hy::ui::SettingsDialog"));
        QVERIFY(seam.unexpected().isEmpty());
        QCOMPARE(seam.shown_of(QStringLiteral("dialog")).value(0).window.data(), &w);
        QCOMPARE(language::stored_language(), QStringLiteral("en"));
    }
};

QTEST_MAIN(TestSettingsDialog)
#include "test_settings_dialog.moc"
