// The main window's home page: empty state, cards, their labels, clicks and status.

#include "core/server/config.h"
#include "core/server/server_manager.h"
#include "support/test_support.h"
#include "support/widgets.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/server_grid.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QUrl>
#include <QtTest>

#include <optional>

using namespace hy;
using json_io::Json;
using ui::MainWindow;
using ui::ServerCard;
using ui::ServerGrid;

namespace {

QString label_text(const QWidget* card, const char* object_name)
{
    const auto* l = card->findChild<QLabel*>(QString::fromLatin1(object_name));
    return l ? l->text() : QStringLiteral("<missing>");
}

QList<ServerCard*> cards_in_order(const ServerGrid& grid)
{
    QList<ServerCard*> cards;
    for (int i = 0; i < test::child<QGridLayout>(&grid, "CardGrid")->count(); ++i) {
        if (auto* c = qobject_cast<ServerCard*>(test::child<QGridLayout>(&grid, "CardGrid")->itemAt(i)->widget()))
            cards.append(c);
    }
    return cards;
}

} // namespace

class TestServerGrid : public QObject {
    Q_OBJECT

    std::optional<test::TempHome> m_home;

    void write_servers(const Json& servers) { json_io::write_json(config::DB_PATH(), Json{{"servers", servers}}); }

private Q_SLOTS:
    void init()
    {
        m_home.emplace();
        config::ensure_dirs();
    }
    void cleanup() { m_home.reset(); }

    void empty_state_data()
    {
        QTest::addColumn<bool>("with_file");
        QTest::addRow("no catalogue file") << false;
        QTest::addRow("empty server list") << true;
    }

