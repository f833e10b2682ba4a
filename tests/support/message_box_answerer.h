// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <vector>

namespace tochkomer::testing {

// Watches for the application-modal message box while a handler runs, notes what it showed,
// lets a callback look at the program while it is up, and presses its OK button (or the one
// asked for, where the box has it).
class MessageBoxAnswerer {
public:
    struct Seen {
        QString title, text;
        QMessageBox::Icon icon;
        int buttons;
        bool okIsDefaultAndEscape;
    };

    explicit MessageBoxAnswerer(std::function<void()> whileShown = {},
                                QMessageBox::StandardButton press = QMessageBox::Ok)
        : whileShown_(std::move(whileShown)), press_(press)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }

    std::vector<Seen> seen;

private:
    void answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        seen.push_back({box->windowTitle(), box->text(), box->icon(), int(box->buttons().size()),
                        ok && box->defaultButton() == ok && box->escapeButton() == ok});
        if (whileShown_)
            whileShown_();
        if (QAbstractButton* chosen = box->button(press_))
            chosen->click();
        else if (ok)
            ok->click();
        else
            box->reject();
    }

    QTimer timer_;
    std::function<void()> whileShown_;
    QMessageBox::StandardButton press_;
};

} // namespace tochkomer::testing
