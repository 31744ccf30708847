// The create-server wizard: navigation, choice cards, validation, the result and
// closing without creating.

#include "support/widgets.h"
#include "ui/message_box.h"
#include "ui/theme.h"
#include "ui/wizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace hy;
using namespace Qt::StringLiterals;
using ui::CreateServerWizard;
using ui::WizardResult;

Q_DECLARE_METATYPE(WizardResult)

namespace {

const QString NEXT = u"Next  →"_s;
const QString CREATE = u"🚀  Create server"_s;

// A wizard parented to a themed host, as the main window opens it, and shown.
struct Fixture {
    QWidget host;
    std::unique_ptr<CreateServerWizard> w;

    Fixture()
    {
        host.setStyleSheet(theme::dark_qss());
        w = std::make_unique<CreateServerWizard>(&host);
        w->show();
    }

    QPushButton* card(const QString& name) const
    {
        if (name == u"vanilla")
            return test::child<QPushButton>(w, "KindVanilla");
        if (name == u"modpack")
            return test::child<QPushButton>(w, "KindModpack");
        if (name == u"playit")
            return test::child<QPushButton>(w, "ExposurePlayit");
        if (name == u"portforward")
            return test::child<QPushButton>(w, "ExposurePortforward");
        return nullptr;
    }

    // Clicks what a user would: a card by its choice, or "back" / "next".
    void act(const QString& action) const
    {
        QPushButton* target = action == u"back"   ? test::child<QPushButton>(w, "WizardBack")
                              : action == u"next" ? test::child<QPushButton>(w, "BtnCreate")
                                                  : card(action);
        QVERIFY2(target, qPrintable(action));
        QTest::mouseClick(target, Qt::LeftButton);
    }

    void act_all(const QStringList& actions) const
    {
        for (const auto& a : actions)
            act(a);
    }
};

const QStringList CARDS = {u"vanilla"_s, u"modpack"_s, u"playit"_s, u"portforward"_s};

} // namespace

