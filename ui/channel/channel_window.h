// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/dot_grid_view.h"
#include "channel/channel_charts.h"
#include "channel/tally_model.h"
#include "channel/theory_keeper.h"
#include "desktop/button_mnemonics.h"
#include "desktop/live_label.h"

#include "modules/table_files.h"

#include <QChartView>
#include <QCheckBox>
#include "desktop/decimal_spin_box.h"
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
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
    // Stops the run and the counting of exact rates; `goOn` takes the count up again.
    void stop();
    void goOn();
    bool isRunning() const { return worker_ != nullptr; }
    bool isTakingCensus() const { return theory_.isCounting(); }
    const TheoryKeeper& theory() const { return theory_; }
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
    // The rates of the chosen fonts, known or estimated, taken into the figures shown; the
    // charts are drawn again only when a font's rates change, not at each step of a count.
    void wantTheory();
    void theoryChanged();
    void updateStopButton();
    // Shows the results of `run`, whose parameters every figure then carries, whatever the
    // controls say meanwhile.
    void showResults(std::vector<FontResult> results, const ChannelRun& run, bool live);
    // What is known of each font's rates and how far its count has gone: the table's column
    // of rates, the count's own progress bar, the summary.
    void showTheoryStatus();
    void showSamples();
    void drawCharts();
    ChartLook chartLook() const { return {projector_.isChecked()}; }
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
    QPushButton goOn_;
    QProgressBar progress_;
    QProgressBar censusProgress_;
    QPushButton saveChart_;
    QPushButton saveFigures_;

    QTabWidget tabs_;
    TallyModel tallies_;
    QTableView table_;
    QChartView bars_;
    DotGridView samples_{false};
    QChartView rates_;
    QCheckBox logarithmicP_;
    QCheckBox projector_; // large type and thick lines, remembered
    LiveLabel summary_;
    QScrollArea summaryView_;

    QThread* worker_ = nullptr;
    std::shared_ptr<std::atomic<bool>> stopRequested_;
    std::uint64_t plannedWords_ = 0; // in the whole run, the chart's points too
    double runDone_ = 0;             // its share sent so far
    QString runStopped_;             // how far a stopped run went, said before the figures

    TheoryKeeper theory_;
    ButtonMnemonics mnemonics_;
};

} // namespace tochkomer
