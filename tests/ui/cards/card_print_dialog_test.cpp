// SPDX-License-Identifier: GPL-3.0-or-later
// The cards for a lesson: one page a variant, the key after them, written off the window's thread.
#include "support/alt_keys.h"
#include "support/code_lab_fixture.h"
#include "support/file_dialog_answerer.h"
#include "support/message_box_answerer.h"
#include "support/pdf_pages.h"

#include "desktop/live_label.h"
#include "engine/tasks/exercise.h"
#include "engine/tasks/exercise_texts.h"
#include "engine/tasks/task_setting.h"
#include "cards/card_print_dialog.h"
#include "cards/card_sheets.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QAccessible>
#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QRegularExpressionMatch>
#include <QDir>
#include <QFormLayout>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace tochkomer {
namespace {

class Cards : public testing::CodeLab {};

int pdfPages(const QByteArray& pdf)
{
    return int(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)"))));
}

TEST_F(Cards, CardsComeOnePageAVariantWithTheKeyAfter)
{
    const QByteArray pdf = cardsPdf(1, 30);
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(pdfPages(pdf), 30 + 5) << "30 cards, then the key, six variants a page";
    EXPECT_EQ(pdfPages(cardsPdf(99998, 5)), 2 + 1) << "no variant past the last";

    QTemporaryDir folder;
    CardPrintDialog dialog(17);
    part<QSpinBox>(dialog, "CardCount").setValue(3);
    const QString path = folder.filePath(QStringLiteral("карточки.pdf"));
    ASSERT_TRUE(dialog.savePdf(path));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdfPages(saved.readAll()), 3 + 1);
}

// The text of a PDF as pdftotext reads it, with the no-break spaces plain and the lines joined
// as one, so that a wrapped answer is found whole.
QString pdfText(const QByteArray& pdf)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("cards.pdf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file.fileName(), QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60'000) || pdftotext.exitCode() != 0)
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).replace(QChar(0xA0), QLatin1Char(' ')).remove(QChar(0x2060)).simplified();
}

// The words of a PDF's pages with their boxes, as pdftotext places them: a page a list.
struct PlacedWord {
    QString text;
    double top, bottom;
};

std::vector<std::vector<PlacedWord>> pdfWords(const QByteArray& pdf)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("cards.pdf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file.fileName(), QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60'000) || pdftotext.exitCode() != 0)
        return {};
    std::vector<std::vector<PlacedWord>> pages;
    const QRegularExpression word(QStringLiteral("<word xMin=\"[^\"]*\" yMin=\"([^\"]*)\" xMax=\"[^\"]*\" "
                                                 "yMax=\"([^\"]*)\">([^<]*)</word>"));
    for (const QString& line : QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\n')) {
        if (line.contains(QStringLiteral("<page ")))
            pages.emplace_back();
        if (const QRegularExpressionMatch found = word.match(line); found.hasMatch() && !pages.empty())
            pages.back().push_back({found.captured(3), found.captured(1).toDouble(), found.captured(2).toDouble()});
    }
    return pages;
}

// The cards drawn on a printer's smaller paper, which the print dialog may choose.
QByteArray smallCardsPdf(int first, int count)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                         QPageLayout::Millimeter));
        EXPECT_TRUE(drawCards(writer, first, count));
    }
    return buffer.data();
}

