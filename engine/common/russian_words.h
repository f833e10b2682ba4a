// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace tochkomer {

// Russian agreement of words with numbers, in one place for every text the program makes.
// A noun or verb is given by its three forms: for 1 (and 21, 101), for 2–4 (and 22–24), and
// for 0, 5–20 (and 11–14 whatever comes before them).
struct NumberForms {
    const char* one;
    const char* few;
    const char* many;
};

inline constexpr NumberForms Dots{"точка", "точки", "точек"};
inline constexpr NumberForms DotsAccusative{"точку", "точки", "точек"}; // "изменили 1 точку"
inline constexpr NumberForms DotsLocative{"точке", "точках", "точках"}; // "в 1 точке", "в 5 точках"
inline constexpr NumberForms DotsGenitive{"точки", "точек", "точек"}; // "не больше 1 точки", "не больше 5 точек"
inline constexpr NumberForms Pairs{"пара", "пары", "пар"};
inline constexpr NumberForms Words{"слово", "слова", "слов"};
inline constexpr NumberForms Errors{"ошибка", "ошибки", "ошибок"};
inline constexpr NumberForms ErrorsGenitive{"ошибки", "ошибок", "ошибок"}; // "до 1 ошибки", "до 5 ошибок"
inline constexpr NumberForms Changes{"изменение", "изменения", "изменений"};
inline constexpr NumberForms ChangesGenitive{"изменения", "изменений", "изменений"}; // "хватит 1 изменения"
inline constexpr NumberForms Digits{"цифра", "цифры", "цифр"};
inline constexpr NumberForms Tasks{"задание", "задания", "заданий"};
inline constexpr NumberForms TasksGenitive{"задания", "заданий", "заданий"}; // "не больше 1 задания"
inline constexpr NumberForms Questions{"вопрос", "вопроса", "вопросов"};
inline constexpr NumberForms Points{"балл", "балла", "баллов"};
inline constexpr NumberForms PointsGenitive{"балла", "баллов", "баллов"}; // "из 1 балла", "из 12 баллов"
inline constexpr NumberForms Students{"ученик", "ученика", "учеников"};
inline constexpr NumberForms Files{"файл", "файла", "файлов"};
inline constexpr NumberForms Fields{"поле", "поля", "полей"};
inline constexpr NumberForms Flipped{"исказилась", "исказились", "исказилось"}; // "исказилось 5 точек"
inline constexpr NumberForms Changed{"изменена", "изменены", "изменено"};

// The form that goes with n: "точка" for 1 and 21, "точки" for 3, "точек" for 0, 5 and 11.
const char* formFor(long long n, const NumberForms& forms);
// The number and its noun: "1 точка", "22 точки", "11 точек", "1 001 слово". The number's
// groups and the noun are joined by no-break spaces, so a line never breaks inside them.
std::string countOf(long long n, const NumberForms& forms);
// A number with its digits grouped in threes by no-break spaces (U+00A0): "1 001", "10 000 000".
std::string groupedNumber(long long n);

// "a", "a и b", "a, b и c"; an empty list gives an empty text.
std::string listed(const std::vector<std::string>& items);
// A list after the noun that agrees with its length: "точка 6", "точки 6 и 9", "точки 6, 9 и 12";
// none: `none` ("ни одной точки").
std::string labelledList(const std::vector<std::string>& items, const NumberForms& forms, const std::string& none);

} // namespace tochkomer
