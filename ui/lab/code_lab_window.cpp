// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/code_lab_window.h"

#include "desktop/accessible_roles.h"
#include "font_file.h"
#include "lab/code_lab_texts.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QSaveFile>
#include <QVBoxLayout>

namespace tochkomer {

namespace {

const QString FontFileFilter = QStringLiteral("Шрифт цифр (*.txt);;Все файлы (*)");

Glyph differences(const Glyph& a, const Glyph& b)
{
    Glyph marked{};
    for (int dot = 0; dot < GlyphDots; ++dot)
        marked[dot] = a[dot] != b[dot];
    return marked;
}

Glyph applied(const Glyph& word, const Glyph& errors)
{
    Glyph received{};
    for (int dot = 0; dot < GlyphDots; ++dot)
        received[dot] = word[dot] ^ errors[dot];
    return received;
}

void setupLabel(QLabel& label, const QString& spokenName)
{
    label.setWordWrap(true);
    label.setTextInteractionFlags(Qt::TextSelectableByMouse);
    label.setAccessibleName(spokenName);
}

} // namespace

CodeLabWindow::CodeLabWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      font_(Glyphs),
      wordsBox_(QStringLiteral("Кодовые слова: щелчок или пробел меняет точку")),
      restoreFont_(QStringLiteral("Исходный шрифт")),
      openFile_(QStringLiteral("Открыть…")),
      saveFile_(QStringLiteral("Сохранить…")),
      distancesBox_(QStringLiteral("Попарные расстояния")),
      receivedBox_(QStringLiteral("Передача с ошибками")),
      clearErrors_(QStringLiteral("Без ошибок"))
{
    setAccessibleRole(*this, QAccessible::Window);
    setObjectName(QStringLiteral("CodeLabWindow"));
    setWindowTitle(QStringLiteral("Лаборатория кода"));
    // Like the About window: closing hides it, and the main window alone keeps the program.
    setAttribute(Qt::WA_QuitOnClose, false);

    words_.setObjectName(QStringLiteral("CodeWords"));
    words_.setAccessibleName(QStringLiteral("Кодовые слова цифр 0–9"));
    restoreFont_.setObjectName(QStringLiteral("RestoreFont"));
    openFile_.setObjectName(QStringLiteral("OpenFont"));
    saveFile_.setObjectName(QStringLiteral("SaveFont"));
    restoreFont_.setAccessibleDescription(QStringLiteral("Вернуть шрифт программы"));
    openFile_.setAccessibleDescription(QStringLiteral("Открыть шрифт из файла"));
    saveFile_.setAccessibleDescription(QStringLiteral("Сохранить шрифт в файл"));
    auto* fileButtons = new QHBoxLayout;
    fileButtons->addWidget(&restoreFont_);
    fileButtons->addStretch();
    fileButtons->addWidget(&openFile_);
    fileButtons->addWidget(&saveFile_);
    auto* wordsLayout = new QVBoxLayout(&wordsBox_);
    wordsLayout->addWidget(&words_, 0, Qt::AlignHCenter);
    wordsLayout->addLayout(fileButtons);

    table_.setObjectName(QStringLiteral("DistanceTable"));
    table_.setAccessibleName(QStringLiteral("Таблица попарных расстояний"));
    table_.setModel(&model_);
    table_.setSelectionMode(QAbstractItemView::SingleSelection);
    table_.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_.setTabKeyNavigation(false);
    table_.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_.horizontalHeader()->setDefaultSectionSize(30);
    table_.verticalHeader()->setDefaultSectionSize(22);
    table_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pair_.setObjectName(QStringLiteral("SelectedPair"));
    pair_.setAccessibleName(QStringLiteral("Выбранная пара и её разница"));
    pairCaption_.setObjectName(QStringLiteral("PairCaption"));
    setupLabel(pairCaption_, QStringLiteral("Выбранная пара"));
    summary_.setObjectName(QStringLiteral("Summary"));
    setupLabel(summary_, QStringLiteral("Что значит расстояние кода"));
    auto* pairColumn = new QVBoxLayout;
    pairColumn->addWidget(&pairCaption_);
    pairColumn->addWidget(&pair_);
    pairColumn->addWidget(&summary_);
    pairColumn->addStretch();
    auto* distancesLayout = new QHBoxLayout(&distancesBox_);
    distancesLayout->addWidget(&table_);
    distancesLayout->addLayout(pairColumn, 1);

    sentDigit_.setObjectName(QStringLiteral("SentDigit"));
    sentDigit_.setAccessibleName(QStringLiteral("Отправленная цифра"));
    for (int digit = 0; digit < DigitCount; ++digit)
        sentDigit_.addItem(QStringLiteral("Отправлена цифра %1").arg(digit));
    sentDigit_.setCurrentIndex(8);
    received_.setObjectName(QStringLiteral("ReceivedWord"));
    received_.setAccessibleName(QStringLiteral("Принятое слово: щелчок или пробел вносит ошибку"));
    clearErrors_.setObjectName(QStringLiteral("ClearErrors"));
    clearErrors_.setAccessibleDescription(QStringLiteral("Убрать все ошибки передачи"));
    verdict_.setObjectName(QStringLiteral("Verdict"));
    setupLabel(verdict_, QStringLiteral("Что стало с принятым словом"));
    distancesToWords_.setObjectName(QStringLiteral("ReceivedDistances"));
    setupLabel(distancesToWords_, QStringLiteral("Расстояния до кодовых слов"));
    auto* receivedControls = new QVBoxLayout;
    receivedControls->addWidget(&sentDigit_);
    receivedControls->addWidget(&clearErrors_);
    receivedControls->addStretch();
    auto* receivedTexts = new QVBoxLayout;
    receivedTexts->addWidget(&verdict_);
    receivedTexts->addWidget(&distancesToWords_);
    receivedTexts->addStretch();
    auto* receivedLayout = new QHBoxLayout(&receivedBox_);
    receivedLayout->addLayout(receivedControls);
    receivedLayout->addWidget(&received_);
    receivedLayout->addLayout(receivedTexts, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&wordsBox_);
    layout->addWidget(&distancesBox_);
    layout->addWidget(&receivedBox_);

    setTabOrder(&words_, &restoreFont_);
    setTabOrder(&restoreFont_, &openFile_);
    setTabOrder(&openFile_, &saveFile_);
    setTabOrder(&saveFile_, &table_);
    setTabOrder(&table_, &sentDigit_);
    setTabOrder(&sentDigit_, &received_);
    setTabOrder(&received_, &clearErrors_);

    connect(&words_, &DotGridView::dotFlipped, this, &CodeLabWindow::flipWordDot);
    connect(&received_, &DotGridView::dotFlipped, this, [this](int, int dot) { flipReceivedDot(dot); });
    connect(&restoreFont_, &QPushButton::clicked, this, &CodeLabWindow::restoreProgramFont);
    connect(&openFile_, &QPushButton::clicked, this, &CodeLabWindow::chooseOpenFile);
    connect(&saveFile_, &QPushButton::clicked, this, &CodeLabWindow::chooseSaveFile);
    connect(table_.selectionModel(), &QItemSelectionModel::currentChanged, this, &CodeLabWindow::selectPair);
    connect(&sentDigit_, &QComboBox::currentIndexChanged, this, &CodeLabWindow::refreshReceived);
    connect(&clearErrors_, &QPushButton::clicked, this, [this] {
        errors_ = {};
        refreshReceived();
    });

    refresh();
    table_.setCurrentIndex(model_.index(selectedPair_.first, selectedPair_.second));
    const int frame = 2 * table_.frameWidth();
    table_.setFixedSize(table_.horizontalHeader()->length() + table_.verticalHeader()->sizeHint().width() + frame,
                        table_.verticalHeader()->length() + table_.horizontalHeader()->sizeHint().height() + frame);
    words_.setFocus();
}

void CodeLabWindow::flipWordDot(int digit, int dot)
{
    font_[digit][dot] ^= 1;
    refresh();
}

void CodeLabWindow::flipReceivedDot(int dot)
{
    errors_[dot] ^= 1;
    refreshReceived();
}

void CodeLabWindow::restoreProgramFont()
{
    font_ = Glyphs;
    refresh();
}

void CodeLabWindow::selectPair(const QModelIndex& cell)
{
    if (!cell.isValid() || cell.row() == cell.column())
        return;
    selectedPair_ = {std::min(cell.row(), cell.column()), std::max(cell.row(), cell.column())};
    refreshPair(); // the font, and so the analysis, stay as they are
}

void CodeLabWindow::refresh()
{
    analysis_ = analyseCode(font_);
    model_.setAnalysis(analysis_);

    std::vector<DotGridView::Matrix> words;
    for (int digit = 0; digit < DigitCount; ++digit)
        words.push_back({font_[digit], {}, QString::number(digit), QStringLiteral("цифра %1").arg(digit)});
    words_.setMatrices(std::move(words));
    summary_.setText(codeSummary(analysis_));
    refreshPair();
    refreshReceived();
}

void CodeLabWindow::refreshPair()
{
    // As the board shows a pair compared whole: the two words and the dots where they differ.
    const Glyph& first = font_[selectedPair_.first];
    const Glyph& second = font_[selectedPair_.second];
    pair_.setMatrices({{first, {}, QString::number(selectedPair_.first), {}},
                       {second, {}, QString::number(selectedPair_.second), {}},
                       {differences(first, second), {}, QStringLiteral("разница"), {}}});
    pairCaption_.setText(pairCaption(analysis_, selectedPair_));
}

void CodeLabWindow::refreshReceived()
{
    const int sent = sentDigit_.currentIndex();
    const Glyph received = applied(font_[sent], errors_);
    received_.setMatrices({{received, errors_, QStringLiteral("принято"), QStringLiteral("принятое слово")}});
    const ReceivedAnalysis analysis = analyseReceived(font_, sent, received);
    verdict_.setText(receivedVerdict(analysis, sent));
    distancesToWords_.setText(receivedDistances(analysis));
}

bool CodeLabWindow::openFont(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        complain(QStringLiteral("Не удалось открыть «%1»: %2").arg(path, file.errorString()));
        return false;
    }
    // One byte over the limit is enough to tell a file too big.
    const QByteArray bytes = file.read(qint64(MaxFontFileSize) + 1);
    if (file.error() != QFileDevice::NoError) {
        complain(QStringLiteral("Не удалось прочитать «%1»: %2").arg(path, file.errorString()));
        return false;
    }
    const auto read = parseFontFile(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (const auto* error = std::get_if<FontFileError>(&read)) {
        complain(QStringLiteral("«%1» — не шрифт цифр. %2")
                     .arg(path, QString::fromStdString(describeFontFileError(*error))));
        return false;
    }
    font_ = std::get<Font>(read);
    refresh();
    return true;
}

bool CodeLabWindow::saveFont(const QString& path)
{
    // Written beside the target and renamed over it only when whole.
    QSaveFile file(path);
    const std::string text = writeFontFile(font_);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size()) ||
        !file.commit()) {
        complain(QStringLiteral("Не удалось сохранить «%1»: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

void CodeLabWindow::chooseOpenFile()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Открыть шрифт"), {}, FontFileFilter);
    if (!path.isEmpty())
        openFont(path);
}

void CodeLabWindow::chooseSaveFile()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить шрифт"),
                                                      QStringLiteral("шрифт.txt"), FontFileFilter);
    if (!path.isEmpty())
        saveFont(path);
}

void CodeLabWindow::complain(const QString& text)
{
    QMessageBox::warning(this, windowTitle(), text);
}

} // namespace tochkomer