// Task 4 has no glyphs: its slot is only as high as its lines. However its question wraps, the
// answer line stands whole under it and above the next task, on A4 and on smaller paper.
TEST_F(Cards, EveryAnswerLineStandsWholeUnderItsQuestion)
{
    const int first = 1, count = 30;
    for (const bool small : {false, true}) {
        SCOPED_TRACE(small ? "A5" : "A4");
        const auto pages = pdfWords(small ? smallCardsPdf(first, count) : cardsPdf(first, count));
        ASSERT_GE(pages.size(), std::size_t(count)) << "pdftotext read nothing (is poppler-utils installed?)";
        int asked = 0;
        for (int card = 0; card < count; ++card) {
            const Exercise task = makeExercise(first + card, int(ExerciseKind::DistancePower), 0);
            if (task.power != PowerQuestion::WhatItBuys)
                continue;
            const std::vector<PlacedWord>& words = pages[std::size_t(card)];
            const auto saying = [](const char* text) {
                return [text](const PlacedWord& w) { return w.text == QString::fromUtf8(text); };
            };
            // The answer line, the question's number before it and the next question's after it
            // ("4." and "5." also end sentences such as "d = 5.").
            const auto answer = std::find_if(words.begin(), words.end(), saying("Обнаруживает:"));
            ASSERT_TRUE(answer != words.end()) << "card " << first + card;
            const auto question = std::find_if(std::make_reverse_iterator(answer), words.rend(), saying("4."));
            const auto fifth = std::find_if(answer, words.end(), saying("5."));
            ASSERT_TRUE(question != words.rend() && fifth != words.end()) << "card " << first + card;
            const auto fourth = question.base() - 1;
            ++asked;
            for (auto word = fourth; word != answer; ++word)
                EXPECT_GE(answer->top, word->bottom - 0.5)
                    << "card " << first + card << ": the answer line overlaps the question's «" << word->text.toStdString() << "»";
            EXPECT_LE(answer->bottom, fifth->top + 0.5) << "card " << first + card << ": the answer line runs into task 5";
        }
        EXPECT_GT(asked, 0) << "no card asks what a distance buys";
    }
}

// Cards of an earlier version of the tasks are those a class already has: each version's set
// holds that version's tasks and names it.
TEST_F(Cards, EveryCardHoldsItsTasksAndTheKeyTheirRightAnswers)
{
    for (int version = FirstTaskVersion; version <= TaskVersion; ++version) {
        SCOPED_TRACE("version " + std::to_string(version));
        const int first = 41, count = 8; // two pages of the key
        const QString text = pdfText(cardsPdf(first, count, {TaskSetting::Training, true, version}));
        ASSERT_FALSE(text.isEmpty()) << "pdftotext read nothing (is poppler-utils installed?)";
        const QString keys = text.mid(text.indexOf(QStringLiteral("Ответы к карточкам")));
        EXPECT_TRUE(keys.contains(QStringLiteral("3.2 — строка 3, столбец 2"))) << "a glyph's row is a «строка»";
        EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("принято(?!е|го)"))), count) << "every decoding task shows its received word";
        EXPECT_EQ(text.count(QStringLiteral("Фамилия, имя:")), count) << "every card has a line for the student's name";
        const QString cards = text.left(text.indexOf(QStringLiteral("Ответы к карточкам")));
        // Every card and every page of the key names the version of its tasks.
        // A version-1 card asks its decoding in one part, and its answer line offers that part's choices.
        EXPECT_EQ(text.count(QStringLiteral("«не заметит ошибку»")), version == 1 ? count : 0);
        EXPECT_EQ(text.count(QStringLiteral("Ошибку: заметит / не заметит")), version == 1 ? 0 : count);
        const QString named = QStringLiteral("задания версии %1").arg(version);
        EXPECT_EQ(text.count(named), count + 2) << "a card or a key's page without «" << named.toStdString() << "»";
        for (int variant = first; variant < first + count; ++variant) {
            SCOPED_TRACE("variant " + std::to_string(variant));
            EXPECT_TRUE(cards.contains(QStringLiteral("Вариант %1").arg(variant))) << "the card does not say its variant";
            for (int number = 1; number <= LastLevel; ++number) {
                // A card gives the first task of every level, as the variant's students meet them.
                const Exercise task = makeExercise(variant, number, 0, version);
                // The task's own words on its card.
                const QString asked = QString::fromStdString(taskText(task)).remove(QChar(0x2060)).simplified();
                EXPECT_TRUE(text.contains(asked.left(60))) << "task " << number << " is not on its card: " << asked.toStdString();
                // Its right answer in the key, after the variant's heading and before the next one.
                const int from = keys.indexOf(QStringLiteral("Вариант %1 ").arg(variant));
                const int to = keys.indexOf(QStringLiteral("Вариант %1 ").arg(variant + 1), from + 1);
                ASSERT_GE(from, 0) << "the key has no heading for the variant";
                const QString block = keys.mid(from, to < 0 ? -1 : to - from);
                const QString right = QString::fromStdString(rightAnswerText(task));
                // A design task's key says how to check any answer, then gives one.
                const QString answer = (task.kind == ExerciseKind::Design
                                            ? QStringLiteral("%1. %2 Пример: %3.")
                                                  .arg(number)
                                                  .arg(QString::fromStdString(designCheckText(task)), right)
                                            : QStringLiteral("%1. %2").arg(number).arg(right))
                                           .replace(QChar(0xA0), QLatin1Char(' '))
                                           .remove(QChar(0x2060))
                                           .simplified();
                EXPECT_TRUE(block.contains(answer)) << "the key of the variant lacks «" << answer.toStdString() << "»";
            }
        }
    }
}

