// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace tochkomer {

// Writes `bytes` to `path` whole or not at all: beside the target first, renamed over it only
// when complete. An empty string on success, else what went wrong, as the system says it.
QString writeFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace tochkomer
