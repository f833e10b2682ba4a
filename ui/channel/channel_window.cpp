// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel/channel_window.h"

#include "board/font_file_reader.h"
#include "channel/channel_charts.h"
#include "channel/channel_texts.h"
#include "channel/transmission_glyphs.h"
#include "desktop/accessible_roles.h"
#include "desktop/atomic_file.h"
#include "desktop/close_keys.h"
#include "desktop/printed_view.h"
#include "desktop/program_settings.h"
#include "desktop/save_file_dialog.h"
#include "engine/channel/channel_figures_table.h"
#include "engine/channel/channel_report.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QSvgGenerator>
#include <QVBoxLayout>

namespace tochkomer {

namespace {

// Lets the user set p, the number of words, the seed and the fonts, and shows what noise does to
// the words sent. A new p or font leads to runLive, a short simulation on the window's own thread;
// start sends the full number on a worker thread that reports back by queued calls. Both end in
// showResults, which adds exact or estimated rates from theory_ and stores the list in tallies_.
// The charts, samples, summary and saved files all read it from there. Progress of the exact count
// comes in through theoryChanged.
constexpr int SliderSteps = 500;               // p from 0 to 0.5 in thousandths
constexpr std::uint64_t LiveWords = 5000;      // sent at once while the slider moves
constexpr std::size_t DrawnTransmissions = 2;  // shown as glyphs
constexpr int PrintedChartWidth = 1600;         // pixels of a saved PNG chart, at least
constexpr int SummaryLines = 4;                 // of the summary in view
// One remembered folder serves the font file, the chart and the figures, so each dialog opens
// where the last successful one left off.
const QString FolderKey = QStringLiteral("channel/folder");
const QString ProjectorKey = QStringLiteral("channel/projector");

void setupButton(QPushButton& button, const char* name)
{
    button.setObjectName(QString::fromLatin1(name));
    button.setAutoDefault(false);
}

} // namespace

ChannelWindow::ChannelWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      programFont_(QStringLiteral("Шрифт &программы")),
      labFontChoice_(QStringLiteral("Шрифт &лаборатории")),
      fileFontChoice_(QStringLiteral("Шрифт из &файла")),
      chooseFile_(QStringLiteral("В&ыбрать файл…")),
      run_(QStringLiteral("П&ередать")),
      stop_(QStringLiteral("&Остановить")),
      goOn_(QStringLiteral("Считать &дальше")),
      saveChart_(QStringLiteral("Сохранить &график…")),
      saveFigures_(QStringLiteral("Сохранить &числа…")),
      logarithmicP_(QStringLiteral("Малые p &крупнее (логарифмическая шкала)")),
      projector_(QStringLiteral("Крупно, для &экрана в классе")),
      mnemonics_(*this, {&chooseFile_, &run_, &stop_, &goOn_, &saveChart_, &saveFigures_})
{
    setAccessibleRole(*this, QAccessible::Window);
    setObjectName(QStringLiteral("ChannelWindow"));
    setWindowTitle(QStringLiteral("Канал с шумом"));
    // Qt quits when the last window with this attribute closes; without it an open noise window
    // does not keep the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Numbers as a Russian reader writes them: "100 000", "0,01".
    setLocale(QLocale(QLocale::Russian, QLocale::Russia));

    closeOnEscapeAndCtrlW(*this);
    // Connected before runLive, at the end of the constructor, first asks the keeper for theory,
    // so no change goes unheard.
    connect(&theory_, &TheoryKeeper::changed, this, &ChannelWindow::theoryChanged);
    connect(&theory_, &TheoryKeeper::censusTaken, this, &ChannelWindow::censusTaken);

    // Created without a parent; adding it to the window's layout below makes the window its owner.
    auto* panel = new QWidget;
    buildControls(*panel);
    buildResults();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(panel);
    auto* right = new QVBoxLayout;
    right->addWidget(&tabs_, 1);
    right->addWidget(&summaryView_);
    layout->addLayout(right, 1);

    // Comes last because it reads the controls and fills the table, charts and summary, which must
    // all be set up by now.
    runLive();
}

ChannelWindow::~ChannelWindow()
{
    // A thread still going hears the stop, is waited for, and goes with the window: the queued
    // call that would have taken it down is dropped with the window. The keeper waits for its own.
    stop();
    // The summary is the window's own, not the scroll area's to delete.
    summaryView_.takeWidget();
    // worker_ is still set only if the queued closing call of start has not run, so the thread
    // object is left to this destructor. The wait must come first: a QThread may not be destroyed
    // while it runs, and its function still uses this window.
    if (worker_) {
        worker_->wait();
        delete worker_;
    }
}

// Values are set first and signals connected last, so the starting values set off no runs before
// buildResults has prepared the views.
void ChannelWindow::buildControls(QWidget& panel)
{
    probabilitySlider_.setObjectName(QStringLiteral("ProbabilitySlider"));
    probabilitySlider_.setRange(0, SliderSteps);
    probabilitySlider_.setPageStep(10);
    probabilitySlider_.setAccessibleName(QStringLiteral("Вероятность искажения точки"));
    probability_.setObjectName(QStringLiteral("Probability"));
    probability_.setRange(0, 0.5);
    probability_.setDecimals(4);
    probability_.setSingleStep(0.001);
    probability_.setValue(0.01);
    // Set by hand because the two controls are not connected yet: step 10 in thousandths is the
    // 0.01 above.
    probabilitySlider_.setValue(10);
    words_.setObjectName(QStringLiteral("Words"));
    words_.setRange(100, int(MaxChannelWords));
    words_.setSingleStep(10'000);
    words_.setGroupSeparatorShown(true);
    words_.setValue(100'000);
    seed_.setObjectName(QStringLiteral("Seed"));
    // The spin box holds an int, so that is the upper limit, although the run takes the seed as a
    // 64-bit number.
    seed_.setRange(0, std::numeric_limits<int>::max());
    seed_.setValue(1);
    programFont_.setObjectName(QStringLiteral("ProgramFont"));
    programFont_.setChecked(true);
    labFontChoice_.setObjectName(QStringLiteral("LabFont"));
    labFontChoice_.setEnabled(false);
    fileFontChoice_.setObjectName(QStringLiteral("FileFont"));
    fileFontChoice_.setEnabled(false);
    setupButton(chooseFile_, "ChooseFontFile");
    setupButton(run_, "Run");
    setupButton(stop_, "Stop");
    setupButton(goOn_, "GoOn");
    goOn_.setEnabled(false);
    goOn_.setToolTip(QStringLiteral("Продолжить остановленный подсчёт точных долей с того места, где он остановлен"));
    censusProgress_.setObjectName(QStringLiteral("CensusProgress"));
    // Thousandths of the count, so the bar moves by tenths of a percent; the format below still
    // shows whole percents.
    censusProgress_.setRange(0, 1000);
    censusProgress_.setAccessibleName(QStringLiteral("Ход точного подсчёта"));
    censusProgress_.setFormat(QStringLiteral("точный подсчёт: %p %"));
    setupButton(saveChart_, "SaveChart");
    setupButton(saveFigures_, "SaveFigures");
    stop_.setEnabled(false);
    progress_.setObjectName(QStringLiteral("Progress"));
    progress_.setRange(0, 1000);
    progress_.setValue(0);
    progress_.setAccessibleName(QStringLiteral("Ход передачи"));

    auto* form = new QFormLayout;
    auto* pLabel = new QLabel(QStringLiteral("&Вероятность p:"));
    pLabel->setBuddy(&probability_);
    form->addRow(pLabel, &probability_);
    form->addRow(&probabilitySlider_);
    auto* wordsLabel = new QLabel(QStringLiteral("Число &слов:"));
    wordsLabel->setBuddy(&words_);
    form->addRow(wordsLabel, &words_);
    auto* seedLabel = new QLabel(QStringLiteral("Зер&но:"));
    seedLabel->setBuddy(&seed_);
    // The word alone says nothing to a student; the tooltip and the spoken description do.
    const QString seedMeaning = QStringLiteral("Зерно случайных чисел: то же зерно даёт тот же опыт");
    seedLabel->setToolTip(seedMeaning);
    seed_.setToolTip(seedMeaning);
    seed_.setAccessibleDescription(seedMeaning);
    form->addRow(seedLabel, &seed_);
    auto* fonts = new QVBoxLayout;
    fonts->addWidget(&programFont_);
    fonts->addWidget(&labFontChoice_);
    fonts->addWidget(&fileFontChoice_);
    fonts->addWidget(&chooseFile_);
    auto* layout = new QVBoxLayout(&panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(form);
    layout->addLayout(fonts);
    layout->addWidget(&run_);
    layout->addWidget(&stop_);
    layout->addWidget(&progress_);
    layout->addWidget(&censusProgress_);
    layout->addWidget(&goOn_);
    layout->addStretch();
    layout->addWidget(&saveChart_);
    layout->addWidget(&saveFigures_);
    panel.setMaximumWidth(300);

    // The slider and the spin box say the same p; the slider re-runs a few words at once.
    connect(&probabilitySlider_, &QSlider::valueChanged, this, [this](int step) {
        // Dragging reaches runLive only through the spin box, whose own signal starts the run. If
        // p already rounds to this step it is left alone, so its fourth decimal is not lost.
        if (int(std::lround(probability_.value() * 1000)) != step)
            probability_.setValue(step / 1000.0);
    });
    connect(&probability_, &QDoubleSpinBox::valueChanged, this, [this](double p) {
        // The slider moves to the nearest thousandth without signalling back: a typed 0.0123 puts
        // it at 12, while p itself stays 0.0123.
        const QSignalBlocker quiet(probabilitySlider_);
        probabilitySlider_.setValue(int(std::lround(p * 1000)));
        runLive();
    });
    for (QCheckBox* box : {&programFont_, &labFontChoice_, &fileFontChoice_})
        connect(box, &QCheckBox::toggled, this, &ChannelWindow::runLive);
    connect(&chooseFile_, &QPushButton::clicked, this, &ChannelWindow::chooseFontFile);
    connect(&run_, &QPushButton::clicked, this, &ChannelWindow::start);
    connect(&stop_, &QPushButton::clicked, this, &ChannelWindow::stop);
    connect(&goOn_, &QPushButton::clicked, this, &ChannelWindow::goOn);
    connect(&saveChart_, &QPushButton::clicked, this, &ChannelWindow::chooseChartFile);
    connect(&saveFigures_, &QPushButton::clicked, this, &ChannelWindow::chooseFiguresFile);
}

// Builds the two tabs and the summary below them. The views are only prepared here; their contents
// come with the first showResults.
void ChannelWindow::buildResults()
{
    table_.setObjectName(QStringLiteral("Tallies"));
    table_.setAccessibleName(QStringLiteral("Исходы передачи"));
    table_.setModel(&tallies_);
    table_.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_.setTabKeyNavigation(false);
    // The charts are pictures with their figures in words (the summary) and in the table: no
    // Tab stop that shows no focus, and for a screen reader an image with a description.
    for (QChartView* chart : {&bars_, &rates_}) {
        chart->setFocusPolicy(Qt::NoFocus);
        setAccessibleRole(*chart, QAccessible::Graphic);
    }
    bars_.setObjectName(QStringLiteral("TallyBars"));
    bars_.setAccessibleName(QStringLiteral("Исходы передачи, столбцы"));
    bars_.setRenderHint(QPainter::Antialiasing);
    bars_.chart()->setTitle(QStringLiteral("Доля слов по исходам, %"));
    bars_.setMinimumSize(300, 200);
    samples_.setObjectName(QStringLiteral("Samples"));
    samples_.setAccessibleName(QStringLiteral("Несколько передач: отправлено, принято, декодировано"));
    table_.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_.verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_.verticalHeader()->setMinimumSectionSize(table_.fontMetrics().height() + 4);
    // The table asks for as much room as its rows and columns need, which is why both scroll bars
    // can be turned off below.
    table_.setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* tallies = new QWidget;
    auto* talliesLayout = new QVBoxLayout(tallies);
    talliesLayout->setContentsMargins(2, 2, 2, 2);
    talliesLayout->addWidget(&table_);
    auto* pictures = new QHBoxLayout;
    pictures->addWidget(&bars_, 3);
    pictures->addWidget(&samples_, 2);
    talliesLayout->addLayout(pictures, 1);
    tabs_.addTab(tallies, QStringLiteral("&Итоги"));

    rates_.setObjectName(QStringLiteral("RateChart"));
    rates_.setAccessibleName(QStringLiteral("Доля исходов в зависимости от p"));
    rates_.setRenderHint(QPainter::Antialiasing);
    rates_.chart()->setTitle(QStringLiteral("Доля слов с каждым исходом в зависимости от p"));
    rates_.setMinimumSize(360, 260);
    logarithmicP_.setObjectName(QStringLiteral("LogarithmicP"));
    logarithmicP_.setToolTip(QStringLiteral("Шкала p от 0,001 до 0,5, каждый шаг — в 10 раз: малые p видны крупно"));
    connect(&logarithmicP_, &QCheckBox::toggled, this, &ChannelWindow::drawCharts);
    projector_.setObjectName(QStringLiteral("ProjectorLook"));
    projector_.setToolTip(QStringLiteral("Буквы графиков не меньше 16 пикселей и толстые линии: видно с последней парты"));
    // Restored before the signal is connected, so reading the setting neither writes it back nor
    // draws charts that have no results yet.
    projector_.setChecked(programSettings().value(ProjectorKey, false).toBool());
    connect(&projector_, &QCheckBox::toggled, this, [this](bool large) {
        programSettings().setValue(ProjectorKey, large);
        drawCharts();
    });
    auto* curves = new QWidget;
    auto* curvesLayout = new QVBoxLayout(curves);
    curvesLayout->setContentsMargins(2, 2, 2, 2);
    curvesLayout->addWidget(&rates_, 1);
    auto* curveChoices = new QHBoxLayout;
    curveChoices->addWidget(&logarithmicP_);
    curveChoices->addWidget(&projector_);
    curveChoices->addStretch();
    curvesLayout->addLayout(curveChoices);
    tabs_.addTab(curves, QStringLiteral("&Зависимость от p"));
    tabs_.setObjectName(QStringLiteral("ChannelTabs"));

    summary_.setObjectName(QStringLiteral("ChannelSummary"));
    summary_.setWordWrap(true);
    summary_.setTextInteractionFlags(Qt::TextSelectableByMouse);
    summary_.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A few lines of it in view, the rest a scroll away: the figures above keep their room.
    summaryView_.setObjectName(QStringLiteral("ChannelSummaryView"));
    // The scroll area becomes the owner of its widget, but summary_ is a member of the window; the
    // destructor has to take it out again, or it would be deleted twice.
    summaryView_.setWidget(&summary_);
    summaryView_.setWidgetResizable(true);
    summaryView_.setFrameShape(QFrame::NoFrame);
    summaryView_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    summaryView_.setFixedHeight(summary_.fontMetrics().lineSpacing() * SummaryLines + 4);
}

QSize ChannelWindow::sizeHint() const
{
    return QSize(980, 620);
}

void ChannelWindow::setLabFont(const Font& font, bool choose)
{
    labFont_ = font;
    labFontChoice_.setEnabled(true);
    if (choose)
        labFontChoice_.setChecked(true);
    // Needed even after the box is ticked above: a box that was already ticked sends no signal,
    // though the font behind it may be new.
    runLive();
}

bool ChannelWindow::openFontFile(const QString& path)
{
    const auto read = readFontFile(path);
    // The reader gives back either a font or the text of an error. On an error nothing has been
    // changed yet, so an earlier file font stays in use.
    if (const auto* error = std::get_if<QString>(&read)) {
        complain(*error);
        return false;
    }
    fileFont_ = std::get<Font>(read);
    fileName_ = QFileInfo(path).fileName();
    fileFontChoice_.setText(QStringLiteral("Шрифт из &файла %1").arg(fileName_));
    fileFontChoice_.setEnabled(true);
    fileFontChoice_.setChecked(true);
    runLive();
    return true;
}

// Collects the ticked fonts in a fixed order: program, laboratory, file. Results keep this order,
// and a font's marker in the samples goes by its place in it. The list is empty when nothing is
// ticked.
std::vector<ExperimentFont> ChannelWindow::chosenFonts() const
{
    std::vector<ExperimentFont> fonts;
    // The name is in the genitive because the texts put it after the word "Шрифт": "Шрифт
    // программы".
    if (programFont_.isChecked())
        fonts.push_back({"программы", codeBookOf(Glyphs), {}});
    if (labFont_ && labFontChoice_.isChecked())
        fonts.push_back({"лаборатории", codeBookOf(*labFont_), {}});
    if (fileFont_ && fileFontChoice_.isChecked())
        fonts.push_back({fileName_.toStdString(), codeBookOf(*fileFont_), {}});
    // The census is attached if the keeper already has it. Otherwise it stays empty, and
    // showResults looks for it again later.
    for (ExperimentFont& font : fonts)
        font.census = theory_.theory(font.code).census;
    return fonts;
}

ChannelRun ChannelWindow::chosenRun() const
{
    return {probability_.value(), std::uint64_t(words_.value()), std::uint64_t(seed_.value())};
}

void ChannelWindow::runLive()
{
    // A few thousand words take well under a millisecond: the tallies follow the slider.
    wantTheory();
    // During a full run the shown results stay until it ends. The request for theory above is made
    // all the same, so the keeper follows the fonts now ticked.
    if (isRunning())
        return;
    std::vector<FontResult> results;
    ChannelRun run = chosenRun();
    // A smaller number chosen by the user still counts: 100 words stay 100, while 100 000 become
    // 5000.
    run.words = std::min<std::uint64_t>(run.words, LiveWords);
    for (const ExperimentFont& font : chosenFonts()) {
        FontResult result{font.name, font.code, font.census, {}, {}, {}, {}, {}};
        result.tally = *simulateChannel(font.code, run, DrawnTransmissions);
        results.push_back(std::move(result));
    }
    // An empty list is passed on too, so that unticking the last font clears the views instead of
    // leaving old figures in them.
    showResults(std::move(results), run, true);
}

void ChannelWindow::start()
{
    if (isRunning())
        return;
    const std::vector<ExperimentFont> fonts = chosenFonts();
    // Both refusals, this one and the check of the run below, come before any state is touched, so
    // a refused start leaves the window as it was.
    if (fonts.empty()) {
        complain(QStringLiteral("Отметьте хотя бы один шрифт."));
        return;
    }
    const ChannelRun run = chosenRun();
    if (const auto error = channelRunError(run)) {
        complain(QString::fromStdString(*error));
        return;
    }
    wantTheory();
    // Each run gets a flag of its own, shared with the worker's function, so a stop meant for an
    // earlier run cannot end a later one. It is atomic because this thread sets it while the
    // worker reads it.
    stopRequested_ = std::make_shared<std::atomic<bool>>(false);
    auto stopRequested = stopRequested_;
    run_.setEnabled(false);
    progress_.setValue(0);
    // The words of the whole experiment, over all its fonts. Together with runDone_ it tells after
    // a stop how many were sent.
    plannedWords_ = plannedExperimentWords(fonts.size(), run);
    runDone_ = 0;
    // The fonts and the run are captured by value, so later changes in the controls do not reach a
    // run already going. The worker touches no widget itself: everything shown goes through queued
    // calls to the window's thread.
    worker_ = QThread::create([this, fonts, run, stopRequested] {
        auto results = runExperiment(fonts, run, DrawnTransmissions, [this, stopRequested](double done) {
            QMetaObject::invokeMethod(
                this,
                [this, done] {
                    runDone_ = done;
                    progress_.setValue(int(done * 1000));
                },
                Qt::QueuedConnection);
            // The answer tells runExperiment whether to go on, so a stop takes effect at the next
            // progress report, not at once.
            return !stopRequested->load();
        });
        QMetaObject::invokeMethod(
            this,
            [this, run, results = std::move(results)]() mutable {
                // This call is posted from inside the thread's function, which may not have
                // returned yet, hence the wait before the object is given up. worker_ is cleared
                // before the buttons are updated and the results shown, so they find no run going.
                worker_->wait();
                worker_->deleteLater();
                worker_ = nullptr;
                run_.setEnabled(true);
                updateStopButton();
                // A stopped run brings no results. The earlier ones stay on view, and only a
                // sentence is put before the summary.
                const bool completed = results.has_value();
                if (completed)
                    showResults(std::move(*results), run, false);
                else {
                    // The share done times the planned words: 0.25 of 400 000 reads as 100 000
                    // sent. Progress calls were posted earlier by the same thread and so have
                    // arrived already, which makes runDone_ the last reported share.
                    runStopped_ = stoppedRunText(std::uint64_t(std::llround(runDone_ * double(plannedWords_))));
                    showTheoryStatus();
                }
                progress_.setValue(completed ? 1000 : 0);
                emit finished(completed);
            },
            Qt::QueuedConnection);
    });
    worker_->start();
    updateStopButton();
}

void ChannelWindow::stop()
{
    // There is no flag until the first full run. After a run has ended, setting its flag again
    // does nothing. Neither call here waits for the worker, so the window stays responsive.
    if (stopRequested_)
        stopRequested_->store(true);
    theory_.stop();
}

void ChannelWindow::goOn()
{
    theory_.goOn();
}

void ChannelWindow::updateStopButton()
{
    // One button stops both the run and the exact count, so it is enabled while either goes on.
    // Only the count can be resumed.
    stop_.setEnabled(isRunning() || theory_.isCounting());
    goOn_.setEnabled(theory_.hasStoppedCount());
}

void ChannelWindow::wantTheory()
{
    std::vector<CodeBook> codes;
    for (const ExperimentFont& font : chosenFonts())
        codes.push_back(font.code);
    // The full list of ticked fonts is passed each time, so an unticked font leaves the request by
    // being absent from it.
    theory_.want(codes);
    updateStopButton();
}

// Tells a change of rates from mere progress. Progress only renews the status text and the bar;
// the charts and the table's results are left alone.
void ChannelWindow::theoryChanged()
{
    updateStopButton();
    bool newRates = false;
    for (const FontResult& font : tallies_.results()) {
        const FontTheory known = theory_.theory(font.code);
        // A new census always counts as a change. A new estimate counts only while there is no
        // census, since showResults drops the estimate once the exact count is known.
        newRates |= known.census != font.census || (!known.census && known.estimate != font.estimate);
    }
    // showResults takes the list by value, so it can safely replace the one it was given. Passing
    // the same run and live flag keeps the note about a stopped run.
    if (newRates)
        showResults(tallies_.results(), shownRun_, shownLive_);
    else
        showTheoryStatus();
}

void ChannelWindow::showResults(std::vector<FontResult> results, const ChannelRun& run, bool live)
{
    // The note about a stopped run survives when the same results are shown again with fresher
    // theory. It goes once the run, its kind or the number of fonts differs.
    if (run != shownRun_ || live != shownLive_ || results.size() != tallies_.results().size())
        runStopped_.clear();
    shownRun_ = run;
    shownLive_ = live;
    const double p = run.flipProbability;
    // Gives each font its rates at this run's p. A census or exact rates that came with the result
    // are kept; what is missing is looked up or worked out here.
    for (FontResult& font : results) {
        const FontTheory known = theory_.theory(font.code);
        if (!font.census)
            font.census = known.census;
        if (font.census && !font.exact)
            font.exact = exactRates(*font.census, p);
        // With a census the estimate is dropped and estimated stays empty, so a font never carries
        // estimated rates beside an exact count.
        font.estimate = font.census ? nullptr : known.estimate;
        font.estimated.reset();
        if (font.estimate)
            font.estimated = estimatedRates(*font.estimate, p);
    }
    // Must come before the three calls below, which take no results as arguments and read them
    // from tallies_.
    tallies_.setResults(std::move(results));
    // A live run replaces a whole run's simulated points too, so that the chart, the table and
    // the saved figures never tell of two runs.
    drawCharts();
    showSamples();
    showTheoryStatus();
}

void ChannelWindow::showTheoryStatus()
{
    std::vector<FontTheory> known;
    // Minus one means that no count is going. Zero would not do, because a count that has just
    // begun is at 0 and should already show its bar.
    double counting = -1;
    for (const FontResult& font : tallies_.results()) {
        known.push_back(theory_.theory(font.code));
        // If several fonts were being counted, the bar would show the last of them in the list;
        // the summary names each with its own figure.
        if (known.back().count == FontTheory::Count::Counting)
            counting = known.back().done;
    }
    tallies_.setTheories(known);
    censusProgress_.setVisible(counting >= 0);
    censusProgress_.setValue(int(std::max(counting, 0.0) * 1000));
    const QString figures = experimentSummary(tallies_.results(), known, shownRun_, shownLive_);
    const QString summary = runStopped_.isEmpty() ? figures : runStopped_ + u' ' + figures;
    // The same text describes both charts to a screen reader, so their pictures and the summary
    // cannot disagree.
    summary_.setLiveText(summary);
    bars_.setAccessibleDescription(summary);
    rates_.setAccessibleDescription(summary);
}

// Also called when the scale or the projector look is switched: it redraws from the stored results
// and simulates nothing. The logarithmic scale concerns only the curves.
void ChannelWindow::drawCharts()
{
    showTallyBars(*bars_.chart(), tallies_.results(), chartLook());
    showRateCurves(*rates_.chart(), tallies_.results(), shownRun_.flipProbability, logarithmicP_.isChecked(), chartLook());
}

void ChannelWindow::showSamples()
{
    // Every font's words are drawn: each of its kept transmissions when it is alone, its first
    // when there are several, the font named on the first glyph.
    const std::vector<FontResult>& results = tallies_.results();
    std::vector<DotGridView::Matrix> matrices;
    for (const FontResult& font : results) {
        // The minimum covers a font with no kept transmissions, which then adds no glyphs instead
        // of reading past the end.
        const std::size_t drawn = results.size() == 1 ? font.tally.samples.size() : std::min<std::size_t>(1, font.tally.samples.size());
        for (std::size_t i = 0; i < drawn; ++i) {
            std::vector<DotGridView::Matrix> glyphs = transmissionGlyphs(font.code, font.tally.samples[i]);
            if (results.size() > 1 && !glyphs.empty()) {
                // The font by its marker on the chart, short enough to stay under its glyph.
                const QString name = QString::fromStdString(font.name);
                // The font's place in the list, found from its address. This works because the
                // loop variable is a reference into the vector, not a copy; a copy would give a
                // meaningless number.
                const std::size_t f = std::size_t(&font - results.data());
                glyphs.front().caption = QStringLiteral("%1 %2").arg(fontMarkerSign(f), glyphs.front().caption);
                glyphs.front().spokenName = QStringLiteral("шрифт %1, %2").arg(name, glyphs.front().spokenName);
            }
            for (DotGridView::Matrix& glyph : glyphs)
                matrices.push_back(std::move(glyph));
        }
    }
    samples_.setMatrices(std::move(matrices));
}

bool ChannelWindow::saveChart(const QString& path)
{
    // What is saved is what the window shows: the chart's tab comes forward, laid out at its size
    // (a tab never opened has no size of its own yet).
    tabs_.setCurrentWidget(rates_.parentWidget());
    // The picture is made in memory first, so the file is touched only once all its bytes are
    // ready.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The ending of the name alone decides the format, in either case of letters; anything other
    // than .svg is written as PNG.
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        // Size and view box are both the widget's own, so one unit of the drawing is one pixel of
        // the chart on screen.
        svg.setSize(rates_.size());
        svg.setViewBox(rates_.rect());
        svg.setTitle(rates_.chart()->title());
        svg.setDescription(summary_.text());
        // Declared after the generator, so it is destroyed first. That ends the painting and
        // completes the SVG before the bytes are written below.
        QPainter painter(&svg);
        rates_.render(&painter);
    } else {
        printedView(rates_, PrintedChartWidth).save(&buffer, "PNG");
    }
    if (const QString error = writeFileAtomically(path, bytes); !error.isEmpty()) {
        complain(QStringLiteral("Не удалось сохранить «%1»: %2").arg(path, error));
        return false;
    }
    rememberFolder(FolderKey, path);
    return true;
}

bool ChannelWindow::saveFigures(const QString& path, TableFormat format)
{
    std::vector<ChannelFigures> figures;
    for (const FontResult& font : tallies_.results()) {
        // The run on view comes first for each font, marked false in the last field; the points of
        // its curve follow, marked true.
        figures.push_back({font.name, shownRun_.flipProbability, shownRun_.seed, font.tally, font.exact, false});
        // A live run has no curve points and so gives one row per font. Each point has its own p
        // and seed, and its exact rates are worked out for that p, or left empty without a census.
        for (const CurvePoint& point : font.curve)
            figures.push_back({font.name, point.flipProbability, point.seed, point.tally,
                               font.census ? std::optional(exactRates(*font.census, point.flipProbability)) : std::nullopt,
                               true});
    }
    if (const QString error = writeTables(path, format, channelFiguresCsv(figures), {channelFiguresTable(figures)}); !error.isEmpty()) {
        complain(QStringLiteral("Не удалось сохранить «%1»: %2").arg(path, error));
        return false;
    }
    rememberFolder(FolderKey, path);
    return true;
}

void ChannelWindow::chooseFontFile()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Шрифт для канала"), rememberedFolder(FolderKey),
                                                      QStringLiteral("Шрифт цифр (*.txt);;Все файлы (*)"));
    // An empty path means the dialog was cancelled. The folder is remembered only after the font
    // has been read, so a failed file does not change it.
    if (!path.isEmpty() && openFontFile(path))
        rememberFolder(FolderKey, path);
}

void ChannelWindow::chooseChartFile()
{
    // Only the path is kept from the answer, since saveChart tells the format by its ending.
    const QString path = chooseSaveFile(this, QStringLiteral("Сохранить график"),
                                        QDir(rememberedFolder(FolderKey)).filePath(QStringLiteral("канал.png")),
                                        {QStringLiteral("Рисунок PNG (*.png)"), QStringLiteral("Рисунок SVG (*.svg)")})
                             .path;
    if (!path.isEmpty())
        saveChart(path);
}

void ChannelWindow::chooseFiguresFile()
{
    // The whole answer is kept here, because tableFormat works out the format from it and not from
    // the path alone.
    const ChosenSaveFile file = chooseSaveFile(this, QStringLiteral("Сохранить числа"),
                                               QDir(rememberedFolder(FolderKey)).filePath(QStringLiteral("канал.csv")), tableFilters());
    if (!file.path.isEmpty())
        saveFigures(file.path, tableFormat(file));
}

void ChannelWindow::complain(const QString& text)
{
    // Blocks the caller until it is dismissed, but events are still handled meanwhile, so queued
    // calls from the worker can arrive while it is open.
    QMessageBox::warning(this, windowTitle(), text);
}

} // namespace tochkomer
