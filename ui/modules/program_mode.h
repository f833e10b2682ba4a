// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tochkomer {

// Who the program was started for. Printing cards with their key and the class's results belong
// to the teacher (`tochkomer --teacher`); the program as a student starts it reaches neither.
enum class ProgramMode { Student, Teacher };

} // namespace tochkomer