// A set for an exam carries the exam variants' own tasks and says so on every card; a set may
// leave the key out, chosen in the dialog as on the page.
TEST_F(Cards, AnExamSetAndASetWithoutTheKey)
{
    const QString examText = pdfText(cardsPdf(41, 2, {TaskSetting::Exam, true}));
    ASSERT_FALSE(examText.isEmpty()) << "pdftotext read nothing (is poppler-utils installed?)";
    for (const int variant : {41, 42}) {
        SCOPED_TRACE("variant " + std::to_string(variant));
        EXPECT_TRUE(examText.contains(QStringLiteral("Вариант К%1 · контрольная работа").arg(variant))) << examText.left(300).toStdString();
        const Exercise exam = makeExercise(generatorVariant(variant, TaskSetting::Exam), 3, 0);
        EXPECT_TRUE(examText.contains(QString::fromStdString(taskText(exam)).simplified().left(60)))
            << "the card does not ask the exam variant's task";
        const QString keys = examText.mid(examText.indexOf(QStringLiteral("Ответы к карточкам")));
        EXPECT_TRUE(keys.contains(QStringLiteral("Вариант К%1 ").arg(variant))) << keys.toStdString();
    }
    EXPECT_TRUE(pdfText(cardsPdf(41, 1)).contains(QStringLiteral("Вариант 41 · тренировка")));

    struct Case {
        bool withKey;
        int pages;
        int version;
    };
    for (const Case c : {Case{true, 7 + 2, TaskVersion}, Case{false, 7, 2}}) {
        SCOPED_TRACE(c.withKey ? "with the key" : "without the key");
        QTemporaryDir folder;
        CardPrintDialog dialog(17);
        part<QSpinBox>(dialog, "CardCount").setValue(7);
        part<QAbstractButton>(dialog, "ExamCards").setChecked(true);
        part<QAbstractButton>(dialog, "WithKey").setChecked(c.withKey);
        // The newest version unless another is chosen.
        auto& version = part<QComboBox>(dialog, "CardTaskVersion");
        EXPECT_EQ(version.currentData().toInt(), TaskVersion);
        // Every version is offered, the newest first and named so.
        ASSERT_EQ(version.count(), TaskVersion - FirstTaskVersion + 1);
        for (int i = 0; i < version.count(); ++i)
            EXPECT_EQ(version.itemData(i).toInt(), TaskVersion - i);
        EXPECT_TRUE(version.itemText(0).contains(QStringLiteral("новейшая"))) << version.itemText(0).toStdString();
        EXPECT_FALSE(version.itemText(1).contains(QStringLiteral("новейшая"))) << version.itemText(1).toStdString();
        // In the dialog's form, under its label, which Alt+В reaches it by.
        const auto forms = dialog.findChildren<QFormLayout*>();
        const auto holding = std::find_if(forms.begin(), forms.end(), [&](QFormLayout* form) { return form->indexOf(&version) >= 0; });
        ASSERT_NE(holding, forms.end()) << "the version's box is not in the dialog's form";
        const auto* label = qobject_cast<QLabel*>((*holding)->labelForField(&version));
        ASSERT_NE(label, nullptr) << "the version's box has no label";
        EXPECT_EQ(label->buddy(), &version) << "«" << label->text().toStdString() << "» does not lead to the version's box";
        version.setCurrentIndex(version.findData(c.version));
        const QString path = folder.filePath(QStringLiteral("карточки.pdf"));
        ASSERT_TRUE(dialog.savePdf(path));
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QByteArray pdf = saved.readAll();
        EXPECT_EQ(pdfPages(pdf), c.pages);
        const QString text = pdfText(pdf);
        EXPECT_EQ(text.contains(QStringLiteral("Ответы к карточкам")), c.withKey);
        EXPECT_TRUE(text.contains(QStringLiteral("Вариант К17"))) << "the dialog's exam setting did not reach the cards";
        EXPECT_TRUE(text.contains(QStringLiteral("задания версии %1").arg(c.version))) << "the dialog's version did not reach the cards";
        const Exercise task = makeExercise(generatorVariant(17, TaskSetting::Exam), int(ExerciseKind::DistancePower), 0, c.version);
        EXPECT_TRUE(text.contains(QString::fromStdString(taskText(task)).simplified().left(60)))
            << "the card does not ask the chosen version's task";
    }
}

