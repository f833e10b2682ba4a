// SPDX-License-Identifier: GPL-3.0-or-later
// The question bank for Moodle, read back with a real XML parser: every question's type, name,
// text, pictures and answers, and the points Moodle would give beside the program's own check.
#include "engine/tasks/class_results.h"
#include "engine/tasks/exercise_texts.h"
#include "engine/tasks/glyph_picture.h"
#include "engine/tasks/moodle_bank.h"
#include "engine/tasks/xml_text.h"
#include "support/xml_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <charconv>
#include <set>

namespace tochkomer {
namespace {

using testing::XmlNode;

// One cloze sub-question: "{1:MULTICHOICE:=a~b}" as weight, type and its answers, each with
// whether it is the right one. Nothing when the syntax is broken.
struct ClozePart {
    // The share of the question's points this part carries; checkQuestion expects the weights of
    // one cloze to add up to PointsPerTask.
    int weight = 0;
    std::string type;
    // In the order written, unescaped and without the leading "=", and for NUMERICAL without the
    // tolerance. clozeParts lets through only parts with exactly one right answer, so callers may
    // look for it without testing for its absence.
    std::vector<std::pair<std::string, bool>> answers;
};

// Works in two passes: the outer loop cuts out the body between the braces with its escapes kept,
// then the body is split at its first two colons and at each bare "~". One broken sub-question
// discards the whole result, while a text without any "{" gives an empty list, so callers check
// the size as well.
std::optional<std::vector<ClozePart>> clozeParts(const std::string& html)
{
    std::vector<ClozePart> parts;
    for (std::size_t at = html.find('{'); at != std::string::npos; at = html.find('{', at)) {
        std::string body;
        std::size_t i = at + 1;
        for (; i < html.size() && html[i] != '}'; ++i) {
            if (html[i] == '\\' && i + 1 < html.size())
                body += html[i++]; // the escape stays, so that "\~" is not taken for a separator
            body += html[i];
        }
        // The inner loop stops either on a bare "}" or at the end of the text; reaching the end
        // means that no closing brace was found.
        if (i == html.size())
            return std::nullopt; // not closed
        // The next search starts behind this closing brace. Without this step find() would return
        // the same "{" forever.
        at = i + 1;
        // When there is no first colon, first + 1 wraps round to 0 and the second search fails as
        // well, so testing both afterwards is enough.
        const auto first = body.find(':'), second = body.find(':', first + 1);
        if (first == std::string::npos || second == std::string::npos)
            return std::nullopt;
        ClozePart part;
        const std::string weight = body.substr(0, first);
        // Checked before std::stoi, which would accept a sign, leading spaces or trailing letters,
        // and would throw on an empty string.
        if (weight.empty() || weight.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        part.weight = std::stoi(weight);
        part.type = body.substr(first + 1, second - first - 1);
        if (part.type != "NUMERICAL" && part.type != "MULTICHOICE")
            return std::nullopt;
        std::string answer;
        // Turns the raw text gathered so far into one answer and empties it for the next. The "="
        // is looked for before unescaping, so an escaped one stays part of the text: "=a\~b"
        // becomes "a~b", right, while "\=a" becomes "=a", wrong.
        const auto finish = [&] {
            const bool right = !answer.empty() && answer[0] == '=';
            std::string plain;
            for (std::size_t k = right ? 1 : 0; k < answer.size(); ++k) {
                if (answer[k] == '\\')
                    ++k;
                // The index may have just moved past a backslash, so it is tested again before the
                // character is read.
                if (k < answer.size())
                    plain += answer[k];
            }
            // "=5:0" is kept as "5". Choices are left whole, since their texts may hold a colon of
            // their own.
            if (part.type == "NUMERICAL" && plain.find(':') != std::string::npos)
                plain = plain.substr(0, plain.find(':')); // the tolerance
            part.answers.emplace_back(plain, right);
            answer.clear();
        };
        for (std::size_t k = second + 1; k < body.size(); ++k) {
            // An escaped pair is copied whole, so its second character cannot split the answers;
            // finish() removes the backslash later. Reading body[++k] stays in range because the
            // first loop copied each backslash together with the character after it.
            if (body[k] == '\\') {
                answer += body[k];
                answer += body[++k];
            } else if (body[k] == '~') {
                finish();
            } else {
                answer += body[k];
            }
        }
        // No "~" follows the last answer, so it has to be closed here. A part with nothing after
        // its second colon gets a single empty, wrong answer and is refused just below.
        finish();
        // A part with no right answer, or with two, counts as broken syntax.
        if (std::count_if(part.answers.begin(), part.answers.end(), [](const auto& a) { return a.second; }) != 1)
            return std::nullopt;
        parts.push_back(std::move(part));
    }
    return parts;
}

// The dots lit (or, with `mark` "#changed", framed) in each glyph of a picture: the grid's discs
// give each dot's place, and a mark at a place is that dot's.
std::vector<Glyph> glyphsInPicture(const XmlNode& svg, const std::string& mark = "#lit")
{
    // Coordinates are kept as text and compared as text, so a mark must write its place exactly as
    // the disc does: "10" and "10.0" would not match. The position in this list is the dot's index
    // in the Glyph.
    std::vector<std::pair<std::string, std::string>> places;
    if (const XmlNode* defs = svg.child("defs"))
        for (const auto& group : defs->children)
            if (group->attributes["id"] == "grid")
                for (const XmlNode* disc : group->all("circle"))
                    places.emplace_back(disc->attributes.at("cx"), disc->attributes.at("cy"));
    std::vector<Glyph> glyphs;
    for (const XmlNode* group : svg.all("g")) {
        if (group->attributes.count("class") == 0 || group->attributes.at("class") != "glyph")
            continue;
        Glyph glyph{};
        for (const XmlNode* use : group->all("use")) {
            if (use->attributes.at("xlink:href") != mark)
                continue;
            // A mark that stands at no disc's place is skipped, so it shows up as a dot missing
            // from the result rather than as an error here.
            const auto place = std::find(places.begin(), places.end(), std::make_pair(use->attributes.at("x"), use->attributes.at("y")));
            if (place != places.end())
                glyph[std::size_t(place - places.begin())] = 1;
        }
        // Added even when the glyph has no such mark, so the list keeps one entry for each glyph
        // in picture order and can be compared with the task's words as a whole.
        glyphs.push_back(glyph);
    }
    return glyphs;
}

// The dots of each of those words that the task's code changed from the program's font.
std::vector<Glyph> changedDots(const Exercise& task, const std::vector<Glyph>& asked)
{
    std::vector<Glyph> changed;
    for (const Glyph& word : asked) {
        // Stays all zero for a word that no digit of the task's font has, and for a digit whose
        // word is the same as in Glyphs.
        Glyph dots{};
        // The word to decode gets no frames even when it equals a digit's word, so the picture may
        // not hint at a match. If two digits had the same word, the later one would decide.
        for (int digit = 0; digit < DigitCount; ++digit)
            if (task.font[digit] == word && word != task.received)
                for (int dot = 0; dot < GlyphDots; ++dot)
                    dots[dot] = word[dot] != Glyphs[digit][dot];
        changed.push_back(dots);
    }
    return changed;
}

// A number in an SVG attribute, read the same in every locale.
double numberIn(const std::string& text)
{
    // std::from_chars stops at the first character that does not belong to the number, so "20)"
    // reads as 20, which the reading of translate() relies on. It skips no leading space, and text
    // that is no number leaves the 0.
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// What is wrong with where a picture puts its parts, or nothing: its discs apart and evenly
// spaced, each grid's row numbers on its left and column numbers above it, its caption above
// those, every glyph inside the picture and clear of the others.
std::string layoutFault(const XmlNode& svg)
{
    const auto number = [](const XmlNode& node, const char* name) { return numberIn(node.attributes.at(name)); };
    struct Box {
        double left, top, right, bottom;
    };
    // Centre x, centre y and radius, in document order, which has to run row by row from the top
    // left.
    std::vector<std::array<double, 3>> discs;
    std::vector<std::pair<double, double>> labels;
    if (const XmlNode* defs = svg.child("defs"))
        for (const auto& group : defs->children) {
            if (group->attributes["id"] == "grid")
                for (const XmlNode* disc : group->all("circle"))
                    discs.push_back({number(*disc, "cx"), number(*disc, "cy"), number(*disc, "r")});
            if (group->attributes["id"] == "numbers")
                for (const XmlNode* label : group->all("text"))
                    labels.emplace_back(number(*label, "x"), number(*label, "y"));
        }
    // This must come first: everything below indexes both lists by fixed row and column numbers.
    if (discs.size() != std::size_t(GlyphDots) || labels.size() != std::size_t(GlyphRows + GlyphColumns))
        return "not a grid of 35 discs with 12 numbers";
    const double r = discs[0][2];
    // Taken from the first two discs and then required in both directions, so columns and rows
    // must be equally far apart.
    const double pitch = discs[1][0] - discs[0][0];
    for (int dot = 0; dot < GlyphDots; ++dot) {
        const double cx = discs[std::size_t(dot)][0], cy = discs[std::size_t(dot)][1];
        // columnOf and rowOf take dots counted from 1. With five columns the seventh disc is
        // second in its row and in its column, so it must lie one pitch right of the first disc
        // and one pitch below it. The comparison is exact, with no allowance for rounding.
        if (cx != discs[0][0] + columnOf(dot + 1) * pitch || cy != discs[0][1] + rowOf(dot + 1) * pitch)
            return "disc " + std::to_string(dot + 1) + " out of its row or column";
    }
    // Discs of radius r have a gap between them only while the pitch exceeds 2r. With r at least 4
    // this also rules out a zero or negative pitch.
    if (2 * r >= pitch || r < 4)
        return "discs touching or too small";
    // The first and last discs can serve as opposite corners because the checks above have
    // established the order and the spacing.
    const Box grid{discs[0][0] - r, discs[0][1] - r, discs.back()[0] + r, discs.back()[1] + r};
    for (int row = 0; row < GlyphRows; ++row) {
        // The numbers are expected with the seven rows first and the five columns after them, so
        // labels[0] belongs to row 1 and labels[7] to column 1.
        const auto [x, y] = labels[std::size_t(row)];
        // The row's first disc gives its height. For a centre at 40, a baseline from 42 to 46
        // passes.
        const double cy = discs[std::size_t(row * GlyphColumns)][1];
        // An 11 px digit stands about 8 px above its baseline: its middle is 4 px above it.
        if (x >= grid.left - 3 || std::abs(y - 4 - cy) > 2)
            return "row " + std::to_string(row + 1) + "'s number not beside its row, level with its dots";
    }
    for (int column = 0; column < GlyphColumns; ++column) {
        const auto [x, y] = labels[std::size_t(GlyphRows + column)];
        // The baseline must lie above the discs by no more than 14 px, and x within one radius of
        // the column's centre, which is read from the first row's discs.
        if (y >= grid.top || y < grid.top - 14 || std::abs(x - discs[std::size_t(column)][0]) > r)
            return "column " + std::to_string(column + 1) + "'s number not above its column";
    }
    // The room one glyph takes, relative to its own origin: the discs widened to take in the
    // numbers. Allowing 5 px left of a number's x and 10 px above its baseline covers the digits
    // themselves; right and bottom stay the grid's, as the numbers stand left and above.
    Box glyph = grid;
    for (const auto& [x, y] : labels) {
        glyph.left = std::min(glyph.left, x - 5);
        glyph.top = std::min(glyph.top, y - 10);
    }
    const double width = number(svg, "width"), height = number(svg, "height");
    const auto captions = svg.all("text");
    std::vector<Box> placed;
    for (const XmlNode* group : svg.all("g")) {
        const std::string& transform = group->attributes.at("transform");
        const auto comma = transform.find(',');
        // rfind with position 0 tests for a prefix. The prefix is 10 characters long, which is the
        // 10 used to cut out the two numbers.
        if (transform.rfind("translate(", 0) != 0 || comma == std::string::npos)
            return "a glyph not placed by translate()";
        const double tx = numberIn(transform.substr(10, comma - 10)), ty = numberIn(transform.substr(comma + 1));
        const auto uses = group->all("use");
        // The discs in defs are drawn only where a use element refers to them, so a glyph without
        // this reference would show its marks on an empty ground.
        if (std::none_of(uses.begin(), uses.end(), [](const XmlNode* use) { return use->attributes.at("xlink:href") == "#grid"; }))
            return "glyph " + std::to_string(placed.size() + 1) + " without its grid of discs";
        // The shared box moved to where this glyph is drawn, in the picture's own coordinates.
        const Box box{tx + glyph.left, ty + glyph.top, tx + glyph.right, ty + glyph.bottom};
        if (box.left < 0 || box.top < 0 || box.right > width || box.bottom > height)
            return "glyph " + std::to_string(placed.size() + 1) + " not inside the picture";
        // The comparisons are strict, so boxes that share an edge pass: one ending at x = 100 and
        // the next starting at 100 do not overlap.
        for (const Box& other : placed)
            if (box.left < other.right && other.left < box.right && box.top < other.bottom && other.top < box.bottom)
                return "glyph " + std::to_string(placed.size() + 1) + " over another";
        // Captions are paired with glyphs by position. A missing one is passed over here, because
        // checkQuestion compares the number of captions with the number of words itself.
        if (placed.size() < captions.size()) {
            const XmlNode& caption = *captions[placed.size()];
            const double x = number(caption, "x"), y = number(caption, "y");
            // The caption's baseline may be no lower than the top of the column numbers, needs at
            // least 14 px above it so that the letters fit in the picture, and must start within
            // the width of the discs.
            if (y > box.top || y < 14 || x < tx + grid.left || x > tx + grid.right)
                return "caption " + std::to_string(placed.size() + 1) + " not above its glyph";
        }
        // Added after the checks, so that during them placed.size() is the index of the current
        // glyph and a glyph is not compared with itself.
        placed.push_back(box);
    }
    // No blank band beyond a margin: a picture taller or wider than its glyphs shows them smaller.
    double right = 0, bottom = 0;
    for (const Box& box : placed) {
        right = std::max(right, box.right);
        bottom = std::max(bottom, box.bottom);
    }
    // Glyphs ending at 380 in a picture 400 wide leave 20 px and pass; at 370 they would leave 30
    // and fail. With no glyphs at all, right and bottom stay 0 and the whole picture counts as
    // blank.
    if (width - right > 24 || height - bottom > 24)
        return "a blank band of " + std::to_string(int(width - right)) + " px on the right, " +
               std::to_string(int(height - bottom)) + " px below the glyphs";
    return {};
}

// The words a task is asked on, in the order the windows show them.
std::vector<Glyph> glyphsAskedOn(const Exercise& task)
{
    std::vector<Glyph> glyphs;
    // This kind shows no words, so checkQuestion expects its question to have no picture file.
    if (task.kind == ExerciseKind::DistancePower)
        return glyphs;
    // The received word goes before the code's own words.
    if (task.kind == ExerciseKind::Decoding)
        glyphs.push_back(task.received);
    // The digit being redesigned is held back here and added last: digits 1, 4, 7 with 4 to change
    // give 1, 7, 4. The check of the last caption depends on this order.
    for (const int digit : task.digits)
        if (task.kind != ExerciseKind::Design || digit != task.designDigit)
            glyphs.push_back(task.font[digit]);
    if (task.kind == ExerciseKind::Design)
        glyphs.push_back(task.font[task.designDigit]);
    return glyphs;
}

std::string expectedType(const Exercise& task)
{
    // There is no default, so a compiler can warn about a kind left out; the empty string returned
    // after the switch would then match no question type.
    switch (task.kind) {
    case ExerciseKind::PairDistance: return "numerical";
    case ExerciseKind::DifferingDots:
    case ExerciseKind::SmallCode: return "multichoice";
    case ExerciseKind::DistancePower: return task.power == PowerQuestion::WhatItBuys ? "cloze" : "numerical";
    case ExerciseKind::Decoding: return "cloze";
    case ExerciseKind::Design: return "essay";
    }
    return {};
}

// The program's points for the decoding answer that a cloze's two choices name.
int decodingPoints(const Exercise& task, const std::string& output, const std::string& notice)
{
    ExerciseAnswer answer;
    // The bound is inclusive because DecodesToTie is itself a choice. The number is found by
    // comparing texts, so a cloze worded differently from decodingChoiceText leaves decodesTo at
    // its initial value.
    for (int choice = 0; choice <= DecodesToTie; ++choice)
        if (decodingChoiceText(choice) == output)
            answer.decodesTo = choice;
    // A text that is neither of the two notice choices gives -1, so it is not taken for a yes or a
    // no.
    answer.notices = notice == noticeChoiceText(true) ? 1 : notice == noticeChoiceText(false) ? 0 : -1;
    return checkAnswer(task, answer).points;
}

// Every question of a bank checked against the task it was made from.
void checkQuestion(const XmlNode& question, const Exercise& task)
{
    // Names the task in every failure below. A failed ASSERT leaves just this function, and the
    // calling test goes on with the next question.
    SCOPED_TRACE("variant " + std::to_string(task.variant) + ", level " + std::to_string(task.level));
    const std::string type = question.attributes.at("type");
    EXPECT_EQ(type, expectedType(task));
    EXPECT_EQ(question.textAt({"name", "text"}),
              "Вариант " + std::to_string(task.variant) + ", уровень " + std::to_string(task.level) +
                  ", задание 1 (задания версии " + std::to_string(TaskVersion) + ")");
    EXPECT_EQ(question.textAt({"defaultgrade"}), std::to_string(PointsPerTask));
    const std::string solution = question.textAt({"generalfeedback", "text"});
    EXPECT_NE(solution.find("Правильный ответ: " + rightAnswerText(task)), std::string::npos) << solution;
    EXPECT_EQ(solution.find("Верно."), std::string::npos) << "the worked answer marks every student right: " << solution;
    // A solution longer than the bare paragraph with the answer must hold something more. Design
    // and picking the differing dots are exempt from this.
    if (task.kind != ExerciseKind::Design && task.kind != ExerciseKind::DifferingDots)
        EXPECT_GT(solution.size(), ("<p>Правильный ответ: " + rightAnswerText(task) + ".</p>").size()) << "no explanation: " << solution;
    // The closing 1 is the task's number counted from 1, while makeExercise is given 0 for it.
    // Variant 7 of level 2 has the id "tochkomer-7-2-1".
    EXPECT_EQ(question.textAt({"idnumber"}),
              "tochkomer-" + std::to_string(task.variant) + "-" + std::to_string(task.level) + "-1");

    const XmlNode* text = question.child("questiontext");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->attributes.at("format"), "html");
    const std::string html = text->textAt({"text"});
    EXPECT_NE(html.find("<p>"), std::string::npos);
    // The pictures: one file, named where the text shows it, with a text alternative, of the glyphs' size.
    const std::vector<Glyph> asked = glyphsAskedOn(task);
    const auto files = text->all("file");
    // An ASSERT, since files[0] is read next. All the words of a task share one picture.
    ASSERT_EQ(files.size(), asked.empty() ? 0u : 1u);
    if (!asked.empty()) {
        const XmlNode& file = *files[0];
        EXPECT_EQ(file.attributes.at("encoding"), "base64");
        // Moodle replaces @@PLUGINFILE@@ with the address of the question's attached files, so the
        // name after it must be exactly that of the file element.
        const std::string src = "src=\"@@PLUGINFILE@@/" + file.attributes.at("name") + "\"";
        EXPECT_NE(html.find(src), std::string::npos) << "the text does not show its picture: " << html;
        const auto alt = html.find("alt=\"");
        // alt=" is five characters long, so alt + 5 is the first character of the text; a quote
        // there would mean an empty alternative.
        EXPECT_TRUE(alt != std::string::npos && html[alt + 5] != '"') << "no text alternative: " << html;
        const auto svgBytes = testing::fromBase64(file.text);
        ASSERT_TRUE(svgBytes.has_value()) << "not base64";
        const auto svg = testing::parseXml(*svgBytes);
        ASSERT_TRUE(svg.root) << svg.error;
        EXPECT_EQ(svg.root->name, "svg");
        const PictureSize size = glyphPictureSize(int(asked.size()));
        EXPECT_EQ(svg.root->attributes["width"], std::to_string(size.width));
        EXPECT_LE(size.width, 800) << "a picture wider than a page shows its dots too small";
        EXPECT_NE(html.find("width=\"" + std::to_string(size.width) + "\""), std::string::npos);
        // Compares number, order and dots of the glyphs at once, so a word left out or swapped
        // with another fails too.
        EXPECT_EQ(glyphsInPicture(*svg.root), asked) << "the picture's lit dots are not the task's words";
        EXPECT_EQ(glyphsInPicture(*svg.root, "#changed"), changedDots(task, asked)) << "the framed dots are not the changed ones";
        // The fault comes back as text and is compared with the empty string, so a failure prints
        // what is wrong.
        EXPECT_EQ(layoutFault(*svg.root), "");
        std::vector<std::string> captions;
        for (const XmlNode* caption : svg.root->all("text"))
            captions.push_back(caption->text);
        // Must hold before captions.back() below, which needs at least one caption; asked is not
        // empty in this branch.
        ASSERT_EQ(captions.size(), asked.size());
        if (task.kind == ExerciseKind::Design)
            EXPECT_EQ(captions.back(), "цифра " + std::to_string(task.designDigit) + " (меняем)") << "the digit to change is not named";
        // Rows and columns numbered, as the texts name dots ("3.2").
        std::vector<std::string> labels;
        if (const XmlNode* defs = svg.root->child("defs"))
            for (const auto& group : defs->children)
                if (group->attributes["id"] == "numbers")
                    for (const XmlNode* label : group->all("text"))
                        labels.push_back(label->text);
        EXPECT_EQ(labels, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "1", "2", "3", "4", "5"}));
    }

