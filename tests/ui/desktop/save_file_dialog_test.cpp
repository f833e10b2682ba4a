// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/save_file_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tochkomer {
namespace {

const QStringList Filters{QStringLiteral("Таблица CSV (*.csv)"), QStringLiteral("Книга Excel (*.xlsx)")};

// Answers the save dialog as a user does: picks a file type, types a name and presses Save,
// and every question about replacing a file with `replace`, or with the key `key` where one is
// given; a dialog shown again is cancelled.
// Notes the names each dialog offered and the files each question named.
class SaveDialogUser {
public:
    SaveDialogUser(QString type, QString name, QMessageBox::StandardButton replace, Qt::Key key)
        : type_(std::move(type)), name_(std::move(name)), replace_(replace), key_(key)
    {
        // Two timers: a question comes up inside the dialog's accept, while the dialog's timer is
        // still in its handler, and a timer never fires inside its own handler.
        dialogs_.setInterval(5);
        QObject::connect(&dialogs_, &QTimer::timeout, [this] { answerDialog(); });
        dialogs_.start();
        questions_.setInterval(5);
        QObject::connect(&questions_, &QTimer::timeout, [this] { answerQuestion(); });
        questions_.start();
    }

    QStringList offered, asked;

private:
    void answerQuestion()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        asked += box->text();
        if (key_ != Qt::Key_unknown)
            QTest::keyClick(box, key_);
        else
            box->button(replace_)->click();
    }

    void answerDialog()
    {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name)
            return;
        offered += name->text();
        if (offered.size() > 1) {
            dialog->reject();
            return;
        }
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr) << "the save dialog has no list of file types";
        const int index = types->findText(type_);
        ASSERT_GE(index, 0) << "the save dialog does not offer " << type_.toStdString();
        types->setCurrentIndex(index);
        emit types->activated(index);
        name->setText(name_);
        // The dialog saves a file selected in its list before the name typed (see FileDialogAnswerer).
        if (auto* list = dialog->findChild<QListView*>(QStringLiteral("listView")))
            list->selectionModel()->clearSelection();
        QMetaObject::invokeMethod(dialog, "accept");
    }

    QTimer dialogs_, questions_;
    QString type_, name_;
    QMessageBox::StandardButton replace_;
    Qt::Key key_;
};

// A name that the file type's extension completes is a file like any other: one already there is
// not written over without the question the dialog asks of a name typed whole.
TEST(SaveFileDialog, ANameCompletedByItsExtensionIsNotReplacedUnasked)
{
    const struct {
        const char* why;
        const char* existing; // a file in the folder before the dialog opens
        int type; // the file type chosen
        const char* typed;
        QMessageBox::StandardButton replace;
        const char* chosen; // empty: nothing to save
        int questions;
        Qt::Key key = Qt::Key_unknown; // pressed on the question instead of a button
    } cases[] = {
        {"the completed name exists and may be replaced", "итоги.csv", 0, "итоги", QMessageBox::Yes, "итоги.csv", 1},
        {"the completed name exists and is kept", "итоги.csv", 0, "итоги", QMessageBox::No, "", 1},
        {"Return on the question keeps it", "итоги.csv", 0, "итоги", QMessageBox::No, "", 1, Qt::Key_Return},
        {"Escape on the question keeps it", "итоги.csv", 0, "итоги", QMessageBox::No, "", 1, Qt::Key_Escape},
        {"the other type's file exists", "итоги.csv", 1, "итоги", QMessageBox::No, "итоги.xlsx", 0},
        {"the chosen type's file exists", "итоги.xlsx", 1, "итоги", QMessageBox::No, "", 1},
        {"no such file yet", "другое.csv", 0, "итоги", QMessageBox::No, "итоги.csv", 0},
        {"typed whole, asked once", "итоги.csv", 0, "итоги.csv", QMessageBox::Yes, "итоги.csv", 1},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString existing = dir.filePath(QString::fromUtf8(c.existing));
        {
            QFile file(existing);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << c.why;
        }
        SaveDialogUser user(Filters[c.type], QString::fromUtf8(c.typed), c.replace, c.key);
        const ChosenSaveFile chosen =
            chooseSaveFile(nullptr, QStringLiteral("Сохранить таблицу"), dir.filePath(QStringLiteral("класс.csv")), Filters);

        const QString expected = *c.chosen ? dir.filePath(QString::fromUtf8(c.chosen)) : QString();
        EXPECT_EQ(chosen.path, expected) << c.why;
        if (!expected.isEmpty()) {
            EXPECT_EQ(chosen.filter, c.type) << c.why;
        }
        ASSERT_EQ(user.asked.size(), c.questions) << c.why << ": " << user.asked.join(u'|').toStdString();
        if (c.questions == 1 && c.replace == QMessageBox::No) {
            EXPECT_TRUE(user.asked.front().contains(QString::fromUtf8(c.existing)))
                << c.why << ": the question names " << user.asked.front().toStdString();
            // Not replaced: the user is back in the dialog with the whole name, as after its own question.
            ASSERT_EQ(user.offered.size(), 2) << c.why << ": the dialog was not shown again";
            EXPECT_EQ(user.offered[1], QString::fromUtf8(c.existing)) << c.why;
        }
    }
}

} // namespace
} // namespace tochkomer
