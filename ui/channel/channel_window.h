// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/dot_grid_view.h"
#include "channel/tally_model.h"
#include "desktop/button_mnemonics.h"
#include "desktop/live_label.h"

#include "desktop/table_files.h"

#include <QChartView>
#include <QCheckBox>
#include "desktop/decimal_spin_box.h"
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QThread>
#include <QWidget>

#include <atomic>
#include <map>
#include <memory>
#include <optional>

namespace tochkomer {

// "Канал с шумом": many words sent through a channel that flips each dot with probability p,
// the outcomes counted and charted beside the exact rates, for the program's font, the lab's
// and a font from a file. Large runs go on a thread of their own, with progress and a stop.
class ChannelWindow final : public QWidget {
    Q_OBJECT

public:
    explicit ChannelWindow(QWidget* parent = nullptr);
    ~ChannelWindow() override;

    // The lab's font, which may then be chosen; `choose` ticks it.
    void setLabFont(const Font& font, bool choose);
    bool openFontFile(const QString& path);

    // Starts a full run with the parameters shown; its results arrive with `finished`.
    void start();
    // Stops the run and the counting of exact rates.
    void stop();
    bool isRunning() const { return worker_ != nullptr; }
    bool isTakingCensus() const { return censusWorker_ != nullptr; }
    const std::vector<FontResult>& results() const { return tallies_.results(); }

    // Both say what went wrong in a message box; true on success. The chart goes by the
    // file's ending: .svg, or else PNG.
    bool saveChart(const QString& path);
    bool saveFigures(const QString& path, TableFormat format = TableFormat::Csv);

    QSize sizeHint() const override;

signals:
    void finished(bool completed);
    // A font's exact rates are known, and every figure of that font shows them.
    void censusTaken();

private:
    void buildControls(QWidget& panel);
    void buildResults();
    std::vector<ExperimentFont> chosenFonts() const;
    ChannelRun chosenRun() const;
    void runLive();
    // The exact rates of each chosen font are counted once, one font at a time, on a thread of
    // their own; a font no longer chosen stops its count.
    std::shared_ptr<const DecodingCensus> knownCensus(const CodeBook& code) const;
    void takeMissingCensuses();
    void censusArrived(const CodeBook& code, std::shared_ptr<const DecodingCensus> census);
    void updateStopButton();
    // Shows the results of `run`, whose parameters every figure then carries, whatever the
    // controls say meanwhile.
    void showResults(std::vector<FontResult> results, const ChannelRun& run, bool live);
    void showSamples();
    void chooseFontFile();
    void chooseChartFile();
    void chooseFiguresFile();
    void complain(const QString& text);

    std::optional<Font> labFont_;
    std::optional<Font> fileFont_;
    QString fileName_;

    QSlider probabilitySlider_{Qt::Horizontal};
    DecimalSpinBox probability_;
    ChannelRun shownRun_{};
    bool shownLive_ = true;
    QSpinBox words_;
    QSpinBox seed_;
    QCheckBox programFont_;
    QCheckBox labFontChoice_;
    QCheckBox fileFontChoice_;
    QPushButton chooseFile_;
    QPushButton run_;
    QPushButton stop_;
    QProgressBar progress_;
    QPushButton saveChart_;
    QPushButton saveFigures_;

    QTabWidget tabs_;
    TallyModel tallies_;
    QTableView table_;
    QChartView bars_;
    DotGridView samples_{false};
    QChartView rates_;
    QCheckBox logarithmicP_;
    LiveLabel summary_;

    QThread* worker_ = nullptr;
    std::shared_ptr<std::atomic<bool>> stopRequested_;
    std::uint64_t plannedWords_ = 0; // in the whole run, the chart's points too
    double runDone_ = 0;             // its share sent so far

    using CensusKey = std::pair<std::array<CodeWord, DigitCount>, int>;
    std::map<CensusKey, std::shared_ptr<const DecodingCensus>> censuses_;
    QThread* censusWorker_ = nullptr;
    CensusKey censusCounting_;
    std::shared_ptr<std::atomic<bool>> censusStop_;
    bool censusHeld_ = false; // stopped by the stop button
    ButtonMnemonics mnemonics_;
};

} // namespace tochkomer