    switch (task.kind) {
    case ExerciseKind::PairDistance:
    case ExerciseKind::DistancePower:
        // The type is the one read from the bank. A DistancePower question written as a cloze
        // skips this block and falls through to the cloze checks it shares with Decoding.
        if (type == "numerical") {
            const auto answers = question.all("answer");
            ASSERT_FALSE(answers.empty());
            EXPECT_EQ(answers[0]->attributes.at("fraction"), "100");
            EXPECT_EQ(answers[0]->textAt({"text"}), std::to_string(task.distance));
            // With no tolerance Moodle takes just the exact number, as befits a distance, which is
            // whole.
            EXPECT_EQ(answers[0]->textAt({"tolerance"}), "0");
            break;
        }
        [[fallthrough]];
    case ExerciseKind::Decoding: {
        const auto parts = clozeParts(html);
        ASSERT_TRUE(parts.has_value()) << "a cloze sub-question is not well formed: " << html;
        ASSERT_EQ(parts->size(), 2u);
        int weights = 0;
        for (const ClozePart& part : *parts)
            weights += part.weight;
        EXPECT_EQ(weights, PointsPerTask);
        if (task.kind == ExerciseKind::DistancePower) {
            // Dereferencing the result of find_if is valid because clozeParts has refused any part
            // without a right answer.
            const auto right = [](const ClozePart& part) { return std::find_if(part.answers.begin(), part.answers.end(), [](const auto& a) { return a.second; })->first; };
            // The order of the two parts matters: first how many errors are detected, then how
            // many are corrected.
            EXPECT_EQ(right((*parts)[0]), std::to_string(task.detects));
            EXPECT_EQ(right((*parts)[1]), std::to_string(task.corrects));
            break;
        }
        // Every pair of choices earns in Moodle what the program gives that answer.
        for (const auto& [output, outputRight] : (*parts)[0].answers)
            for (const auto& [notice, noticeRight] : (*parts)[1].answers) {
                // Moodle adds the parts up on their own: both wrong give 0, one right gives its
                // weight, both right give PointsPerTask. Going through all combinations checks
                // that the program's points split in the same way.
                const int moodle = (outputRight ? (*parts)[0].weight : 0) + (noticeRight ? (*parts)[1].weight : 0);
                EXPECT_EQ(moodle, decodingPoints(task, output, notice)) << output << " / " << notice;
            }
        break;
    }
    case ExerciseKind::DifferingDots:
    case ExerciseKind::SmallCode: {
        // With a single choice allowed, the mark is that choice's fraction alone and fractions of
        // several choices cannot add up.
        EXPECT_EQ(question.textAt({"single"}), "true");
        if (task.kind == ExerciseKind::DifferingDots)
            EXPECT_NE(html.find("различаются цифры " + std::to_string(task.digits[0]) + " и " + std::to_string(task.digits[1])),
                      std::string::npos) << html;
        std::set<int> fractions;
        std::set<std::string> choices;
        std::vector<std::pair<ExerciseAnswer, int>> offered;
        for (const XmlNode* answer : question.all("answer")) {
            const std::string choice = answer->textAt({"text"});
            // Each choice is read back as if a student had typed it, so the fraction in the bank
            // is compared with what checkAnswer gives the same text.
            const auto read = answerFromText(task, choice);
            ASSERT_TRUE(read.has_value()) << "a choice that is no answer: " << choice;
            const int fraction = std::stoi(answer->attributes.at("fraction"));
            // Points become a percentage of the task's full points, so half of PointsPerTask must
            // be written as 50.
            EXPECT_EQ(fraction, checkAnswer(task, *read).points * 100 / PointsPerTask) << choice;
            fractions.insert(fraction);
            EXPECT_TRUE(choices.insert(choice).second) << "offered twice: " << choice;
            offered.push_back({*read, fraction});
            for (std::size_t i = 0; i < read->pairs.size(); ++i) {
                const DigitPair pair = read->pairs[i];
                // The smaller digit comes first in a pair, which leaves one way to write each
                // pair, and both digits must belong to this task's code.
                EXPECT_TRUE(pair.first < pair.second && std::count(task.digits.begin(), task.digits.end(), pair.first) &&
                            std::count(task.digits.begin(), task.digits.end(), pair.second))
                    << "not a pair of the code's digits: " << choice;
                // Pairs must strictly increase by first digit, then by second: 1-2, 1-4, 2-4
                // passes, while 1-4, 1-2 fails. Being strict, the check also catches a pair named
                // twice.
                if (i > 0)
                    EXPECT_TRUE(read->pairs[i - 1].first < pair.first ||
                                (read->pairs[i - 1].first == pair.first && read->pairs[i - 1].second < pair.second))
                        << "pairs out of order: " << choice;
            }
        }
        // The choices a step off the right answer are there: a dot or a pair missed and one too
        // many for half the points, and further off for none.
        const ExerciseAnswer right = rightAnswer(task);
        // Both conditions must hold for the same choice: a near miss offered with another fraction
        // does not count.
        const auto offeredWith = [&](int fraction, const auto& differs) {
            return std::any_of(offered.begin(), offered.end(), [&](const auto& o) { return o.second == fraction && differs(o.first); });
        };
        const auto lit = [](const Glyph& dots) { return int(std::count(dots.begin(), dots.end(), 1)); };
        if (task.kind == ExerciseKind::DifferingDots) {
            // If five dots differ, there must be a choice with four and one with six, each for 50,
            // and one with three for 0.
            const int dots = lit(right.dots);
            EXPECT_TRUE(offeredWith(50, [&](const ExerciseAnswer& a) { return lit(a.dots) == dots - 1; })) << "no dot missed";
            EXPECT_TRUE(offeredWith(50, [&](const ExerciseAnswer& a) { return lit(a.dots) == dots + 1; })) << "no dot too many";
            EXPECT_TRUE(offeredWith(0, [&](const ExerciseAnswer& a) { return lit(a.dots) == dots - 2; })) << "no two dots missed";
        } else {
            // n digits make n(n - 1) / 2 pairs, so a code of four has 6.
            const std::size_t pairs = right.pairs.size(), all = task.digits.size() * (task.digits.size() - 1) / 2;
            // With a single right pair, missing it would leave an answer with no pairs, so that
            // choice is not demanded.
            if (pairs > 1)
                EXPECT_TRUE(offeredWith(50, [&](const ExerciseAnswer& a) { return a.pairs.size() == pairs - 1; })) << "no pair missed";
            // When every pair is already right there is none to add.
            if (pairs < all)
                EXPECT_TRUE(offeredWith(50, [&](const ExerciseAnswer& a) { return a.pairs.size() == pairs + 1; })) << "no pair too many";
            EXPECT_TRUE(offeredWith(0, [&](const ExerciseAnswer& a) { return a.number == right.number + 1; })) << "no d too large";
            EXPECT_TRUE(offeredWith(0, [&](const ExerciseAnswer& a) { return a.number == right.number - 1 || a.number == right.number + 2; }))
                << "no other wrong d";
        }
        // Equal sets demand that all three fractions occur and that no other does.
        EXPECT_EQ(fractions, (std::set<int>{0, 50, 100})) << "a right, a half-right and a wrong answer to choose from";
        // Enough to choose from that a guess rarely hits.
        EXPECT_GE(choices.size(), task.kind == ExerciseKind::DifferingDots ? 5u : 4u);
        break;
    }
    case ExerciseKind::Design: {
        // An essay has no answers for Moodle to mark, so the rule for marking must stand in the
        // notes for the grader: the distance to reach, a sample right answer and the digits of the
        // code.
        const std::string check = question.textAt({"graderinfo", "text"});
        EXPECT_NE(check.find("не меньше " + std::to_string(task.target)), std::string::npos) << check;
        EXPECT_NE(check.find(rightAnswerText(task)), std::string::npos) << check;
        for (const int digit : task.digits)
            EXPECT_NE(check.find(std::to_string(digit)), std::string::npos) << "the rule does not name the code's digits: " << check;
        break;
    }
    }
}

TEST(MoodleBank, EveryQuestionIsItsTaskMarkedAsTheProgramMarksIt)
{
    MoodleBankRequest request{1, 120, {1, 2, 3, 4, 5, 6}};
    const auto xml = moodleBankXml(request);
    ASSERT_TRUE(xml.has_value());
    const auto parsed = testing::parseXml(*xml);
    ASSERT_TRUE(parsed.root) << parsed.error;
    ASSERT_EQ(parsed.root->name, "quiz");
    // The position in the file is tracked here and the task made anew from it, rather than read
    // from the question. A question missing or out of order therefore shifts those after it, and
    // their names and ids fail.
    int level = 0, variant = 0;
    std::set<std::string> ids;
    for (const auto& question : parsed.root->children) {
        if (question->attributes.at("type") == "category") {
            // A category opens each level, and the variants start again from the first.
            ++level;
            variant = request.firstVariant;
            EXPECT_EQ(question->textAt({"category", "text"}),
                      "$course$/Точкомер/Задания версии " + std::to_string(TaskVersion) + "/Уровень " + std::to_string(level));
            continue;
        }
        ASSERT_GE(level, 1) << "a question before the first category";
        checkQuestion(*question, makeExercise(variant, level, 0));
        EXPECT_TRUE(ids.insert(question->textAt({"idnumber"})).second) << "two questions share an id";
        ++variant;
    }
    EXPECT_EQ(level, LastLevel);
    // 120 variants on each level, all with different ids, so none is missing at the end of a level
    // either.
    EXPECT_EQ(ids.size(), 120u * LastLevel);
    // The ids are the same every time, so that a bank imported again updates its questions.
    EXPECT_EQ(moodleBankXml(request), xml);
}

TEST(MoodleBank, ALevelsBankHoldsOnlyItsCategoriesAndCountsItsTasks)
{
    std::vector<int> told;
    // Levels in any order, one named twice: each level once, in order.
    const auto xml = moodleBankXml({99990, 99999, {5, 2, 5}}, [&](int done) {
        // Called with the number of tasks done so far; returning true lets the writing go on.
        told.push_back(done);
        return true;
    });
    ASSERT_TRUE(xml.has_value());
    const auto parsed = testing::parseXml(*xml);
    ASSERT_TRUE(parsed.root) << parsed.error;
    std::vector<std::string> categories;
    for (const auto& question : parsed.root->children)
        if (question->attributes.at("type") == "category")
            categories.push_back(question->textAt({"category", "text"}));
    const std::string bank = "$course$/Точкомер/Задания версии " + std::to_string(TaskVersion);
    EXPECT_EQ(categories, (std::vector<std::string>{bank + "/Уровень 2", bank + "/Уровень 5"}));
    // Two categories and, for each of the two levels, the ten variants from 99990 to 99999.
    EXPECT_EQ(parsed.root->children.size(), 2u + 20u);
    // One call for each question and none for the categories.
    ASSERT_EQ(told.size(), 20u);
    EXPECT_EQ(told.back(), 20);

    int calls = 0;
    // The callback returns true twice and false on the third call. The count checked below shows
    // that it is not called again after refusing.
    EXPECT_FALSE(moodleBankXml({1, 100, {1}}, [&](int) { return ++calls < 3; }).has_value()) << "a stopped bank is not written";
    EXPECT_EQ(calls, 3);
}

TEST(MoodleBank, ARequestThatCannotBeWrittenSaysWhy)
{
    // The cases sit on both sides of each limit: 1000 variants on 6 levels make exactly 6000 tasks
    // and pass, 1001 make 6006 and do not. The counts 6006 and 6002 also need different Russian
    // word forms. The no-break spaces are written as escapes because they look like ordinary ones.
    const struct {
        MoodleBankRequest request;
        const char* says; // empty: it can be written
    } cases[] = {
        {{1, 1, {1}}, ""},
        {{7, 9, {2, 4}}, ""},
        {{1, 1000, {1, 2, 3, 4, 5, 6}}, ""},
        {{1, 1001, {1, 2, 3, 4, 5, 6}}, "Это 6\u00A0006\u00A0заданий, а в одном файле помещается не больше 6\u00A0000\u00A0заданий"},
        {{1, 3001, {1, 5}}, "Это 6\u00A0002\u00A0задания, а в одном файле помещается не больше 6\u00A0000\u00A0заданий"},
        {{0, 5, {1}}, "Варианты бывают с 1 по 99999."},
        {{99999, 100000, {1}}, "Варианты бывают с 1 по 99999."},
        {{7, 6, {1}}, "Последний вариант не может быть меньше первого."},
        {{1, 5, {}}, "Не выбрано ни одного уровня."},
        {{1, 5, {7}}, "Нет уровня 7."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.request.firstVariant) + "–" + std::to_string(c.request.lastVariant));
        const auto problem = moodleBankProblem(c.request);
        if (*c.says == 0) {
            // The message is evaluated just when the check fails, which is when problem holds a
            // value to dereference.
            EXPECT_FALSE(problem.has_value()) << *problem;
            // Variants times levels, both ends included: 7 to 9 on two levels is 3 * 2 = 6. None
            // of these cases names a level twice, so the plain size of the list is right here.
            EXPECT_EQ(moodleTaskCount(c.request), (c.request.lastVariant - c.request.firstVariant + 1) * int(c.request.levels.size()));
        } else {
            ASSERT_TRUE(problem.has_value());
            // Compares the beginning alone, so the message may go on with advice after the
            // expected text.
            EXPECT_EQ(problem->rfind(c.says, 0), 0u) << *problem;
            // The writer must refuse the same requests by itself, without the caller asking
            // moodleBankProblem first.
            EXPECT_FALSE(moodleBankXml(c.request).has_value());
        }
    }
}