class TestWizard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The version lists are asked of a port where nothing listens: the computer is
    // offline for every project.
    void initTestCase()
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const QByteArray closed = "http://127.0.0.1:" + QByteArray::number(probe.serverPort());
        probe.close();
        qputenv("HEARTHYARD_MANIFEST_URL", closed + "/manifest.json");
        for (const char* api : {"HEARTHYARD_PAPER_API", "HEARTHYARD_PURPUR_API", "HEARTHYARD_FABRIC_META"})
            qputenv(api, closed);
    }

    // Offline: a message in plain words and a retry, and Next waits for a version.
    void offline_versions_offer_a_retry()
    {
        message_box::Seam seam;
        Fixture f;
        f.act(u"vanilla"_s);
        auto* status = test::child<QLabel>(f.w, "VersionStatus");
        auto* retry = test::child<QPushButton>(f.w, "VersionRetry");
        QTRY_VERIFY(retry->isVisible());
        QVERIFY2(status->text().contains(u"internet"_s), qPrintable(status->text()));
        QVERIFY(!test::child<QComboBox>(f.w, "GameVersion")->isEnabled());
        f.act(u"next"_s);
        QCOMPARE(seam.shown().size(), 1);
        QCOMPARE(test::child<QStackedWidget>(f.w, "WizardPages")->currentIndex(), 1);
        // Trying again asks again (and fails again here).
        QTest::mouseClick(retry, Qt::LeftButton);
        QVERIFY(!retry->isVisible());
        QTRY_VERIFY(retry->isVisible());
    }

    void navigation_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("selected");

        QTest::addRow("start") << QStringList{} << 0 << QStringList{};
        QTest::addRow("back on the first page") << QStringList{u"back"_s} << 0 << QStringList{};
        QTest::addRow("vanilla card opens its versions") << QStringList{u"vanilla"_s} << 1 << QStringList{u"vanilla"_s};
        QTest::addRow("modpack card skips the versions") << QStringList{u"modpack"_s} << 2 << QStringList{u"modpack"_s};
        QTest::addRow("back keeps the kind") << QStringList{u"vanilla"_s, u"back"_s} << 0 << QStringList{u"vanilla"_s};
        QTest::addRow("the other kind moves the selection")
            << QStringList{u"vanilla"_s, u"back"_s, u"modpack"_s} << 2 << QStringList{u"modpack"_s};
        QTest::addRow("next after going back")
            << QStringList{u"modpack"_s, u"back"_s, u"next"_s} << 2 << QStringList{u"modpack"_s};
        QTest::addRow("both choices") << QStringList{u"modpack"_s, u"playit"_s} << 3
                                      << QStringList{u"modpack"_s, u"playit"_s};
        QTest::addRow("back from settings") << QStringList{u"modpack"_s, u"portforward"_s, u"back"_s} << 2
                                            << QStringList{u"modpack"_s, u"portforward"_s};
        QTest::addRow("the other exposure") << QStringList{u"modpack"_s, u"playit"_s, u"back"_s, u"portforward"_s} << 3
                                            << QStringList{u"modpack"_s, u"portforward"_s};
        QTest::addRow("back twice, then next twice")
            << QStringList{u"modpack"_s, u"playit"_s, u"back"_s, u"back"_s, u"next"_s, u"next"_s} << 3
            << QStringList{u"modpack"_s, u"playit"_s};
    }

    void navigation()
    {
        QFETCH(QStringList, actions);
        QFETCH(int, page);
        QFETCH(QStringList, selected);
        message_box::Seam seam;
        Fixture f;
        f.act_all(actions);

        QCOMPARE(test::child<QStackedWidget>(f.w, "WizardPages")->currentIndex(), page);
        QCOMPARE(test::child<QPushButton>(f.w, "WizardBack")->isEnabled(), page > 0);
        QCOMPARE(test::child<QPushButton>(f.w, "BtnCreate")->text(), page == 3 ? CREATE : NEXT);

        QStringList names, texts, colours;
        for (const QLabel* l : f.w->findChildren<QLabel*>(QRegularExpression(u"^Step(Active|Inactive)$"_s))) {
            names << l->objectName();
            texts << l->text();
            colours << l->palette().color(QPalette::WindowText).name();
        }
        QStringList expected_names, expected_colours;
        for (int i = 0; i < 4; ++i) {
            expected_names << (i == page ? u"StepActive"_s : u"StepInactive"_s);
            // The colour shows that the renamed label was styled again.
            expected_colours << (i == page ? u"#00d4aa"_s : u"#2a3a55"_s);
        }
        QCOMPARE(names, expected_names);
        QCOMPARE(colours, expected_colours);
        QCOMPARE(texts, (QStringList{u"1. Server type"_s, u"2. Version"_s, u"3. Public access"_s, u"4. Settings"_s}));

        for (const auto& c : CARDS) {
            const QString want = selected.contains(c) ? u"true"_s : u"false"_s;
            QVERIFY2(f.card(c)->property("selected").toString() == want, qPrintable(c));
        }
        QVERIFY(seam.shown().isEmpty());
        QVERIFY(f.w->isVisible());
        QVERIFY(!f.w->result_value());
    }

    void validation_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");

        QTest::addRow("no kind") << QStringList{} << "" << 0 << "information"
                                 << "Select"
                                 << "Click one of the options to choose the server type.";
        QTest::addRow("no exposure") << QStringList{u"modpack"_s} << "" << 2 << "information"
                                     << "Select"
                                     << "Click one of the options to choose how friends will connect.";
        QTest::addRow("empty name") << QStringList{u"vanilla"_s, u"playit"_s} << "" << 3 << "warning"
                                    << "Missing name"
                                    << "Enter a name for your server";
        QTest::addRow("blank name") << QStringList{u"modpack"_s, u"portforward"_s} << " \t  " << 3 << "warning"
                                    << "Missing name"
                                    << "Enter a name for your server";
    }

    // Next refuses with one box and stays where it is.
    void validation()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, name);
        QFETCH(int, page);
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, text);
        message_box::Seam seam;
        Fixture f;
        f.act_all(actions);
        test::child<QLineEdit>(f.w, "ServerName")->setText(name);
        f.act(u"next"_s);

        QCOMPARE(seam.shown().size(), 1);
        QCOMPARE(seam.shown()[0].kind, kind);
        QCOMPARE(seam.shown()[0].title, title);
        QCOMPARE(seam.shown()[0].text, text);
        QCOMPARE(test::child<QStackedWidget>(f.w, "WizardPages")->currentIndex(), page);
        QVERIFY(f.w->isVisible());
        QVERIFY(!f.w->result_value());
    }

    void result_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("emoji"); // invalid: the field is left as it starts
        QTest::addColumn<bool>("cracked");
        QTest::addColumn<int>("ram");
        QTest::addColumn<WizardResult>("expected");

        const QStringList vp = {u"vanilla"_s, u"playit"_s};
        QTest::addRow("only a name") << vp << "Survival" << QVariant() << true << 8
                                     << WizardResult{u"Survival"_s, u"vanilla"_s, u"playit"_s, true, 8, u"🧱"_s};
        QTest::addRow("blanks trimmed") << vp << "  My Server \t" << QVariant(u" ⚔️ "_s) << true << 8
                                        << WizardResult{u"My Server"_s, u"vanilla"_s, u"playit"_s, true, 8,
                                                        u"⚔️"_s};
        QTest::addRow("empty icon") << vp << "a" << QVariant(QString()) << true << 8
                                    << WizardResult{u"a"_s, u"vanilla"_s, u"playit"_s, true, 8, u"🧱"_s};
        QTest::addRow("blank icon") << vp << "a" << QVariant(u"   "_s) << true << 8
                                    << WizardResult{u"a"_s, u"vanilla"_s, u"playit"_s, true, 8, u"🧱"_s};
        // Four UTF-16 units: the first emoji takes two.
        QTest::addRow("icon cut to its length")
            << vp << "a" << QVariant(u"🧱⚔️🌲"_s) << true << 8
            << WizardResult{u"a"_s, u"vanilla"_s, u"playit"_s, true, 8, u"🧱⚔️"_s};
        QTest::addRow("pack, port forwarding, premium only, 24 GB")
            << QStringList{u"modpack"_s, u"portforward"_s} << "Pack" << QVariant(u"🌲"_s) << false << 24
            << WizardResult{u"Pack"_s, u"modpack"_s, u"portforward"_s, false, 24, u"🌲"_s};
        QTest::addRow("last choices count")
            << QStringList{u"vanilla"_s, u"playit"_s, u"back"_s, u"back"_s, u"modpack"_s, u"portforward"_s} << "x"
            << QVariant() << true << 2 << WizardResult{u"x"_s, u"modpack"_s, u"portforward"_s, true, 2, u"🧱"_s};
    }

    void result()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, name);
        QFETCH(QVariant, emoji);
        QFETCH(bool, cracked);
        QFETCH(int, ram);
        QFETCH(WizardResult, expected);
        message_box::Seam seam;
        Fixture f;
        f.act_all(actions);
        test::child<QLineEdit>(f.w, "ServerName")->setText(name);
        if (emoji.isValid())
            test::child<QLineEdit>(f.w, "ServerEmoji")->setText(emoji.toString());
        if (!cracked)
            QTest::mouseClick(test::child<QCheckBox>(f.w, "CrackedMode"), Qt::LeftButton, {},
                              QPoint(10, test::child<QCheckBox>(f.w, "CrackedMode")->height() / 2));
        test::child<QSpinBox>(f.w, "RamField")->setValue(ram);
        f.act(u"next"_s);

        QVERIFY(seam.shown().isEmpty());
        QCOMPARE(f.w->result(), int(QDialog::Accepted));
        QVERIFY(!f.w->isVisible());
        const auto got = f.w->result_value();
        QVERIFY(got);
        QCOMPARE(got->name, expected.name);
        QCOMPARE(got->kind, expected.kind);
        QCOMPARE(got->exposure, expected.exposure);
        QCOMPARE(got->allow_non_premium, expected.allow_non_premium);
        QCOMPARE(got->ram_gb, expected.ram_gb);
        QCOMPARE(got->emoji, expected.emoji);
    }

    // The field's length is counted in UTF-16 units and cut where it falls; a half
    // emoji left by the cut is dropped instead of being kept (and stored as "?").
    void icon_keeps_whole_characters_data()
    {
        QTest::addColumn<QStringList>("inserts");
        QTest::addColumn<QString>("shown");
        QTest::addRow("letter, then two trees pasted") << QStringList{u"a"_s, u"🌲🌲"_s} << u"a🌲"_s;
        QTest::addRow("three letters, then a tree") << QStringList{u"abc"_s, u"🌲"_s} << u"abc"_s;
        QTest::addRow("two trees fit") << QStringList{u"🌲🌲"_s} << u"🌲🌲"_s;
        QTest::addRow("tree, letter, tree") << QStringList{u"🌲"_s, u"a"_s, u"🌲"_s} << u"🌲a"_s;
        QTest::addRow("sword with its selector") << QStringList{u"ab"_s, u"⚔️"_s} << u"ab⚔️"_s;
    }

    void icon_keeps_whole_characters()
    {
        QFETCH(QStringList, inserts);
        QFETCH(QString, shown);
        message_box::Seam seam;
        Fixture f;
        f.act_all({u"vanilla"_s, u"playit"_s});
        test::child<QLineEdit>(f.w, "ServerName")->setText(u"n"_s);
        test::child<QLineEdit>(f.w, "ServerEmoji")->clear();
        for (const auto& piece : inserts)
            test::child<QLineEdit>(f.w, "ServerEmoji")->insert(piece);
        QCOMPARE(test::child<QLineEdit>(f.w, "ServerEmoji")->text(), shown);
        f.act(u"next"_s);
        QVERIFY(f.w->result_value());
        QCOMPARE(f.w->result_value()->emoji, shown);
    }

    // Return in a field acts as Next: it refuses a missing name, then creates.
    void return_in_the_name_field_acts_as_next()
    {
        message_box::Seam seam;
        Fixture f;
        f.act_all({u"vanilla"_s, u"playit"_s});
        test::child<QLineEdit>(f.w, "ServerName")->setFocus();
        QTest::keyClick(test::child<QLineEdit>(f.w, "ServerName"), Qt::Key_Return);
        QCOMPARE(seam.shown_of(u"warning"_s).size(), 1);
        QVERIFY(f.w->isVisible());

        QTest::keyClicks(test::child<QLineEdit>(f.w, "ServerName"), u"Typed"_s);
        QTest::keyClick(test::child<QLineEdit>(f.w, "ServerName"), Qt::Key_Return);
        QCOMPARE(f.w->result(), int(QDialog::Accepted));
        QVERIFY(f.w->result_value());
        QCOMPARE(f.w->result_value()->name, u"Typed"_s);
    }

    void closing_creates_nothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("Close button") << "close";
        QTest::addRow("Escape") << "escape";
        QTest::addRow("window close") << "window";
    }

    // Run modally as the caller does; everything filled in, then closed instead of
    // created.
    void closing_creates_nothing()
    {
        QFETCH(QString, how);
        message_box::Seam seam;
        QWidget host;
        host.setStyleSheet(theme::dark_qss());
        CreateServerWizard w(&host);
        QTimer::singleShot(0, &w, [&] {
            QTest::mouseClick(test::child<QPushButton>(&w, "KindVanilla"), Qt::LeftButton);
            QTest::mouseClick(test::child<QPushButton>(&w, "ExposurePlayit"), Qt::LeftButton);
            test::child<QLineEdit>(&w, "ServerName")->setFocus();
            QTest::keyClicks(test::child<QLineEdit>(&w, "ServerName"), u"Ready"_s);
            if (how == u"close")
                QTest::mouseClick(test::child<QPushButton>(&w, "WizardClose"), Qt::LeftButton);
            else if (how == u"escape")
                QTest::keyClick(test::child<QLineEdit>(&w, "ServerName"), Qt::Key_Escape);
            else
                w.close();
        });
        // Should the closing fail, end the loop with a code that fails the test.
        QTimer::singleShot(5000, &w, [&] { w.done(99); });
        QCOMPARE(w.exec(), int(QDialog::Rejected));
        QVERIFY(!w.result_value());
        QVERIFY(seam.shown().isEmpty());
    }
};

QTEST_MAIN(TestWizard)
#include "test_wizard.moc"
