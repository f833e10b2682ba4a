// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tasks/exercise.h"

#include <string>

namespace tochkomer {

// How a set of variants is handed out. In a training every answer is explained at once and a
// task not fully right is followed by a similar one; in an exam nothing is explained, no right
// answer is shown until the results are saved, and no similar task comes.
enum class TaskSetting { Training, Exam };

// An exam variant is written with the letter «К» before its number ("К17"), on the card, in the
// tasks window and in the results file; a plain number is a training variant.
inline constexpr const char* ExamMarker = "К";

// The generator's number for a variant: an exam variant's tasks are drawn apart from those of
// the training variant of the same number, so that training on "17" does not rehearse "К17".
inline int generatorVariant(int variant, TaskSetting setting)
{
    return setting == TaskSetting::Exam ? ExamVariantBase + variant : variant;
}

// "17" or "К17".
inline std::string variantLabel(int variant, TaskSetting setting)
{
    return (setting == TaskSetting::Exam ? std::string(ExamMarker) : std::string()) + std::to_string(variant);
}

// A task's variant as its students know it: the generator's number of an exam variant is
// written "К17", not 100017.
inline std::string taskVariantLabel(int variant)
{
    return variant > ExamVariantBase ? variantLabel(variant - ExamVariantBase, TaskSetting::Exam)
                                     : variantLabel(variant, TaskSetting::Training);
}

// "Тренировка" or "Контрольная работа".
inline std::string settingName(TaskSetting setting)
{
    return setting == TaskSetting::Exam ? "Контрольная работа" : "Тренировка";
}

} // namespace tochkomer
