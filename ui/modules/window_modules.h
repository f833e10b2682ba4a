// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/code/code_analysis.h"
#include "engine/tables/plain_table.h"

#include <QStringList>
#include <QtPlugin>

#include <memory>

class QWidget;

namespace tochkomer {

// Windows that need libraries the rest of the program does not (charts, SVG, printing) live in
// modules of their own, loaded when first asked for, so that a start-up never maps those
// libraries. These are the interfaces through which the program reaches them.

// The noise window.
class ChannelWindowModule {
public:
    virtual ~ChannelWindowModule() = default;
    virtual std::unique_ptr<QWidget> makeWindow() = 0;
    // The lab's font for a window that this module made; `choose` makes it the one sent.
    virtual void setLabFont(QWidget& window, const Font& font, bool choose) = 0;
};

// Cards of many variants for a lesson, as PDF or on a printer.
class CardsModule {
public:
    virtual ~CardsModule() = default;
    // Asks which variants and where to, over `parent`, and returns when the student is done.
    virtual void makeCards(QWidget& parent, int firstVariant) = 0;
};

// "Итоги класса": the results files of a class, checked again.
class ClassResultsModule {
public:
    virtual ~ClassResultsModule() = default;
    virtual std::unique_ptr<QWidget> makeWindow() = 0;
    // Reads these files, and every results file in these folders, into a window it made.
    virtual void openFiles(QWidget& window, const QStringList& paths) = 0;
};

// Excel workbooks: the one part of the program that needs libxlsxwriter.
class WorkbookModule {
public:
    virtual ~WorkbookModule() = default;
    // Writes every table as a sheet of a workbook at `path` (in the file system's encoding),
    // whole or not at all; an empty string on success, else what went wrong.
    virtual std::string saveWorkbook(const std::string& path, const std::vector<PlainTable>& tables) = 0;
};

} // namespace tochkomer

#define TOCHKOMER_CHANNEL_MODULE_IID "org.tochkomer.ChannelWindowModule/1"
#define TOCHKOMER_CARDS_MODULE_IID "org.tochkomer.CardsModule/1"
#define TOCHKOMER_CLASS_RESULTS_MODULE_IID "org.tochkomer.ClassResultsModule/1"
#define TOCHKOMER_WORKBOOK_MODULE_IID "org.tochkomer.WorkbookModule/1"
Q_DECLARE_INTERFACE(tochkomer::ChannelWindowModule, TOCHKOMER_CHANNEL_MODULE_IID)
Q_DECLARE_INTERFACE(tochkomer::CardsModule, TOCHKOMER_CARDS_MODULE_IID)
Q_DECLARE_INTERFACE(tochkomer::ClassResultsModule, TOCHKOMER_CLASS_RESULTS_MODULE_IID)
Q_DECLARE_INTERFACE(tochkomer::WorkbookModule, TOCHKOMER_WORKBOOK_MODULE_IID)