    void empty_state()
    {
        QFETCH(bool, with_file);
        if (with_file)
            write_servers(Json::array());
        MainWindow w;
        w.show();
        QVERIFY(test::child<QWidget>(test::child<ui::ServerGrid>(&w, "ServerGrid"), "EmptyGrid")->isVisible());
        QVERIFY(!test::child<QScrollArea>(test::child<ui::ServerGrid>(&w, "ServerGrid"), "GridScroll")->isVisible());
        QVERIFY(test::child<QPushButton>(&w, "BtnCreate")->isVisible());
        QVERIFY(!test::child<QPushButton>(&w, "BtnBack")->isVisible());
        QVERIFY(!test::child<QPushButton>(&w, "TopPower")->isVisible());
        QCOMPARE(test::child<QPushButton>(&w, "BtnCreate")->text(), QStringLiteral("＋  Create server"));
        QCOMPARE(test::child<QStackedLayout>(&w, "PageStack")->currentIndex(), 0);
        QCOMPARE(
            label_text(test::child<QWidget>(test::child<ui::ServerGrid>(&w, "ServerGrid"), "EmptyGrid"), "EmptyTitle"),
            QStringLiteral("You don't have any servers yet"));
        QCOMPARE(label_text(test::child<QWidget>(test::child<ui::ServerGrid>(&w, "ServerGrid"), "EmptyGrid"),
                            "EmptySubtitle"),
                 QStringLiteral("Click \"Create server\" to start"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Hearthyard"));
        QCOMPARE(w.size(), QSize(1100, 750));
    }

    void four_servers_three_and_one_with_equal_columns()
    {
        Json servers = Json::array();
        for (int i = 0; i < 4; ++i)
            servers.push_back(
                {{"id", "id" + std::to_string(i)}, {"name", "S" + std::to_string(i)}, {"kind", "vanilla"}});
        write_servers(servers);
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        QVERIFY(!test::child<QWidget>(test::child<ui::ServerGrid>(&w, "ServerGrid"), "EmptyGrid")->isVisible());
        QVERIFY(test::child<QScrollArea>(test::child<ui::ServerGrid>(&w, "ServerGrid"), "GridScroll")->isVisible());
        const auto cards = cards_in_order(*test::child<ui::ServerGrid>(&w, "ServerGrid"));
        QCOMPARE(cards.size(), 4);
        const QList<QPoint> expected = {{0, 0}, {0, 1}, {0, 2}, {1, 0}};
        for (int i = 0; i < 4; ++i) {
            int row, col, rs, cs;
            test::child<QGridLayout>(test::child<ui::ServerGrid>(&w, "ServerGrid"), "CardGrid")
                ->getItemPosition(test::child<QGridLayout>(test::child<ui::ServerGrid>(&w, "ServerGrid"), "CardGrid")
                                      ->indexOf(cards[i]),
                                  &row, &col, &rs, &cs);
            QCOMPARE(QPoint(row, col), expected[i]);
            QCOMPARE(label_text(cards[i], "CardName"), QStringLiteral("S%1").arg(i));
        }
        for (int c = 0; c < 3; ++c)
            QCOMPARE(
                test::child<QGridLayout>(test::child<ui::ServerGrid>(&w, "ServerGrid"), "CardGrid")->columnStretch(c),
                1);
        // Equal shares of the width, give or take the pixel that does not divide.
        for (int i = 1; i < 4; ++i)
            QVERIFY2(qAbs(cards[i]->width() - cards[0]->width()) <= 1, qPrintable(QString::number(cards[i]->width())));
        QVERIFY(cards[0]->width() >= 260);
    }

    // One card built afresh (its server's health changed) keeps its place and its
    // click; the other cards stay as they are.
    void one_card_refreshed_in_place()
    {
        Json servers = Json::array();
        for (int i = 0; i < 4; ++i)
            servers.push_back(
                {{"id", "id" + std::to_string(i)}, {"name", "S" + std::to_string(i)}, {"kind", "vanilla"}});
        write_servers(servers);
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const auto card_at = [&](int row, int column) {
            return qobject_cast<ServerCard*>(
                test::child<QGridLayout>(test::child<ui::ServerGrid>(&w, "ServerGrid"), "CardGrid")
                    ->itemAtPosition(row, column)
                    ->widget());
        };
        const QList<ServerCard*> before = {card_at(0, 0), card_at(0, 1), card_at(0, 2), card_at(1, 0)};

        QVERIFY(test::child<ui::ServerGrid>(&w, "ServerGrid")->refresh_card(QStringLiteral("id1")));
        QVERIFY(!test::child<ui::ServerGrid>(&w, "ServerGrid")->refresh_card(QStringLiteral("not there")));
        QCOMPARE(test::child<QGridLayout>(test::child<ui::ServerGrid>(&w, "ServerGrid"), "CardGrid")->count(), 4);
        ServerCard* fresh = card_at(0, 1);
        QVERIFY(fresh != before[1]);
        QCOMPARE(label_text(fresh, "CardName"), QStringLiteral("S1"));
        QCOMPARE(card_at(0, 0), before[0]);
        QCOMPARE(card_at(0, 2), before[2]);
        QCOMPARE(card_at(1, 0), before[3]);
        QTRY_VERIFY(fresh->isVisible());
        QCOMPARE(test::child<ui::ServerGrid>(&w, "ServerGrid")->card_of(QStringLiteral("id1")), fresh);
        QSignalSpy selected(test::child<ui::ServerGrid>(&w, "ServerGrid"), &ServerGrid::server_selected);
        QTest::mouseClick(fresh, Qt::LeftButton);
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected[0][0].toString(), QStringLiteral("id1"));
    }

    void card_labels_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("emoji");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addRow("vanilla") << QByteArray(R"({"id":"a","name":"Survival","kind":"vanilla","emoji":"⚔️"})")
                                 << "⚔️"
                                 << "Survival"
                                 << "⚡ Vanilla";
        QTest::addRow("modpack") << QByteArray(R"({"id":"a","name":"Pack","kind":"modpack","emoji":"🌲"})") << "🌲"
                                 << "Pack"
                                 << "modpack";
        QTest::addRow("bmc5") << QByteArray(R"({"id":"a","name":"B","kind":"bmc5","emoji":"🟩"})") << "🟩"
                              << "B"
                              << "📦 Better MC 5";
        QTest::addRow("missing name, emoji and kind") << QByteArray(R"({"id":"a"})") << "🧱"
                                                      << "(unnamed)"
                                                      << "";
    }

