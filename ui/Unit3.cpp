// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit3.h"

#include "board/colors.h"
#include "desktop/accessible_roles.h"
#include "desktop/system_colors.h"
#include "desktop/window_font.h"

#include <QStringList>

namespace tochkomer {

namespace {

constexpr QSize DesignOuterSize(374, 284);

} // namespace

QString TForm2::aboutText()
{
    const QString credits = QString(70, u' ');
    return QStringList{
        QStringLiteral("Расстояние Хэмминга (Hamming's distance) — число отличающихся "),
        QStringLiteral("бит в двух бинарных векторах. "),
        QStringLiteral("Расстоянием Хэмминга для кода называют минимальное "),
        QStringLiteral("расстояние между кодовыми словами. "),
        QString(),
        QStringLiteral("Визуализатор попарно сравнивает все цифры, чтобы просчитать "),
        QStringLiteral("расстояние Хэмминга для каждой пары."),
        QStringLiteral("Найденное минимальное значение расстояния Хэмминга по "),
        QStringLiteral("всем парам и дает расстояние Хэмминга для кода."),
        QString(),
        QString(68, u' '),
        credits + QStringLiteral("Точкомер — учебная программа"),
        credits + QStringLiteral("о расстоянии Хэмминга кода цифр"),
    }.join(u'\n');
}

TForm2::TForm2(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      controlsFont_(sansSerifFont(12)),
      Button1(this),
      outerSize_(*this, DesignOuterSize)
{
    QFont windowFont = controlsFont_;
    windowFont.setPixelSize(15);
    setAccessibleRole(*this, QAccessible::Dialog);
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("О программе"));
    // The main window alone keeps the program running; this one is only ever hidden.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(DesignOuterSize);
    move(413, 182);
    setFont(windowFont);

    QPalette background = palette();
    background.setColor(QPalette::Window, clAppWorkSpace());
    setPalette(background);
    setAutoFillBackground(true);

    Button1.setObjectName(QStringLiteral("Button1"));
    Button1.setText(QStringLiteral("Ок"));
    Button1.setFont(controlsFont_);
    Button1.setGeometry(144, 216, 89, 25);
    // Spoken as it reads, so that "Ок" said aloud presses it; what it does is its description.
    Button1.setAccessibleName(QStringLiteral("Ок"));
    Button1.setAccessibleDescription(QStringLiteral("Закрыть окно «О программе»"));
    Button1.setAutoDefault(true); // Enter presses it when it has the focus, and only then
    Button1.setFocus();

    connect(&Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
}

void TForm2::showEvent(QShowEvent* event)
{
    if (!Memo1)
        makeMemo();
    // The control that had the focus when the window was hidden has it again, whichever way
    // the window went: its own button, its close button, or down with the main window.
    if (focusWhenHidden_)
        focusWhenHidden_->setFocus();
    QWidget::showEvent(event);
}

void TForm2::hideEvent(QHideEvent* event)
{
    focusWhenHidden_ = focusWidget();
    QWidget::hideEvent(event);
}

void TForm2::makeMemo()
{
    // A text box with its text laid out is the dearest part of the window; it is made when
    // the window is first shown, not while the program starts.
    Memo1.emplace(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 8, 353, 185);
    Memo1->setAccessibleName(QStringLiteral("О расстоянии Хэмминга"));
    Memo1->setFont(controlsFont_);
    QPalette cream = Memo1->palette();
    cream.setColor(QPalette::Base, toQColor(clCream));
    Memo1->setPalette(cream);
    Memo1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo1->setReadOnly(true);
    // Selectable and copyable, with a caret the keyboard can move down to the last lines.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setTabChangesFocus(true);

    Memo1->setPlainText(aboutText());
    setTabOrder(&Button1, &*Memo1);
    Memo1->show();
}

void TForm2::Button1Click()
{
    hide();
}

} // namespace tochkomer
