// The mailbox between detached workers and a consumer on the UI thread: delivery on the
// consumer's thread in a later turn, and nothing delivered once the consumer is gone.

#include "core/base/ui_post.h"
#include "support/fake_server_folder.h"

#include <QCoreApplication>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

using namespace hy;
using ui_post::Inbox;

class TestUiPost : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void delivers_on_the_inbox_thread_in_a_later_turn()
    {
        Inbox inbox;
        QThread* ran_on = nullptr;
        int runs = 0;
        bool posted = false;
        std::thread([box = inbox.mailbox(), &ran_on, &runs, &posted] {
            posted = box->post([&] {
                ran_on = QThread::currentThread();
                ++runs;
            });
        }).join();
        QVERIFY(posted);
        QCOMPARE(runs, 0); // queued, not run by the poster
        QVERIFY(test::wait_until([&] { return runs == 1; }, 2000));
        QCOMPARE(ran_on, QCoreApplication::instance()->thread());

        // Also from the consumer's own thread: never re-entrant.
        inbox.mailbox()->post([&] { ++runs; });
        QCOMPARE(runs, 1);
        QVERIFY(test::wait_until([&] { return runs == 2; }, 2000));
    }

    void a_closed_mailbox_drops_queued_and_later_posts()
    {
        int runs = 0;
        std::shared_ptr<ui_post::Mailbox> kept;
        {
            Inbox inbox;
            kept = inbox.mailbox();
            std::thread([box = inbox.mailbox(), &runs] {
                for (int i = 0; i < 5; ++i)
                    box->post([&] { ++runs; });
            }).join();
        } // queued, never run
        QVERIFY(!kept->is_open());
        QVERIFY(!kept->post([&] { ++runs; }));
        QCoreApplication::processEvents();
        QTest::qWait(50);
        QCOMPARE(runs, 0);
    }

    // Workers keep posting while their consumer goes; under the sanitizer build a call
    // reaching the destroyed consumer fails the run.
    void consumers_destroyed_while_workers_post()
    {
        for (int round = 0; round < 50; ++round) {
            struct Consumer {
                int value = 0;
                Inbox inbox;
            };
            auto consumer = std::make_unique<Consumer>();
            std::atomic<bool> go{false};
            std::vector<std::thread> workers;
            for (int w = 0; w < 4; ++w) {
                workers.emplace_back([box = consumer->inbox.mailbox(), c = consumer.get(), &go] {
                    while (!go.load()) {}
                    for (int i = 0; i < 200; ++i)
                        box->post([c] { ++c->value; });
                });
            }
            go.store(true);
            QCoreApplication::processEvents();
            consumer.reset();
            for (auto& t : workers)
                t.join();
            QCoreApplication::processEvents();
        }
    }

    // The work runs on another thread, its result on the consumer's, in a later turn.
    void run_then_works_off_the_thread_and_answers_on_it()
    {
        Inbox inbox;
        QThread* worked_on = nullptr;
        QThread* answered_on = nullptr;
        int answer = 0;
        bool void_done = false;
        ui_post::run_then(
            inbox.mailbox(),
            [&worked_on] {
                worked_on = QThread::currentThread();
                return 42;
            },
            [&](int r) {
                answered_on = QThread::currentThread();
                answer = r;
            });
        ui_post::run_then(
            inbox.mailbox(), [] {}, [&] { void_done = true; });
        QCOMPARE(answer, 0); // never inside the call
        QVERIFY(test::wait_until([&] { return answer == 42 && void_done; }, 5000));
        QVERIFY(worked_on != nullptr);
        QVERIFY(worked_on != QCoreApplication::instance()->thread());
        QCOMPARE(answered_on, QCoreApplication::instance()->thread());
    }

    // A consumer gone before the work ends gets nothing; work that throws ends quietly.
    void run_then_drops_results_for_a_gone_consumer()
    {
        std::atomic<bool> release{false};
        std::atomic<bool> finished{false};
        int answers = 0;
        {
            Inbox inbox;
            ui_post::run_then(
                inbox.mailbox(),
                [&] {
                    while (!release.load())
                        QThread::msleep(5);
                    finished = true;
                    return 1;
                },
                [&](int) { ++answers; });
        }
        release = true;
        QVERIFY(test::wait_until([&] { return finished.load(); }, 5000));
        QTest::qWait(50);
        QCOMPARE(answers, 0);

        std::atomic<bool> after{false};
        ui_post::run_detached([] { throw std::runtime_error("dropped"); });
        ui_post::run_detached([&after] { after = true; });
        QVERIFY(test::wait_until([&] { return after.load(); }, 5000));
    }
};

QTEST_GUILESS_MAIN(TestUiPost)
#include "test_ui_post.moc"