    void card_labels()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, emoji);
        QFETCH(QString, name);
        QFETCH(QString, kind);
        ServerCard card(Json::parse(entry.toStdString()));
        QCOMPARE(card.objectName(), QStringLiteral("ServerCard"));
        QCOMPARE(label_text(&card, "CardEmoji"), emoji);
        QCOMPARE(label_text(&card, "CardName"), name);
        QCOMPARE(label_text(&card, "CardKind"), kind);
        QCOMPARE(label_text(&card, "CardStatus"), QStringLiteral("○ OFFLINE"));
        QCOMPARE(card.cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(card.minimumWidth() == 260 && card.minimumHeight() == 170);
    }

    void any_mouse_button_opens_the_server_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QStringList>("emitted");
        const QByteArray with_id = R"({"id":"abc123","name":"x"})";
        QTest::addRow("left") << Qt::LeftButton << with_id << QStringList{QStringLiteral("abc123")};
        QTest::addRow("right") << Qt::RightButton << with_id << QStringList{QStringLiteral("abc123")};
        QTest::addRow("middle") << Qt::MiddleButton << with_id << QStringList{QStringLiteral("abc123")};
        QTest::addRow("no id") << Qt::LeftButton << QByteArray(R"({"name":"x"})") << QStringList{};
        QTest::addRow("empty id") << Qt::LeftButton << QByteArray(R"({"id":"","name":"x"})") << QStringList{};
    }

    void any_mouse_button_opens_the_server()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QByteArray, entry);
        QFETCH(QStringList, emitted);
        ServerGrid grid;
        grid.set_servers({Json::parse(entry.toStdString())});
        QSignalSpy spy(&grid, &ServerGrid::server_selected);
        const auto cards = cards_in_order(grid);
        QCOMPARE(cards.size(), 1);
        QTest::mousePress(cards[0], button);
        QStringList got;
        for (const auto& args : spy)
            got << args.at(0).toString();
        QCOMPARE(got, emitted);
    }

    void incomplete_card_data()
    {
        QTest::addColumn<QByteArray>("mark"); // the entry's install_incomplete member; empty: none
        QTest::addColumn<bool>("incomplete");
        QTest::addRow("no mark: an entry of before") << QByteArray() << false;
        QTest::addRow("marked") << QByteArray("true") << true;
        QTest::addRow("marked off") << QByteArray("false") << false;
        QTest::addRow("not a boolean") << QByteArray(R"("yes")") << false;
    }

    // A server whose installation has not ended well: the card says so in place of a
    // status, offers "Finish installing" and "Delete", and a click on it opens no page.
    // Built afresh in its place, it keeps its actions.
    void incomplete_card()
    {
        QFETCH(QByteArray, mark);
        QFETCH(bool, incomplete);
        QByteArray entry = R"({"id":"a","name":"Half","kind":"vanilla")";
        if (!mark.isEmpty())
            entry += R"(,"install_incomplete":)" + mark;
        entry += "}";
        ServerGrid grid;
        grid.set_servers({Json::parse(entry.toStdString())});
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QSignalSpy selected(&grid, &ServerGrid::server_selected);
        QSignalSpy finish(&grid, &ServerGrid::finish_install_requested);
        QSignalSpy remove(&grid, &ServerGrid::delete_requested);

        ServerCard* card = cards_in_order(grid).value(0);
        QVERIFY(card);
        QCOMPARE(label_text(card, "CardStatus"),
                 incomplete ? QStringLiteral("⚠ Incomplete") : QStringLiteral("○ OFFLINE"));
        QCOMPARE(label_text(card, "CardIncomplete"),
                 incomplete ? QStringLiteral("This server is not completely installed: it cannot start yet.")
                            : QStringLiteral("<missing>"));
        QCOMPARE(card->findChild<QLabel*>(QStringLiteral("CardBackup"))->isVisible(), !incomplete);
        QCOMPARE(card->cursor().shape(), incomplete ? Qt::ArrowCursor : Qt::PointingHandCursor);
        QTest::mouseClick(card, Qt::LeftButton);
        QCOMPARE(selected.size(), incomplete ? 0 : 1);
        if (!incomplete) {
            QVERIFY(!card->findChild<QPushButton*>(QStringLiteral("CardFinishInstall")));
            QVERIFY(!card->findChild<QPushButton*>(QStringLiteral("CardDelete")));
            return;
        }

        QVERIFY(grid.refresh_card(QStringLiteral("a")));
        card = cards_in_order(grid).value(0);
        QTRY_VERIFY(card->isVisible());
        QCOMPARE(test::child<QPushButton>(card, "CardFinishInstall")->text(), QStringLiteral("Finish installing"));
        QCOMPARE(test::child<QPushButton>(card, "CardDelete")->text(), QStringLiteral("Delete"));
        QTest::mouseClick(test::child<QPushButton>(card, "CardFinishInstall"), Qt::LeftButton);
        QTest::mouseClick(test::child<QPushButton>(card, "CardDelete"), Qt::LeftButton);
        QCOMPARE(finish.size(), 1);
        QCOMPARE(finish[0][0].toString(), QStringLiteral("a"));
        QCOMPARE(remove.size(), 1);
        QCOMPARE(remove[0][0].toString(), QStringLiteral("a"));
        QCOMPARE(selected.size(), 0);
    }

    void deleting_from_an_incomplete_card_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("deleted");
        QTest::addRow("yes") << "yes" << QStringList{u"question: ⚠️ Delete server"_qs, u"information: Delete"_qs}
                             << true;
        QTest::addRow("no") << "no" << QStringList{u"question: ⚠️ Delete server"_qs} << false;
        QTest::addRow("its Java runs") << "running" << QStringList{u"warning: Delete"_qs} << false;
    }

    // The card's Delete takes the server page's way: its question, and the folder
    // moved among the deleted ones; a server whose Java runs is not deleted.
    void deleting_from_an_incomplete_card()
    {
        QFETCH(QString, situation);
        QFETCH(QStringList, shown);
        QFETCH(bool, deleted);
        Json entry = server_manager::create_server_entry(QStringLiteral("Half"), QStringLiteral("vanilla"));
        server_manager::set_install_incomplete(entry, true);
        server_manager::update_server(entry);
        const QString path = json_io::text(entry, "path");
        test::write_file(path + QStringLiteral("/runtime/partial"), "x");
        std::optional<test::Child> java;
        if (situation == u"running")
            java.emplace(
                test::sleeper_copy(QStringLiteral("java")),
                QStringList{QStringLiteral("-jar"), path + QStringLiteral("/server.jar"), QStringLiteral("nogui")},
                path);
        message_box::Seam seam;
        if (situation != u"running")
            seam.answer_next(situation == u"yes" ? QMessageBox::Yes : QMessageBox::No);
        MainWindow w;
        test::child<QPushButton>(cards_in_order(*test::child<ui::ServerGrid>(&w, "ServerGrid")).value(0), "CardDelete")
            ->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QStringList got;
        for (const auto& b : seam.shown())
            got << b.kind + QStringLiteral(": ") + b.title;
        QCOMPARE(got, shown);
        QVERIFY(seam.unexpected().isEmpty());
        QCOMPARE(server_manager::list_servers().empty(), deleted);
        QCOMPARE(QFileInfo::exists(path), !deleted);
        QCOMPARE(QDir(config::DELETED_DIR()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), deleted ? 1 : 0);
        QCOMPARE(cards_in_order(*test::child<ui::ServerGrid>(&w, "ServerGrid")).size(), deleted ? 0 : 1);
    }

    void running_server_shows_online_in_the_accent_colour()
    {
        const auto entry = server_manager::create_server_entry(QStringLiteral("Live"), QStringLiteral("vanilla"));
        const QString path = json_io::text(entry, "path");
        test::Child java(test::sleeper_copy(QStringLiteral("java")),
                         {QStringLiteral("-jar"), path + QStringLiteral("/server.jar"), QStringLiteral("nogui")}, path);

        ServerCard card(entry);
        QCOMPARE(label_text(&card, "CardStatus"), QStringLiteral("● ONLINE"));
        QCOMPARE(card.findChild<QLabel*>(QStringLiteral("CardStatus"))->property("state").toString(),
                 QStringLiteral("online"));

        // The status is taken once, when the card is built.
        java.end();
        QCOMPARE(label_text(&card, "CardStatus"), QStringLiteral("● ONLINE"));
        ServerCard rebuilt(entry);
        QCOMPARE(label_text(&rebuilt, "CardStatus"), QStringLiteral("○ OFFLINE"));
    }

    void back_re_reads_the_catalogue()
    {
        write_servers(Json::array({{{"id", "a"}, {"name", "A"}}, {{"id", "b"}, {"name", "B"}}}));
        MainWindow w;
        QCOMPARE(cards_in_order(*test::child<ui::ServerGrid>(&w, "ServerGrid")).size(), 2);
        server_manager::delete_server(QStringLiteral("a"), false);
        w.go_home();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto cards = cards_in_order(*test::child<ui::ServerGrid>(&w, "ServerGrid"));
        QCOMPARE(cards.size(), 1);
        QCOMPARE(label_text(cards[0], "CardName"), QStringLiteral("B"));
        QCOMPARE(test::child<ui::ServerGrid>(&w, "ServerGrid")->findChildren<ServerCard*>().size(), 1);
    }

    void unreadable_catalogue_opens_the_window_with_a_critical_box()
    {
        test::write_file(config::DB_PATH(), "{ broken");
        message_box::Seam seam;
        MainWindow w;
        w.show();
        QTRY_COMPARE(seam.shown_of(QStringLiteral("critical")).size(), 1);
        const auto box = seam.shown_of(QStringLiteral("critical")).front();
        QVERIFY2(box.text.contains(config::DB_PATH()), qPrintable(box.text));
        QVERIFY2(box.text.contains(QStringLiteral("parse error")), qPrintable(box.text));
        QVERIFY(w.isVisible());
        QCOMPARE(test::read_file(config::DB_PATH()), QByteArray("{ broken"));
        QVERIFY(seam.unexpected().isEmpty());

        // Below the title, the home names the file and offers its folder.
        QVERIFY(test::child<QWidget>(test::child<ui::ServerGrid>(&w, "ServerGrid"), "UnreadableGrid")->isVisible());
        QVERIFY(!test::child<QWidget>(test::child<ui::ServerGrid>(&w, "ServerGrid"), "EmptyGrid")->isVisible());
        QCOMPARE(test::child<QLabel>(test::child<ui::ServerGrid>(&w, "ServerGrid"), "UnreadableFile")->text(),
                 QDir::toNativeSeparators(config::DB_PATH()));
        QCOMPARE(test::child<QLabel>(test::child<ui::ServerGrid>(&w, "ServerGrid"), "UnreadableFile")->textFormat(),
                 Qt::PlainText);
        QVERIFY(test::child<QLabel>(test::child<ui::ServerGrid>(&w, "ServerGrid"), "UnreadableReason")
                    ->text()
                    .contains(QStringLiteral("parse error")));
        test::child<QPushButton>(test::child<ui::ServerGrid>(&w, "ServerGrid"), "OpenCatalogueFolder")->click();
        QCOMPARE(seam.shown_of(QStringLiteral("browser")).size(), 1);
        QCOMPARE(QUrl(seam.shown_of(QStringLiteral("browser")).front().text).toLocalFile(),
                 QFileInfo(config::DB_PATH()).absolutePath());

        // Mended, and read again: the cards come back.
        write_servers(Json::array({{{"id", "a"}, {"name", "A"}}}));
        test::child<QPushButton>(test::child<ui::ServerGrid>(&w, "ServerGrid"), "ReadCatalogueAgain")->click();
        QVERIFY(!test::child<QWidget>(test::child<ui::ServerGrid>(&w, "ServerGrid"), "UnreadableGrid")->isVisible());
        QCOMPARE(cards_in_order(*test::child<ui::ServerGrid>(&w, "ServerGrid")).size(), 1);
    }
};

QTEST_MAIN(TestServerGrid)
#include "test_server_grid.moc"
