// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/background_job.h"

namespace tochkomer {

BackgroundJob::BackgroundJob(QProgressBar& progress) : progress_(progress)
{
    poll_.setInterval(100);
    QObject::connect(&poll_, &QTimer::timeout, &progress_, [this] { progress_.setValue(stepsDone_); });
}

BackgroundJob::~BackgroundJob()
{
    stopAsked_ = true;
    if (thread_)
        thread_->wait();
}

void BackgroundJob::start(int steps, Work work, Finished finished)
{
    if (thread_)
        return;
    stopAsked_ = false;
    stepsDone_ = 0;
    finished_ = std::move(finished);
    progress_.setRange(0, steps);
    progress_.setValue(0);
    thread_.reset(QThread::create([this, work = std::move(work)] {
        made_ = work([this](int done) {
            stepsDone_ = done;
            return !stopAsked_;
        });
    }));
    // Heard in the job's own timer, so that a job destroyed first, its bar kept, hears nothing late.
    QObject::connect(thread_.get(), &QThread::finished, &poll_, [this] { finish(); });
    thread_->start();
    poll_.start();
}

void BackgroundJob::stopAndFinish()
{
    if (!thread_)
        return;
    stopAsked_ = true;
    thread_->wait();
    finish();
}

void BackgroundJob::finish()
{
    // Told once: the thread's own finished signal may still be queued after stopAndFinish().
    if (!thread_)
        return;
    poll_.stop();
    thread_->wait();
    thread_.reset();
    const QByteArray made = stopAsked_ ? QByteArray() : std::exchange(made_, {});
    made_.clear();
    if (finished_)
        finished_(made);
}

} // namespace tochkomer
