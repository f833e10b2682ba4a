// SPDX-License-Identifier: GPL-3.0-or-later
// The cards for a lesson: one page a variant, the key after them, written off the window's thread.
#include "support/alt_keys.h"
#include "support/code_lab_fixture.h"
#include "support/file_dialog_answerer.h"

#include "desktop/live_label.h"
#include "engine/tasks/exercise.h"
#include "engine/tasks/exercise_texts.h"
#include "engine/tasks/task_setting.h"
#include "cards/card_print_dialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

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
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).replace(QChar(0xA0), QLatin1Char(' ')).simplified();
}

TEST_F(Cards, EveryCardHoldsItsTasksAndTheKeyTheirRightAnswers)
{
    const int first = 41, count = 8; // two pages of the key
    const QString text = pdfText(cardsPdf(first, count));
    ASSERT_FALSE(text.isEmpty()) << "pdftotext read nothing (is poppler-utils installed?)";
    const QString keys = text.mid(text.indexOf(QStringLiteral("Ответы к карточкам")));
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("принято(?!е)"))), count) << "every decoding task shows its received word";
    EXPECT_EQ(text.count(QStringLiteral("Фамилия, имя:")), count) << "every card has a line for the student's name";
    const QString cards = text.left(text.indexOf(QStringLiteral("Ответы к карточкам")));
    for (int variant = first; variant < first + count; ++variant) {
        SCOPED_TRACE("variant " + std::to_string(variant));
        EXPECT_TRUE(cards.contains(QStringLiteral("Вариант %1").arg(variant))) << "the card does not say its variant";
        for (int number = 1; number <= LastLevel; ++number) {
            // A card gives the first task of every level, as the variant's students meet them.
            const Exercise task = makeExercise(variant, number, 0);
            // The task's own words on its card.
            const QString asked = QString::fromStdString(taskText(task)).simplified();
            EXPECT_TRUE(text.contains(asked.left(60))) << "task " << number << " is not on its card: " << asked.toStdString();
            // Its right answer in the key, after the variant's heading and before the next one.
            const int from = keys.indexOf(QStringLiteral("Вариант %1 ").arg(variant));
            const int to = keys.indexOf(QStringLiteral("Вариант %1 ").arg(variant + 1), from + 1);
            ASSERT_GE(from, 0) << "the key has no heading for the variant";
            const QString block = keys.mid(from, to < 0 ? -1 : to - from);
            const QString answer = QStringLiteral("%1. %2").arg(number).arg(QString::fromStdString(rightAnswerText(task, DotNaming::RowColumn)))
                                       .replace(QChar(0xA0), QLatin1Char(' '))
                                       .simplified();
            EXPECT_TRUE(block.contains(answer)) << "the key of the variant lacks «" << answer.toStdString() << "»";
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
    };
    for (const Case c : {Case{true, 7 + 2}, Case{false, 7}}) {
        SCOPED_TRACE(c.withKey ? "with the key" : "without the key");
        QTemporaryDir folder;
        CardPrintDialog dialog(17);
        part<QSpinBox>(dialog, "CardCount").setValue(7);
        part<QAbstractButton>(dialog, "ExamCards").setChecked(true);
        part<QAbstractButton>(dialog, "WithKey").setChecked(c.withKey);
        const QString path = folder.filePath(QStringLiteral("карточки.pdf"));
        ASSERT_TRUE(dialog.savePdf(path));
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QByteArray pdf = saved.readAll();
        EXPECT_EQ(pdfPages(pdf), c.pages);
        const QString text = pdfText(pdf);
        EXPECT_EQ(text.contains(QStringLiteral("Ответы к карточкам")), c.withKey);
        EXPECT_TRUE(text.contains(QStringLiteral("Вариант К17"))) << "the dialog's exam setting did not reach the cards";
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

} // namespace
} // namespace tochkomer
