// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel/theory_keeper.h"

#include <algorithm>

namespace tochkomer {

namespace {

// Works out the rates of the wanted fonts with one worker thread at a time and keeps what was
// found for each font. New wishes, the settle timer, goOn() and the end of a job all lead to
// pump(), which picks the next job: estimates for slow fonts first, then counts, in the order
// wanted. Workers leave the entries alone and post their findings back as queued calls, which run
// on the keeper's thread. Those calls find their entry by working_, so it must not change while
// worker_ is set.
constexpr std::size_t KeptFonts = 16;
constexpr double ReportedStep = 0.005; // the count's progress told at each half per cent

} // namespace

TheoryKeeper::TheoryKeeper(QObject* parent) : QObject(parent)
{
    // Starting a waiting timer again replaces its deadline, so a further edit just puts the next
    // pump off.
    settle_.setSingleShot(true);
    connect(&settle_, &QTimer::timeout, this, &TheoryKeeper::pump);
    // pump() may read this clock before the first change, through goOn(), and elapsed() needs a
    // clock that has been started.
    sinceChange_.start();
}

TheoryKeeper::~TheoryKeeper()
{
    if (worker_) {
        // The thread has to end before the object its lambda points to does. A count looks at the
        // flag as it reports progress; an estimate does not, so wait() then lasts until it is
        // done.
        stopWork_->store(true);
        worker_->wait();
        delete worker_;
    }
}

void TheoryKeeper::want(const std::vector<CodeBook>& codes)
{
    std::vector<Key> wanted;
    for (const CodeBook& code : codes) {
        const Key key = keyOf(code);
        wanted.push_back(key);
        // A font seen before gets its old entry back, with its census, estimate or half-done
        // count; a new one gets an empty entry.
        Entry& entry = entries_[key];
        entry.code = code;
        entry.lastWanted = ++wants_;
    }
    // Asking again for the same fonts in the same order does not restart the quiet time, so it
    // cannot put the work off.
    if (wanted != wanted_) {
        wanted_ = std::move(wanted);
        sinceChange_.restart();
    }
    // Has to follow the change of wanted_, as the fonts listed there are spared.
    forgetOld();
    pump();
}

FontTheory TheoryKeeper::theory(const CodeBook& code) const
{
    const auto found = entries_.find(keyOf(code));
    return found == entries_.end() ? FontTheory{} : found->second.theory;
}

bool TheoryKeeper::isWanted(const Key& key) const
{
    return std::find(wanted_.begin(), wanted_.end(), key) != wanted_.end();
}

bool TheoryKeeper::isCounting() const
{
    // A count giving way to another font is as good as stopped.
    return worker_ && workIsCount_ && isWanted(working_);
}

bool TheoryKeeper::hasStoppedCount() const
{
    // at() finds each key: want() makes the entries, and forgetOld() spares those wanted.
    return std::any_of(wanted_.begin(), wanted_.end(), [this](const Key& key) {
        return entries_.at(key).theory.count == FontTheory::Count::Stopped;
    });
}

void TheoryKeeper::stop()
{
    if (!isCounting())
        return;
    // Tells the worker's closing call that this is a stop, not a giving way, and makes pump() pass
    // the font by until goOn().
    entries_.at(working_).held = true;
    stopWork_->store(true);
}

void TheoryKeeper::goOn()
{
    for (const Key& key : wanted_)
        entries_.at(key).held = false;
    // If the stopped worker has not ended yet, this returns at once; its closing call then finds
    // `held` cleared, and finishWork() pumps the count on.
    pump();
}

void TheoryKeeper::pump()
{
    if (worker_) {
        // A count for a font no longer wanted gives way; kept, it goes on when the font returns.
        if (workIsCount_ && !isWanted(working_))
            stopWork_->store(true);
        return;
    }
    const qint64 quiet = sinceChange_.elapsed();
    // Slow fonts all get their estimates before a count is begun here, so that none waits for its
    // first figures behind another's long count.
    for (const Key& key : wanted_) {
        Entry& entry = entries_.at(key);
        if (!entry.theory.census && !entry.theory.estimate && censusWork(entry.code) > QuickCount) {
            // After 30 ms of quiet the timer is set for the 70 ms still lacking, and pump() then
            // chooses afresh.
            if (quiet < EstimatePauseMs) {
                settle_.start(int(EstimatePauseMs - quiet));
                return;
            }
            startEstimate(entry);
            return;
        }
    }
    for (const Key& key : wanted_) {
        Entry& entry = entries_.at(key);
        if (entry.theory.census || entry.held)
            continue;
        // A quick count needs no pause: it is over before the next edit.
        const bool quick = censusWork(entry.code) <= QuickCount;
        // Returning here keeps the order wanted: a quick font listed after a slow one waits with
        // it.
        if (!quick && quiet < CountPauseMs) {
            settle_.start(int(CountPauseMs - quiet));
            return;
        }
        startCount(entry);
        return;
    }
}

void TheoryKeeper::startEstimate(Entry& entry)
{
    working_ = keyOf(entry.code);
    workIsCount_ = false;
    stopWork_ = std::make_shared<std::atomic<bool>>(false);
    // The thread works on a copy, since want() may write to the entry's code meanwhile.
    const CodeBook code = entry.code;
    worker_ = QThread::create([this, code] {
        std::shared_ptr<const CensusEstimate> estimate;
        if (auto made = estimateCensus(code))
            estimate = std::make_shared<const CensusEstimate>(std::move(*made));
        QMetaObject::invokeMethod(
            this,
            [this, estimate] {
                entries_.at(working_).theory.estimate = estimate;
                finishWork();
            },
            Qt::QueuedConnection);
    });
    worker_->start();
}

void TheoryKeeper::startCount(Entry& entry)
{
    working_ = keyOf(entry.code);
    workIsCount_ = true;
    stopWork_ = std::make_shared<std::atomic<bool>>(false);
    // A count stopped earlier is still here and goes on from the share it had done.
    if (!entry.count)
        entry.count = std::make_shared<CensusCount>(entry.code);
    entry.theory.count = FontTheory::Count::Counting;
    entry.theory.done = entry.count->done();
    std::shared_ptr<CensusCount> count = entry.count;
    auto stopWork = stopWork_;
    worker_ = QThread::create([this, count, stopWork] {
        double told = count->done();
        count->run([&](double done) {
            // With 0.100 told last, 0.103 is passed over and 0.106 is sent, which keeps the event
            // queue from filling with reports.
            if (done >= told + ReportedStep) {
                told = done;
                QMetaObject::invokeMethod(
                    this,
                    [this, done] {
                        entries_.at(working_).theory.done = done;
                        emit changed();
                    },
                    Qt::QueuedConnection);
            }
            return !stopWork->load();
        });
        std::shared_ptr<const DecodingCensus> census;
        if (auto taken = count->census())
            census = std::make_shared<const DecodingCensus>(*taken);
        QMetaObject::invokeMethod(
            this,
            [this, census, done = count->done()] {
                Entry& entry = entries_.at(working_);
                entry.theory.done = done;
                // A count that finished before it noticed a stop is still taken as done.
                if (census) {
                    entry.theory.census = census;
                    entry.theory.count = FontTheory::Count::Done;
                    entry.count.reset();
                } else {
                    // Given way to another font, it is only waiting for its font's return.
                    entry.theory.count = entry.held ? FontTheory::Count::Stopped : FontTheory::Count::NotBegun;
                }
                // The entry must be complete by now: finishWork() emits changed() and may move
                // working_ to the next font.
                finishWork();
                if (census)
                    emit censusTaken();
            },
            Qt::QueuedConnection);
    });
    worker_->start();
    emit changed();
}

void TheoryKeeper::finishWork()
{
    // Posting this call was the thread's last act, so the wait is short; a QThread must not be
    // deleted while it runs.
    worker_->wait();
    worker_->deleteLater();
    worker_ = nullptr;
    // A listener may call want() from here and so start a worker; the pump below then finds it and
    // returns.
    emit changed();
    pump();
}

void TheoryKeeper::forgetOld()
{
    // The fonts least lately wanted go first; never one wanted now or being worked on.
    while (entries_.size() > KeptFonts) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (!isWanted(it->first) && !(worker_ && it->first == working_) &&
                (oldest == entries_.end() || it->second.lastWanted < oldest->second.lastWanted))
                oldest = it;
        // With more than KeptFonts entries in use, the map stays over its limit until some are
        // free.
        if (oldest == entries_.end())
            return;
        entries_.erase(oldest);
    }
}

} // namespace tochkomer
