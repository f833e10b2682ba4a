#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints what a spreadsheet finds in a workbook, a line a fact, tab-separated:
#   sheet NAME
#   cell SHEET ROW COLUMN TYPE FORMAT VALUE   (TYPE as openpyxl tells it: n number, s text, f formula; VALUE as JSON)
#   freeze SHEET CELL
#   width SHEET COLUMN WIDTH
import json
import sys

import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
for sheet in book.worksheets:
    print("sheet", sheet.title, sep="\t")
    print("freeze", sheet.title, sheet.freeze_panes or "", sep="\t")
    for letter, dimension in sheet.column_dimensions.items():
        if dimension.width:
            print("width", sheet.title, letter, dimension.width, sep="\t")
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is not None:
                print("cell", sheet.title, cell.row, cell.column, cell.data_type, cell.number_format,
                      json.dumps(cell.value, ensure_ascii=False), sep="\t")
