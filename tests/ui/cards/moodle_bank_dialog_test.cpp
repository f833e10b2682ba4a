// SPDX-License-Identifier: GPL-3.0-or-later
// The question bank for Moodle, as a teacher makes it from the cards' dialog.
#include "support/alt_keys.h"
#include "support/code_lab_fixture.h"
#include "support/file_dialog_answerer.h"

#include "desktop/live_label.h"
#include "cards/card_print_dialog.h"
#include "cards/moodle_bank_dialog.h"
#include "engine/tasks/exercise_texts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>

#include <memory>

namespace tochkomer {
namespace {

// The fixture for the bank dialog's tests: the dialog's one status label and the saved file itself
// are the two things they check most, so each has a reader here.
class MoodleBank : public testing::CodeLab {
protected:
    // The question count, the reason for a refusal and the outcome of a save all appear in this
    // same label, so a test has to read it at the right stage: before, during or after writing.
    static QString status(MoodleBankDialog& dialog) { return part<LiveLabel>(dialog, "BankStatus").plainText(); }

    // The bank's questions by type, read with Qt's XML reader.
    static std::map<QString, int> questionTypes(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        QXmlStreamReader xml(&file);
        std::map<QString, int> types;
        // The reader also reports its end on malformed XML, so the loop stops at the first error
        // with the counts so far; the check after it tells a broken file from a whole one.
        // Category entries are question elements too and are counted under their own type, which
        // callers leave out of their totals.
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("question"))
                ++types[xml.attributes().value(QStringLiteral("type")).toString()];
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        return types;
    }
};

// The card dialog's first variant and card count must arrive in the bank dialog as a range: 4
// cards from variant 17 are 17, 18, 19 and 20, so the last is 17 + 4 - 1.
TEST_F(MoodleBank, TheCardsDialogOpensItForTheSameVariants)
{
    CardPrintDialog cards(17);
    part<QSpinBox>(cards, "CardCount").setValue(4);
    cards.show();
    // Zero is neither expected value, so a bank dialog that never opened fails both checks at the
    // end.
    int first = 0, last = 0;
    // Queued before the click, because the bank dialog is modal and the click does not return
    // until it is closed. The timer fires inside the dialog's own event loop, reads the range and
    // rejects the dialog, which lets the click return.
    QTimer::singleShot(0, [&] {
        auto* bank = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!bank || bank->objectName() != QStringLiteral("MoodleBankDialog"))
            return;
        first = part<QSpinBox>(*bank, "FirstBankVariant").value();
        last = part<QSpinBox>(*bank, "LastBankVariant").value();
        bank->reject();
    });
    QTest::mouseClick(&part<QPushButton>(cards, "MoodleBank"), Qt::LeftButton);
    EXPECT_EQ(first, 17) << "no bank dialog, or another first variant";
    EXPECT_EQ(last, 20);
}

// Follows one choice through to the file: the count in the status, the marking text, the saved
// XML, and then a save that has to fail.
TEST_F(MoodleBank, ChosenVariantsAndLevelsAreSavedWholeWithTheirExtension)
{
    QTemporaryDir folder;
    MoodleBankDialog dialog(1, 5);
    dialog.show();
    // Levels 1 and 5 stay chosen, so the five variants make 5 × 2 = 10 questions.
    for (int level : {2, 3, 4, 6})
        part<QCheckBox>(dialog, QStringLiteral("BankLevel%1").arg(level).toUtf8().constData()).setChecked(false);
    // The number and the word are joined by a no-break space; an ordinary space here would not
    // compare equal.
    EXPECT_EQ(status(dialog), QStringLiteral("В файле будет 10\u00A0вопросов."));
    const QString marking = part<QLabel>(dialog, "BankMarking").text();
    for (int level : {1, 5})
        EXPECT_TRUE(marking.contains(QString::fromStdString(kindTitle(kindOfLevel(level)) + ": "))) << marking.toStdString();
    // Two lines have a single line break between them, hence 1 for two kinds.
    EXPECT_EQ(marking.count(QLatin1Char('\n')), 1) << "one line for each of the two kinds chosen";

    // A name typed without an extension gets the filter's.
    {
        // The answerer must exist before the click that opens the file dialog, and its block ends
        // before the wait for the writing begins.
        testing::FileDialogAnswerer answerer(folder.filePath(QStringLiteral("урок")));
        QTest::mouseClick(&part<QPushButton>(dialog, "SaveBank"), Qt::LeftButton);
    }
    // Writing goes on after the click has returned. Reading the file before it ends could find it
    // missing or incomplete, so a timeout ends the test here.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.writing(); }, 60'000));
    const QString path = folder.filePath(QStringLiteral("урок.xml"));
    EXPECT_TRUE(status(dialog).contains(QDir::toNativeSeparators(path))) << status(dialog).toStdString();
    const auto types = questionTypes(path);
    // The file holds 12 question elements in all: 2 categories and the 10 questions counted below.
    EXPECT_EQ(types.at(QStringLiteral("category")), 2);
    int questions = 0;
    for (const auto& [type, count] : types)
        questions += type == QStringLiteral("category") ? 0 : count;
    EXPECT_EQ(questions, 10);

    // A folder that does not exist: said, and nothing written.
    const QString nowhere = folder.filePath(QStringLiteral("нет/урок.xml"));
    // Giving the path directly passes by the file dialog, so a folder that was never made can be
    // tried.
    dialog.startSaving(nowhere);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.writing(); }, 60'000));
    // Just the beginning of the message is compared; the reason after the colon is left open.
    EXPECT_TRUE(status(dialog).startsWith(QStringLiteral("Не удалось сохранить «%1»: ").arg(QDir::toNativeSeparators(nowhere))))
        << status(dialog).toStdString();
    EXPECT_FALSE(QFile::exists(nowhere));
}