TEST(MoodleBank, TextsSurviveXmlAndCdataWhateverTheyHold)
{
    // "]]>" would end a CDATA section early, so cdata() has to break it up in a way that the
    // parser joins again; "]]]>" and a bare "]]" at the end are the edge cases of that.
    for (const std::string text : {"a < b && c > \"d\" 'e'", "]]>", "x]]>y]]]>z", "]]", "<![CDATA[", "«ё»"}) {
        SCOPED_TRACE(text);
        // The same escaped text goes into an attribute and into an element, because a double quote
        // would end the attribute though it does no harm in the element.
        const auto escaped = testing::parseXml("<t a=\"" + xmlEscaped(text) + "\">" + xmlEscaped(text) + "</t>");
        ASSERT_TRUE(escaped.root) << escaped.error;
        EXPECT_EQ(escaped.root->text, text);
        EXPECT_EQ(escaped.root->attributes["a"], text);
        const auto section = testing::parseXml("<t>" + cdata(text) + "</t>");
        ASSERT_TRUE(section.root) << section.error;
        EXPECT_EQ(section.root->text, text);
    }
    // A cloze answer holding the cloze's own signs reads back as written.
    for (const std::string text : {"a~b", "}", "#1", "x/y", "\"q\"", "\\", "не может выбрать: несколько"}) {
        // The text is placed as the right answer with a second one behind it. An unescaped "~"
        // would make three answers and an unescaped "}" would close the part too early, so the
        // counts below catch both.
        const auto parts = clozeParts("{1:MULTICHOICE:=" + clozeLiteral(text) + "~другое}");
        ASSERT_TRUE(parts.has_value()) << text;
        ASSERT_EQ(parts->size(), 1u) << text;
        ASSERT_EQ((*parts)[0].answers.size(), 2u) << text;
        EXPECT_EQ((*parts)[0].answers[0].first, text);
        EXPECT_TRUE((*parts)[0].answers[0].second) << text;
    }
}

TEST(MoodleBank, EachKindSaysHowMoodleMarksIt)
{
    const struct {
        ExerciseKind kind;
        MoodleMarking marking;
    } kinds[] = {
        {ExerciseKind::PairDistance, MoodleMarking::AsTheProgram},  {ExerciseKind::DifferingDots, MoodleMarking::ChoosingAnAnswer},
        {ExerciseKind::SmallCode, MoodleMarking::ChoosingAnAnswer}, {ExerciseKind::DistancePower, MoodleMarking::AsTheProgram},
        {ExerciseKind::Decoding, MoodleMarking::AsTheProgram},      {ExerciseKind::Design, MoodleMarking::ByTheTeacher},
    };
    for (const auto& k : kinds) {
        EXPECT_EQ(moodleMarking(k.kind), k.marking) << kindTitle(k.kind);
        // The text must open with the kind's title and a colon, whatever explanation follows.
        EXPECT_EQ(moodleMarkingText(k.kind).rfind(kindTitle(k.kind) + ": ", 0), 0u) << moodleMarkingText(k.kind);
    }
}

} // namespace
} // namespace tochkomer
