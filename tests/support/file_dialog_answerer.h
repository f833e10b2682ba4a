// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QTimer>

#include <gtest/gtest.h>

namespace tochkomer::testing {

// Watches for a modal file dialog while a handler runs, notes the folder it opened in, and
// then chooses `file` (an absolute path, whose folder need not exist) or, with none, cancels; or, made with AcceptOffered,
// accepts the name the dialog offers, as a user pressing Return does.
class FileDialogAnswerer {
public:
    struct AcceptOffered {};

    explicit FileDialogAnswerer(AcceptOffered) : FileDialogAnswerer() { acceptOffered_ = true; }
    explicit FileDialogAnswerer(QString file = {}) : file_(std::move(file))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }

    QString openedIn;
    int shown = 0;
    // The file type to choose first, as a user picks it in the dialog's list; empty: as offered.
    QString nameFilter;

private:
    void answer()
    {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        ++shown;
        openedIn = dialog->directory().absolutePath();
        if (acceptOffered_) {
            QMetaObject::invokeMethod(dialog, "accept");
            return;
        }
        if (file_.isEmpty()) {
            dialog->reject();
            return;
        }
        if (!nameFilter.isEmpty()) {
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            const int index = types ? types->findText(nameFilter) : -1;
            if (index >= 0) {
                types->setCurrentIndex(index);
                emit types->activated(index);
            }
        }
        // The name goes into the name field whole. selectFile() leaves the field as it is once
        // the field has focus, which the dialog gives it a moment after it is shown: the offered
        // name would then be saved instead.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) {
            ADD_FAILURE() << "the file dialog has no name field";
            dialog->reject();
            return;
        }
        name->setText(file_);
        // A file the dialog selected in its list (the offered name, its extension changed by the
        // file type, where that file exists) is saved in preference to the name typed; typing
        // deselects it only once the name field has the focus, which a busy machine gives late. (A
        // folder being opened is the one selected: that selection stays.)
        auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
        if (list && dialog->acceptMode() == QFileDialog::AcceptSave)
            list->selectionModel()->clearSelection();
        QMetaObject::invokeMethod(dialog, "accept");
    }

    QTimer timer_;
    QString file_;
    bool acceptOffered_ = false;
};

} // namespace tochkomer::testing