// The limit is tried from both sides: 1001 variants of six levels make 6006 questions and are
// refused, 1000 make 6000 and are accepted.
TEST_F(MoodleBank, ARangeTooLargeIsRefusedAndALongOneCanBeStopped)
{
    QTemporaryDir folder;
    MoodleBankDialog dialog(1, 1001);
    dialog.show();
    EXPECT_FALSE(part<QPushButton>(dialog, "SaveBank").isEnabled());
    EXPECT_TRUE(status(dialog).startsWith(QStringLiteral("Это 6\u00A0006\u00A0заданий"))) << status(dialog).toStdString();
    const QString refused = folder.filePath(QStringLiteral("много.xml"));
    // The button is disabled, but this call does not go through it: the method has to refuse the
    // range by itself, and at once, since nothing is waited for before the check.
    dialog.startSaving(refused);
    EXPECT_FALSE(dialog.writing());
    EXPECT_FALSE(QFile::exists(refused));

    part<QSpinBox>(dialog, "LastBankVariant").setValue(1000);
    EXPECT_TRUE(part<QPushButton>(dialog, "SaveBank").isEnabled());
    const QString stopped = folder.filePath(QStringLiteral("остановлено.xml"));
    dialog.startSaving(stopped);
    EXPECT_TRUE(part<QProgressBar>(dialog, "BankProgress").isVisible());
    QTest::mouseClick(&part<QPushButton>(dialog, "StopBank"), Qt::LeftButton);
    // The stop is not taken to be immediate: the test waits for writing to end before it looks for
    // a file left behind.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.writing(); }, 60'000));
    EXPECT_FALSE(QFile::exists(stopped));
    EXPECT_TRUE(status(dialog).contains(QStringLiteral("остановлена"))) << status(dialog).toStdString();
}

TEST_F(MoodleBank, EveryAltKeyOfTheDialogIsItsOwn)
{
    MoodleBankDialog dialog(1, 30);
    EXPECT_TRUE(testing::sharedAltKeys(dialog).isEmpty()) << "Alt keys used twice: " << testing::sharedAltKeys(dialog).join(QLatin1Char(' ')).toStdString();
}

