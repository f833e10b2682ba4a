// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/channel/census_estimate.h"

#include <QElapsedTimer>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <map>
#include <memory>
#include <vector>

namespace tochkomer {

// What is known of a font's rates: its census when counted whole, else an estimate, and how far
// the count has gone.
struct FontTheory {
    enum class Count { NotBegun, Counting, Stopped, Done };
    std::shared_ptr<const DecodingCensus> census;
    std::shared_ptr<const CensusEstimate> estimate;
    Count count = Count::NotBegun;
    double done = 0; // the count's own share
};

// The rates of the fonts the noise window shows, worked out on a thread of their own, one font
// at a time: a font that takes long to count is estimated first, within a second; its whole
// count begins once edits pause, uses every core, and gives way to a font chosen instead. What
// was found is kept for a few fonts, so that a font seen again (an undo) has it at once; a
// count stopped keeps its parts, to go on with.
class TheoryKeeper final : public QObject {
    Q_OBJECT

public:
    explicit TheoryKeeper(QObject* parent = nullptr);
    ~TheoryKeeper() override;

    // The fonts wanted now, the first first.
    void want(const std::vector<CodeBook>& codes);
    FontTheory theory(const CodeBook& code) const;
    // Stops the count going on; it waits, kept, for `goOn`.
    void stop();
    void goOn();
    // Counting a font wanted now.
    bool isCounting() const;
    bool hasStoppedCount() const;

    // A count that takes no longer than this many received words is not estimated first.
    static constexpr double QuickCount = 2e8;
    // Quiet after the last change before an estimate, and before a whole count.
    static constexpr int EstimatePauseMs = 100;
    static constexpr int CountPauseMs = 400;

signals:
    // Something known, begun or stopped; `censusTaken` too when a census came.
    void changed();
    void censusTaken();

private:
    using Key = std::pair<std::array<CodeWord, DigitCount>, int>;
    static Key keyOf(const CodeBook& code) { return {code.words, code.length}; }
    struct Entry {
        CodeBook code;
        FontTheory theory;
        std::shared_ptr<CensusCount> count;
        bool held = false; // stopped by the user
        std::uint64_t lastWanted = 0;
    };
    void pump();
    void startEstimate(Entry& entry);
    void startCount(Entry& entry);
    void finishWork();
    void forgetOld();
    bool isWanted(const Key& key) const;

    std::map<Key, Entry> entries_;
    std::vector<Key> wanted_;
    std::uint64_t wants_ = 0;
    QElapsedTimer sinceChange_;
    QTimer settle_;
    QThread* worker_ = nullptr;
    Key working_;
    bool workIsCount_ = false;
    std::shared_ptr<std::atomic<bool>> stopWork_;
};

} // namespace tochkomer
