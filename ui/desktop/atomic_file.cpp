// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/atomic_file.h"

#include <QSaveFile>

namespace tochkomer {

// QSaveFile writes to a temporary file until commit; an earlier return discards it and leaves the
// target as it was.
QString writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}

} // namespace tochkomer