// While the bank is written, only "Остановить" can be pressed and the progress runs to the
// number of questions; then the dialog is as before, the folder remembered for the next file.
// Closing the dialog, or destroying it, while it writes stops the work and leaves no file.
TEST_F(MoodleBank, WhileItWritesOnlyStopWorksAndClosingStopsIt)
{
    QTemporaryDir folder;
    // Held by pointer so that the test can destroy the dialog at a moment of its choosing, in the
    // middle of a write.
    auto dialog = std::make_unique<MoodleBankDialog>(1, 1000);
    dialog->show();
    auto& progress = part<QProgressBar>(*dialog, "BankProgress");
    const QString path = folder.filePath(QStringLiteral("все.xml"));
    dialog->startSaving(path);
    // 1000 variants of six levels.
    EXPECT_EQ(progress.maximum(), 6000);
    EXPECT_TRUE(progress.isVisible());
    EXPECT_TRUE(part<QPushButton>(*dialog, "StopBank").isVisible());
    for (const char* control : {"SaveBank", "Close", "FirstBankVariant", "LastBankVariant", "BankLevel3"})
        EXPECT_FALSE(part<QWidget>(*dialog, control).isEnabled()) << control << " can be used while the bank is written";
    int seen = 0;
    // The bar is sampled while events run, and the highest value is kept in case it has gone back
    // by the time it is read again. The wait also ends when writing does, so a bar that never
    // moved is reported by the check on what was seen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return (seen = std::max(seen, progress.value())) > 0 || !dialog->writing(); }, 60'000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->writing(); }, 120'000));
    EXPECT_GT(seen, 0) << "the progress never moved";
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(progress.isVisible());
    for (const char* control : {"SaveBank", "Close", "FirstBankVariant", "LastBankVariant", "BankLevel3"})
        EXPECT_TRUE(part<QWidget>(*dialog, control).isEnabled()) << control << " stays disabled";

    // The next file dialog opens where the last bank went.
    {
        testing::FileDialogAnswerer answerer;
        QTest::mouseClick(&part<QPushButton>(*dialog, "SaveBank"), Qt::LeftButton);
        EXPECT_EQ(answerer.shown, 1);
        // Compared as directories rather than strings, so a different spelling of the same path
        // does not matter.
        EXPECT_EQ(QDir(answerer.openedIn), QDir(folder.path()));
    }

    // Escape while it writes: stopped, closed, nothing written.
    const QString escaped = folder.filePath(QStringLiteral("закрыто.xml"));
    dialog->startSaving(escaped);
    // Without a write in progress, Escape would merely close an idle dialog and the checks below
    // would prove nothing about stopping.
    ASSERT_TRUE(dialog->writing());
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    // No wait here: the work must have ended by the time the key press returns.
    EXPECT_FALSE(dialog->writing());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(QFile::exists(escaped));
    // The closed dialog is hidden but not destroyed, so its label can still be read.
    EXPECT_TRUE(part<LiveLabel>(*dialog, "BankStatus").plainText().contains(QStringLiteral("остановлена")));

    // Destroyed while it writes: the work ends with it.
    const QString destroyed = folder.filePath(QStringLiteral("уничтожено.xml"));
    dialog->show();
    dialog->startSaving(destroyed);
    dialog.reset();
    // The event loop runs for a moment after the destruction, so that anything still queued has
    // its chance to run before the file is looked for.
    QTest::qWait(50);
    EXPECT_FALSE(QFile::exists(destroyed));
}

