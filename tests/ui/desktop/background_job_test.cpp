// SPDX-License-Identifier: GPL-3.0-or-later
// The work a dialog runs off its thread, as its user sees it: the bar follows the steps done, the
// result arrives once, and a stop (the button, the dialog closed or destroyed) leaves nothing made.
#include "desktop/background_job.h"

#include <QApplication>
#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace tochkomer {
namespace {

// A work of `steps` steps that waits, after `holdAfter` of them (none: before the first), until it is let go or stopped;
// it notes whether it was told to stop and on which thread its result was heard.
struct HeldWork {
    int steps = 10;
    int holdAfter = 3;
    std::atomic<bool> letGo = false;
    std::atomic<bool> toldToStop = false;
    std::atomic<bool> began = false;
    int heard = 0;
    QByteArray result;
    bool heardOnWindowThread = false;

    BackgroundJob::Work work()
    {
        return [this](const std::function<bool(int)>& goOn) {
            began = true;
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (holdAfter == 0 && !letGo && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            for (int step = 1; step <= steps; ++step) {
                if (!goOn(step)) {
                    toldToStop = true;
                    return QByteArray("stopped, but made something all the same");
                }
                while (step == holdAfter && !letGo && std::chrono::steady_clock::now() < until)
                    // Asked each time whether to go on, as a long step of the real work is.
                    if (!goOn(step)) {
                        toldToStop = true;
                        return QByteArray("stopped, but made something all the same");
                    } else
                        std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            return QByteArray("made");
        };
    }
    BackgroundJob::Finished finished()
    {
        return [this](const QByteArray& made) {
            ++heard;
            result = made;
            heardOnWindowThread = QThread::currentThread() == QApplication::instance()->thread();
        };
    }
};

TEST(BackgroundJob, TheBarFollowsTheStepsAndTheResultArrivesOnceOnTheWindowsThread)
{
    QProgressBar bar;
    BackgroundJob job(bar);
    HeldWork held;
    job.start(held.steps, held.work(), held.finished());
    EXPECT_TRUE(job.running());
    EXPECT_EQ(bar.minimum(), 0);
    EXPECT_EQ(bar.maximum(), held.steps) << "the bar runs to the number of steps";
    EXPECT_EQ(bar.value(), 0) << "the bar starts empty";
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.value() == held.holdAfter; }, 10'000))
        << "the bar shows " << bar.value() << " while the work has done " << held.holdAfter << " steps";
    EXPECT_EQ(held.heard, 0) << "the result was told before the work ended";

    // A second start while it works is refused: the first one goes on alone.
    HeldWork second;
    job.start(second.steps, second.work(), second.finished());
    held.letGo = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !job.running(); }, 10'000)) << "the work never ended";
    QTest::qWait(150);
    EXPECT_FALSE(second.began) << "a second work ran beside the first";
    EXPECT_EQ(second.heard, 0);
    EXPECT_EQ(held.heard, 1) << "the result must be told once";
    EXPECT_EQ(held.result, QByteArray("made"));
    EXPECT_TRUE(held.heardOnWindowThread) << "the result was told on the work's thread";
    EXPECT_FALSE(held.toldToStop);
}

// Stopped by its button, closed or destroyed while it works: the work is told to stop and what
// it made is thrown away; closing tells the dialog at once, destroying tells nobody. A new start
// after a stop runs whole, its bar from nought.
TEST(BackgroundJob, AStoppedWorkLeavesNothingMadeAndTheNextOneRunsWhole)
{
    enum class Stop { Button, Close, Destroy };
    for (const Stop how : {Stop::Button, Stop::Close, Stop::Destroy}) {
        SCOPED_TRACE(how == Stop::Button ? "stop button" : how == Stop::Close ? "dialog closed" : "dialog destroyed");
        QProgressBar bar;
        auto job = std::make_unique<BackgroundJob>(bar);
        HeldWork held;
        job->start(held.steps, held.work(), held.finished());
        ASSERT_TRUE(QTest::qWaitFor([&] { return bar.value() == held.holdAfter; }, 10'000));
        switch (how) {
        case Stop::Button:
            job->stop();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !job->running(); }, 10'000)) << "the work did not stop";
            break;
        case Stop::Close:
            job->stopAndFinish();
            EXPECT_FALSE(job->running());
            EXPECT_EQ(held.heard, 1) << "closing must tell the dialog at once";
            break;
        case Stop::Destroy:
            job.reset();
            break;
        }
        EXPECT_TRUE(held.toldToStop) << "the work was never told to stop";
        QTest::qWait(150); // the thread's own end, queued, must tell nothing more
        EXPECT_EQ(held.heard, how == Stop::Destroy ? 0 : 1);
        EXPECT_TRUE(held.result.isEmpty()) << "a stopped work's bytes were passed on: " << held.result.toStdString();
        if (!job)
            continue;

        HeldWork next;
        next.holdAfter = 0;
        next.steps = 4;
        job->start(next.steps, next.work(), next.finished());
        // Until the work reports, the bar shows none of the last work's steps.
        QTest::qWait(250);
        EXPECT_EQ(bar.value(), 0) << "the new work's bar starts where the last one stopped";
        next.letGo = true;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !job->running(); }, 10'000));
        EXPECT_EQ(next.heard, 1);
        EXPECT_EQ(next.result, QByteArray("made")) << "the work after a stop was stopped too";
    }
}

} // namespace
} // namespace tochkomer
