// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/layout_twin_keys.h"

#include <QApplication>
#include <QKeyEvent>

#include <array>
#include <utility>

// Qt's own way into its shortcut map for a key that did not come from the window system,
// exported for its test library: true when a shortcut took the key.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text = QString(), bool autorep = false,
                                               ushort count = 1);

namespace tochkomer {

namespace {

// The Russian layout over the Latin one, key by key: Qt names a letter key by its capital.
constexpr std::array<std::pair<int, char16_t>, 33> Twins = {{
    {Qt::Key_Q, u'Й'}, {Qt::Key_W, u'Ц'}, {Qt::Key_E, u'У'}, {Qt::Key_R, u'К'}, {Qt::Key_T, u'Е'},
    {Qt::Key_Y, u'Н'}, {Qt::Key_U, u'Г'}, {Qt::Key_I, u'Ш'}, {Qt::Key_O, u'Щ'}, {Qt::Key_P, u'З'},
    {Qt::Key_BracketLeft, u'Х'}, {Qt::Key_BracketRight, u'Ъ'}, {Qt::Key_A, u'Ф'}, {Qt::Key_S, u'Ы'},
    {Qt::Key_D, u'В'}, {Qt::Key_F, u'А'}, {Qt::Key_G, u'П'}, {Qt::Key_H, u'Р'}, {Qt::Key_J, u'О'},
    {Qt::Key_K, u'Л'}, {Qt::Key_L, u'Д'}, {Qt::Key_Semicolon, u'Ж'}, {Qt::Key_Apostrophe, u'Э'},
    {Qt::Key_Z, u'Я'}, {Qt::Key_X, u'Ч'}, {Qt::Key_C, u'С'}, {Qt::Key_V, u'М'}, {Qt::Key_B, u'И'},
    {Qt::Key_N, u'Т'}, {Qt::Key_M, u'Ь'}, {Qt::Key_Comma, u'Б'}, {Qt::Key_Period, u'Ю'},
    {Qt::Key_QuoteLeft, u'Ё'},
}};

} // namespace

int layoutTwin(int key)
{
    for (const auto& [latin, cyrillic] : Twins) {
        if (key == latin)
            return cyrillic;
        if (key == cyrillic)
            return latin;
    }
    return 0;
}

LayoutTwinKeys::LayoutTwinKeys(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool LayoutTwinKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || trying_)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    if (!(modifiers & (Qt::AltModifier | Qt::ControlModifier)))
        return false;
    // A key refused by a widget travels on to its parents; the twin is tried once, where it
    // was first sent.
    QObject* first = QGuiApplication::focusObject();
    if (first && watched != first)
        return false;
    const int twin = layoutTwin(key->key());
    if (twin == 0)
        return false;
    const QString text = modifiers & Qt::ShiftModifier ? QString(QChar(twin)) : QString(QChar(twin)).toLower();

    trying_ = true;
    bool taken = qt_sendShortcutOverrideEvent(watched, key->timestamp(), twin, modifiers, text, key->isAutoRepeat());
    if (!taken) {
        // Sent as a real key arrives, accepted until a widget refuses it; then it travels on to
        // the parents, and is refused in the end only if none of them takes it.
        QKeyEvent twinKey(QEvent::KeyPress, twin, modifiers, text, key->isAutoRepeat());
        QCoreApplication::sendEvent(watched, &twinKey);
        taken = twinKey.isAccepted();
    }
    trying_ = false;
    return taken;
}

} // namespace tochkomer
