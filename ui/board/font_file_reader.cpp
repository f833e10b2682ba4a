// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/font_file_reader.h"

#include "engine/code/font_file.h"

#include <QFile>

namespace tochkomer {

// Turns a file into a font or an error message by opening, reading and parsing it, each failed
// step returning early with its own text.
std::variant<Font, QString> readFontFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Не удалось открыть «%1»: %2").arg(path, file.errorString());
    // One byte over the limit is enough to tell a file too big.
    const QByteArray bytes = file.read(qint64(MaxFontFileSize) + 1);
    // A failed read can still hand back some bytes, so the error is checked before they are
    // parsed.
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("Не удалось прочитать «%1»: %2").arg(path, file.errorString());
    // The view copies nothing: bytes must outlive the parse.
    const auto read = parseFontFile(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (const auto* error = std::get_if<FontFileError>(&read))
        return QStringLiteral("«%1» — не шрифт цифр. %2").arg(path, QString::fromStdString(describeFontFileError(*error)));
    return std::get<Font>(read);
}

} // namespace tochkomer