TEST_F(Cards, CardsAreWrittenWithProgressCanBeStoppedAndSayWhereTheyWent)
{
    QTemporaryDir folder;
    CardPrintDialog dialog(1);
    dialog.show();

    // Every Alt key of the dialog is its own.
    EXPECT_TRUE(testing::sharedAltKeys(dialog).isEmpty()) << "Alt keys used twice: " << testing::sharedAltKeys(dialog).join(QLatin1Char(' ')).toStdString();

    part<QSpinBox>(dialog, "CardCount").setValue(12);
    const QString path = folder.filePath(QStringLiteral("карточки.pdf"));
    dialog.startPdf(path);
    EXPECT_TRUE(part<QProgressBar>(dialog, "PdfProgress").isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.writing(); }, 60'000));
    EXPECT_TRUE(part<LiveLabel>(dialog, "CardStatus").plainText().contains(QDir::toNativeSeparators(path)))
        << part<LiveLabel>(dialog, "CardStatus").plainText().toStdString();
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdfPages(saved.readAll()), 12 + 2);

    // Stopped at once: nothing is written, and the dialog says so.
    const QString stopped = folder.filePath(QStringLiteral("остановлено.pdf"));
    part<QSpinBox>(dialog, "CardCount").setValue(300);
    dialog.startPdf(stopped);
    QTest::mouseClick(&part<QPushButton>(dialog, "StopPdf"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.writing(); }, 60'000));
    EXPECT_FALSE(QFile::exists(stopped));
    EXPECT_TRUE(part<LiveLabel>(dialog, "CardStatus").plainText().contains(QStringLiteral("остановлена")));
    EXPECT_TRUE(part<QPushButton>(dialog, "SavePdf").isEnabled());
}

// "Сохранить PDF" writes the file chosen in the file dialog, and nothing when it is cancelled;
// Escape while cards are written stops them, and leaves no file; a screen reader names the
// progress bar.
TEST_F(Cards, TheSaveButtonWritesTheChosenFileAndEscapeStopsTheWriting)
{
    QTemporaryDir folder;
    CardPrintDialog dialog(1);
    dialog.show();
    part<QSpinBox>(dialog, "CardCount").setValue(3);
    const QString chosen = folder.filePath(QStringLiteral("на урок.pdf"));
    {
        testing::FileDialogAnswerer cancel;
        QTest::mouseClick(&part<QPushButton>(dialog, "SavePdf"), Qt::LeftButton);
        ASSERT_EQ(cancel.shown, 1);
    }
    EXPECT_FALSE(dialog.writing()) << "a cancelled file dialog started a writing";
    {
        testing::FileDialogAnswerer choose(chosen);
        QTest::mouseClick(&part<QPushButton>(dialog, "SavePdf"), Qt::LeftButton);
        ASSERT_EQ(choose.shown, 1);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.writing(); }, 60'000));
    QFile saved(chosen);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << "the chosen file was not written";
    EXPECT_EQ(pdfPages(saved.readAll()), 3 + 1);

    const QString stopped = folder.filePath(QStringLiteral("закрыто.pdf"));
    part<QSpinBox>(dialog, "CardCount").setValue(300);
    dialog.startPdf(stopped);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&part<QProgressBar>(dialog, "PdfProgress"))->text(QAccessible::Name),
              QStringLiteral("Запись карточек"));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.writing());
    EXPECT_FALSE(QFile::exists(stopped)) << "closed while writing, and the cards were written all the same";
}

