// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProgressBar>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

namespace tochkomer {

// Bytes made on a thread of their own, for a dialog that shows how far the work has gone and
// offers to stop it. The work is told, after each step, how many steps it has done, and goes on
// while it is answered true; what it made reaches `finished` on the window's thread, empty when
// it was stopped.
class BackgroundJob final {
public:
    using Work = std::function<QByteArray(const std::function<bool(int)>& goOn)>;
    using Finished = std::function<void(const QByteArray& made)>;

    explicit BackgroundJob(QProgressBar& progress);
    ~BackgroundJob(); // stops the work and waits for it; `finished` is not told

    void start(int steps, Work work, Finished finished);
    void stop() { stopAsked_ = true; }
    // Stops the work, waits for it and tells `finished` at once: for a dialog that closes.
    void stopAndFinish();
    bool running() const { return thread_ != nullptr; }

private:
    void finish();

    QProgressBar& progress_;
    QTimer poll_;
    std::unique_ptr<QThread> thread_;
    std::atomic<bool> stopAsked_ = false;
    std::atomic<int> stepsDone_ = 0;
    QByteArray made_; // by the work, read once it has finished
    Finished finished_;
};

} // namespace tochkomer
