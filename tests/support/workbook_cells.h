// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tochkomer::testing {

// What a spreadsheet finds in a workbook, as tests/support/read_workbook.py (openpyxl) tells it.
struct WorkbookCell {
    std::string type;   // "n" a number, "s" a text, "f" a formula
    std::string format; // the number format: "0", "0.00%", "General"
    std::string value;  // as JSON: 12.5, "Итого"
};
struct WorkbookSheet {
    std::string frozen; // the first cell not frozen: "A2" under a frozen header row
    std::map<std::string, double> widths;
    std::map<std::pair<int, int>, WorkbookCell> cells; // by row and column, from 1
};
struct Workbook {
    std::vector<std::string> sheetNames;
    std::map<std::string, WorkbookSheet> sheets;
    std::string failure; // what the reader said when it could not read the file
};

inline Workbook readWorkbook(const std::string& path)
{
    std::string quoted = "'";
    for (char c : path)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += "'";
    Workbook book;
    FILE* pipe = popen((std::string(TOCHKOMER_READ_WORKBOOK) + " " + quoted + " 2>&1").c_str(), "r");
    if (!pipe) {
        book.failure = "the reader did not start";
        return book;
    }
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, n);
    if (pclose(pipe) != 0) {
        book.failure = output.empty() ? std::string("the reader failed") : output;
        return book;
    }
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');)
            fields.push_back(field);
        if (fields.size() == 2 && fields[0] == "sheet") {
            book.sheetNames.push_back(fields[1]);
            book.sheets[fields[1]];
        } else if (fields.size() == 3 && fields[0] == "freeze") {
            book.sheets[fields[1]].frozen = fields[2];
        } else if (fields.size() == 4 && fields[0] == "width") {
            // from_chars: std::stod would follow a Russian locale and stop at the decimal point.
            double width = 0;
            std::from_chars(fields[3].data(), fields[3].data() + fields[3].size(), width);
            book.sheets[fields[1]].widths[fields[2]] = width;
        } else if (fields.size() == 7 && fields[0] == "cell") {
            book.sheets[fields[1]].cells[{std::stoi(fields[2]), std::stoi(fields[3])}] = {fields[4], fields[5], fields[6]};
        }
    }
    return book;
}

// A number as the reader prints it ("12.5", "1.4e-12"), read in no locale; NaN for anything else.
inline double numberIn(const std::string& text)
{
    double value = NAN;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : NAN;
}

// A plain text as the reader prints it: "Итого".
inline std::string jsonText(const std::string& text)
{
    std::string json = "\"";
    for (char c : text)
        json += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return json + "\"";
}

} // namespace tochkomer::testing