// The dialog opens on the cards' variants with every level chosen, each named by its kind, and
// counts the questions; a choice that makes no bank says why and cannot be saved; the file is
// offered where the last bank went, named by its variants.
TEST_F(MoodleBank, TheDialogsChoicesAndTheFileNameItOffers)
{
    QTemporaryDir folder;
    MoodleBankDialog dialog(3, 7);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Банк вопросов для Moodle"));
    auto& first = part<QSpinBox>(dialog, "FirstBankVariant");
    auto& last = part<QSpinBox>(dialog, "LastBankVariant");
    auto& save = part<QPushButton>(dialog, "SaveBank");
    EXPECT_EQ(first.value(), 3);
    EXPECT_EQ(last.value(), 7);
    for (QSpinBox* box : {&first, &last}) {
        EXPECT_EQ(box->minimum(), FirstVariant);
        EXPECT_EQ(box->maximum(), LastVariant);
    }
    for (int level = FirstLevel; level <= LastLevel; ++level) {
        auto& box = part<QCheckBox>(dialog, QStringLiteral("BankLevel%1").arg(level).toUtf8().constData());
        EXPECT_TRUE(box.isChecked()) << "level " << level;
        // The ampersand makes the level's digit its Alt key, so level 3 is reached with Alt+3.
        EXPECT_EQ(box.text(), QStringLiteral("&%1. ").arg(level) + QString::fromStdString(kindTitle(kindOfLevel(level))));
    }
    EXPECT_EQ(status(dialog), QStringLiteral("В файле будет 30\u00A0вопросов.")) << "five variants of six levels";
    EXPECT_FALSE(part<QProgressBar>(dialog, "BankProgress").isVisible()) << "a progress bar before anything is written";
    EXPECT_FALSE(part<QPushButton>(dialog, "StopBank").isVisible()) << "a stop button before anything is written";
    // The levels in order, in two columns of three: 1–3 down the left, 4–6 beside them.
    for (int level = FirstLevel; level <= LastLevel; ++level) {
        const QWidget& box = part<QCheckBox>(dialog, QStringLiteral("BankLevel%1").arg(level).toUtf8().constData());
        // Level 5 is compared with level 2, its neighbour on the left. For levels 1 to 3 this is
        // the box itself and goes unused.
        const QWidget& above = part<QCheckBox>(dialog, QStringLiteral("BankLevel%1").arg(level > 3 ? level - 3 : level).toUtf8().constData());
        if (level > 3) {
            EXPECT_EQ(box.y(), above.y()) << "level " << level << " is not beside level " << level - 3;
            EXPECT_GE(box.x(), above.x() + above.width()) << "level " << level << " is not right of level " << level - 3;
        }
        // Levels 1 and 4 head their columns and have nothing above them; the others are compared
        // with the level before.
        if (level % 3 != 1) {
            const QWidget& previous = part<QCheckBox>(dialog, QStringLiteral("BankLevel%1").arg(level - 1).toUtf8().constData());
            EXPECT_EQ(box.x(), previous.x()) << "level " << level << " is not under level " << level - 1;
            EXPECT_GE(box.y(), previous.y() + previous.height()) << "level " << level << " is not under level " << level - 1;
        }
    }
    EXPECT_TRUE(save.isDefault()) << "Enter must save the bank";
    // The temporary dialog lives until the end of this statement, long enough for its spin box to
    // be read.
    EXPECT_EQ(MoodleBankDialog(9, 4).findChild<QSpinBox*>(QStringLiteral("LastBankVariant"))->value(), 9)
        << "a last variant before the first is offered as the first";

    // Each end is moved past the other in turn: 3 to 2 by the last, then 8 to 7 by the first. The
    // old value is put back each time, so that one box alone is the cause and saving is allowed
    // again.
    for (QSpinBox* moved : {&last, &first}) {
        const int was = moved->value();
        moved->setValue(moved == &last ? 2 : 8);
        EXPECT_EQ(status(dialog), QStringLiteral("Последний вариант не может быть меньше первого.")) << moved->objectName().toStdString();
        EXPECT_FALSE(save.isEnabled());
        moved->setValue(was);
        EXPECT_TRUE(save.isEnabled());
    }
    for (int level = FirstLevel; level <= LastLevel; ++level)
        part<QCheckBox>(dialog, QStringLiteral("BankLevel%1").arg(level).toUtf8().constData()).setChecked(false);
    EXPECT_EQ(status(dialog), QStringLiteral("Не выбрано ни одного уровня."));
    EXPECT_FALSE(save.isEnabled());
    EXPECT_TRUE(part<QLabel>(dialog, "BankMarking").text().isEmpty()) << "marking told for no level";
    const QString refused = folder.filePath(QStringLiteral("пусто.xml"));
    dialog.startSaving(refused);
    EXPECT_FALSE(dialog.writing());
    EXPECT_FALSE(QFile::exists(refused));
    part<QCheckBox>(dialog, "BankLevel2").setChecked(true);
    EXPECT_EQ(status(dialog), QStringLiteral("В файле будет 5\u00A0вопросов."));

    // This first save also sets the folder that the file dialog is expected to open in below.
    dialog.startSaving(folder.filePath(QStringLiteral("первый.xml")));
    ASSERT_TRUE(dialog.writing());
    EXPECT_EQ(status(dialog), QStringLiteral("Банк вопросов записывается…"));
    EXPECT_EQ(dialog.focusWidget(), &part<QPushButton>(dialog, "StopBank")) << "the focus is not on the stop";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.writing(); }, 60'000));
    {
        // Accepts the name the dialog proposes, so the file found afterwards shows what was
        // offered: the first and last variants, joined by an en dash.
        testing::FileDialogAnswerer offered{testing::FileDialogAnswerer::AcceptOffered{}};
        QTest::mouseClick(&save, Qt::LeftButton);
        ASSERT_EQ(offered.shown, 1);
        EXPECT_EQ(QDir(offered.openedIn), QDir(folder.path()));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.writing(); }, 60'000));
    const QString offered = folder.filePath(QStringLiteral("точкомер 3–7.xml"));
    ASSERT_TRUE(QFile::exists(offered)) << QDir(folder.path()).entryList(QDir::Files).join(u' ').toStdString();
    EXPECT_EQ(status(dialog), QStringLiteral("Банк вопросов сохранён в «%1».").arg(QDir::toNativeSeparators(offered)));
    int questions = 0;
    for (const auto& [type, count] : questionTypes(offered))
        questions += type == QStringLiteral("category") ? 0 : count;
    EXPECT_EQ(questions, 5) << "one question of level 2 for each of variants 3 to 7";
    // The stop button had the focus while writing and is hidden afterwards, so the focus has to
    // move to a button that can still be used.
    EXPECT_EQ(dialog.focusWidget(), &part<QPushButton>(dialog, "Close")) << "the focus is left on a hidden button";
}

} // namespace
} // namespace tochkomer