// The dialog opens on the variant it was asked for, for a training with the key, thirty cards;
// each choice tells what it does, the print button says why it cannot be used, and the offered
// file name tells one set from another: its variants, exam ones with their letter, and a set
// without the key says so, so that it does not overwrite the set with it.
TEST_F(Cards, TheDialogsChoicesAndTheFileNameTheyOffer)
{
    QTemporaryDir folder;
    CardPrintDialog dialog(17);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Печать карточек"));
    auto& first = part<QSpinBox>(dialog, "FirstCardVariant");
    auto& count = part<QSpinBox>(dialog, "CardCount");
    EXPECT_EQ(first.value(), 17);
    EXPECT_EQ(first.minimum(), FirstVariant);
    EXPECT_EQ(first.maximum(), LastVariant);
    EXPECT_EQ(count.value(), 30);
    EXPECT_EQ(count.minimum(), 1) << "a set of no cards";
    EXPECT_TRUE(part<QAbstractButton>(dialog, "TrainingCards").isChecked());
    EXPECT_FALSE(part<QAbstractButton>(dialog, "ExamCards").isChecked());
    EXPECT_TRUE(part<QAbstractButton>(dialog, "WithKey").isChecked());
    EXPECT_TRUE(part<QPushButton>(dialog, "SavePdf").isDefault()) << "Enter must save the cards";
    EXPECT_FALSE(part<QProgressBar>(dialog, "PdfProgress").isVisible()) << "a progress bar before anything is written";
    EXPECT_FALSE(part<QPushButton>(dialog, "StopPdf").isVisible()) << "a stop button before anything is written";
    for (const char* choice : {"TrainingCards", "ExamCards", "MoodleBank"})
        EXPECT_FALSE(part<QWidget>(dialog, choice).toolTip().isEmpty()) << choice << " does not say what it does";
    auto& print = part<QPushButton>(dialog, "Print");
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        EXPECT_FALSE(print.isEnabled()) << "the print button opens a dialog with no printer to choose";
        EXPECT_EQ(print.toolTip(), QStringLiteral("В системе не найдено ни одного принтера"));
    } else {
        EXPECT_TRUE(print.isEnabled()) << "the system has a printer";
    }

    // The first file remembers its folder; the next ones are offered there, named by the set.
    count.setValue(3);
    dialog.startPdf(folder.filePath(QStringLiteral("первые.pdf")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.writing(); }, 60'000));
    struct Case {
        int first, count;
        bool exam, withKey;
        const char* name;
        int pages;
    };
    for (const Case c : {Case{17, 3, false, true, "карточки 17–19.pdf", 3 + 1}, Case{17, 3, true, false, "карточки К17–К19 без ответов.pdf", 3},
                         Case{LastVariant - 1, 5, false, true, "карточки 99998–99999.pdf", 2 + 1}}) {
        SCOPED_TRACE(c.name);
        first.setValue(c.first);
        count.setValue(c.count);
        part<QAbstractButton>(dialog, c.exam ? "ExamCards" : "TrainingCards").setChecked(true);
        part<QAbstractButton>(dialog, "WithKey").setChecked(c.withKey);
        {
            testing::FileDialogAnswerer offered{testing::FileDialogAnswerer::AcceptOffered{}};
            QTest::mouseClick(&part<QPushButton>(dialog, "SavePdf"), Qt::LeftButton);
            ASSERT_EQ(offered.shown, 1);
            EXPECT_EQ(QDir(offered.openedIn), QDir(folder.path())) << "not offered where the last cards went";
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.writing(); }, 60'000));
        QFile saved(folder.filePath(QString::fromUtf8(c.name)));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << "no such file in " << QDir(folder.path()).entryList(QDir::Files).join(u' ').toStdString();
        const QByteArray pdf = saved.readAll();
        EXPECT_EQ(pdfPages(pdf), c.pages);
        // A viewer's title bar names the set as the file does.
        const testing::PdfInfo info = testing::pdfInfo(pdf);
        const QString last = QString::fromUtf8(c.name).section(u'–', 1).section(u' ', 0, 0).remove(QStringLiteral(".pdf"));
        const QString first = QString::fromUtf8(c.name).section(u' ', 1).section(u'–', 0, 0);
        EXPECT_EQ(info.title, QStringLiteral("Карточки с заданиями: варианты %1–%2, задания версии %3").arg(first, last).arg(TaskVersion));
        EXPECT_EQ(info.creator, QStringLiteral("Точкомер"));
    }

    // Each field's label takes the field's Alt key.
    for (const auto& [label, field] : {std::pair{"&Первый вариант:", "FirstCardVariant"}, std::pair{"&Число карточек:", "CardCount"}}) {
        const auto labels = dialog.findChildren<QLabel*>();
        const auto found = std::find_if(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == QString::fromUtf8(label); });
        ASSERT_TRUE(found != labels.end()) << label;
        EXPECT_EQ((*found)->buddy(), &part<QWidget>(dialog, field)) << label << " does not lead to its field";
    }
}

// While cards are written only "Остановить" can be used, and has the focus; then every choice
// comes back, "Закрыть" focused. A file that cannot be written is named, with the reason, and
// the status says the cards are not saved.
TEST_F(Cards, WhileCardsAreWrittenOnlyStopWorksAndAFailedSaveIsSaid)
{
    QTemporaryDir folder;
    CardPrintDialog dialog(1);
    dialog.show();
    part<QSpinBox>(dialog, "CardCount").setValue(301);
    dialog.startPdf(folder.filePath(QStringLiteral("много.pdf")));
    const std::initializer_list<const char*> choices{"FirstCardVariant", "CardCount", "TrainingCards", "ExamCards", "WithKey",
                                                     "SavePdf", "MoodleBank", "Close", "Print"};
    for (const char* choice : choices)
        EXPECT_FALSE(part<QWidget>(dialog, choice).isEnabled()) << choice << " can be used while cards are written";
    EXPECT_TRUE(part<QPushButton>(dialog, "StopPdf").isVisible());
    EXPECT_EQ(dialog.focusWidget(), &part<QPushButton>(dialog, "StopPdf"));
    EXPECT_EQ(part<LiveLabel>(dialog, "CardStatus").plainText(), QStringLiteral("Карточки записываются…"));
    auto& progress = part<QProgressBar>(dialog, "PdfProgress");
    EXPECT_EQ(progress.maximum(), 301 + 51) << "the progress runs to the pages: 301 cards and their key, six a page";
    EXPECT_TRUE(QTest::qWaitFor([&] { return progress.value() > 0; }, 60'000)) << "the progress never moved";
    QTest::mouseClick(&part<QPushButton>(dialog, "StopPdf"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.writing(); }, 60'000));
    for (const char* choice : choices)
        EXPECT_EQ(part<QWidget>(dialog, choice).isEnabled(),
                  qstrcmp(choice, "Print") != 0 || !QPrinterInfo::availablePrinters().isEmpty())
            << choice;
    EXPECT_FALSE(part<QProgressBar>(dialog, "PdfProgress").isVisible());
    EXPECT_FALSE(part<QPushButton>(dialog, "StopPdf").isVisible());
    EXPECT_EQ(dialog.focusWidget(), &part<QPushButton>(dialog, "Close"));

    // A long folder's name wraps in the status, which the teacher can select and copy; the
    // dialog stays as narrow as a netbook's screen.
    part<QSpinBox>(dialog, "CardCount").setValue(1);
    const QString deep = folder.filePath(QString(120, u'п') + u'/' + QString(120, u'к'));
    ASSERT_TRUE(QDir().mkpath(deep));
    dialog.startPdf(deep + QStringLiteral("/карточки.pdf"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.writing(); }, 60'000));
    ASSERT_TRUE(part<LiveLabel>(dialog, "CardStatus").plainText().contains(QDir::toNativeSeparators(deep)));
    EXPECT_LE(dialog.minimumSizeHint().width(), 1000) << "the status widens the dialog past a netbook's screen";
    EXPECT_TRUE(part<LiveLabel>(dialog, "CardStatus").textInteractionFlags() & Qt::TextSelectableByMouse) << "the path cannot be copied";

    part<QSpinBox>(dialog, "CardCount").setValue(2);
    const QString nowhere = folder.filePath(QStringLiteral("нет/карточки.pdf"));
    testing::MessageBoxAnswerer answerer;
    dialog.startPdf(nowhere);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.writing(); }, 60'000));
    ASSERT_EQ(answerer.seen.size(), 1u) << "a failed save said nothing";
    EXPECT_EQ(answerer.seen[0].title, QStringLiteral("Печать карточек"));
    EXPECT_TRUE(answerer.seen[0].text.startsWith(QStringLiteral("Не удалось сохранить «%1»: ").arg(nowhere)))
        << answerer.seen[0].text.toStdString();
    EXPECT_EQ(part<LiveLabel>(dialog, "CardStatus").plainText(), QStringLiteral("Карточки не сохранены."));
    EXPECT_FALSE(QFile::exists(nowhere));
}

// "Печать…" prints the set chosen on the printer chosen (here Qt's printing to a PDF file), on
// the cards' A4 with their margins, and closes the dialog; a cancelled print dialog prints
// nothing and leaves the dialog open.
TEST_F(Cards, PrintingPrintsTheChosenSetAndClosesTheDialog)
{
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "printed");
        QTemporaryDir folder;
        const QString printed = folder.filePath(QStringLiteral("напечатано.pdf"));
        CardPrintDialog dialog(41);
        dialog.show();
        part<QSpinBox>(dialog, "CardCount").setValue(2);
        part<QAbstractButton>(dialog, "ExamCards").setChecked(true);
        bool asked = false;
        QTimer::singleShot(0, [&] {
            auto* print = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            auto* file = print ? print->findChild<QLineEdit*>(QStringLiteral("filename")) : nullptr;
            if (!file)
                return;
            asked = true;
            file->setText(printed);
            QMetaObject::invokeMethod(print, cancel ? "reject" : "accept");
        });
        EXPECT_EQ(dialog.print(), !cancel);
        ASSERT_TRUE(asked) << "no print dialog with a file to print to";
        EXPECT_EQ(dialog.isVisible(), cancel) << "the dialog closes once the cards are printed, and only then";
        if (cancel) {
            EXPECT_FALSE(QFile::exists(printed));
            continue;
        }
        QFile file(printed);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        EXPECT_EQ(pdfPages(pdf), 2 + 1);
        EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Вариант К41 · контрольная работа"))) << pdfText(pdf).left(200).toStdString();
        const auto pages = testing::pdfPages(pdf);
        ASSERT_FALSE(pages.empty() || pages.front().words.empty());
        EXPECT_NEAR(pages.front().size.width(), QPageSize(QPageSize::A4).size(QPageSize::Point).width(), 1.0) << "not on A4";
        EXPECT_NEAR(pages.front().words.front().box.left(), 15 * 72 / 25.4, 1.0) << "not within the cards' 15 mm margin";
    }
}

} // namespace
} // namespace tochkomer
