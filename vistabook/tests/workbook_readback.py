# Reads a presentation workbook back with other programs' readers and prints what they see, a line
# each: the sheets and page fit (openpyxl), each picture with its size, the named frame its anchor lies
# in and its margin, border and middle colours, and the workbook's cells as LibreOffice's CSV export
# shows them (every non-empty cell, quoted as in the CSV).
#
#   /usr/bin/python3 workbook_readback.py <book.xlsx> <scratch folder>
import csv
import io
import os
import subprocess
import sys

import openpyxl
from openpyxl.utils.cell import range_boundaries
from PIL import Image

book_path, scratch = sys.argv[1], sys.argv[2]
book = openpyxl.load_workbook(book_path)
print("sheets=" + ",".join(book.sheetnames))
sheet = book.worksheets[0]
setup = sheet.page_setup
# An absent fitToWidth or fitToHeight is the file format's default of one page.
pages = ["1" if count is None else str(count) for count in (setup.fitToWidth, setup.fitToHeight)]
print(f"fit={int(sheet.sheet_properties.pageSetUpPr.fitToPage)},{'x'.join(pages)}")

frames = {}
for name in book.defined_names.definedName:
    if name.name.startswith("Frame"):
        for _, cells in name.destinations:
            frames[name.name] = range_boundaries(cells.replace("$", ""))


def frame_of(column, row):
    for name, (first_col, first_row, last_col, last_row) in sorted(frames.items()):
        if first_col <= column <= last_col and first_row <= row <= last_row:
            return name
    return "none"


def hex_of(pixel):
    return "%02x%02x%02x" % pixel[:3]


for image in sheet._images:
    start = image.anchor._from
    picture = Image.open(io.BytesIO(image._data())).convert("RGB")
    width, height = picture.size
    print(f"image={width}x{height} in={frame_of(start.col + 1, start.row + 1)} "
          f"corner={hex_of(picture.getpixel((0, 0)))} margin={hex_of(picture.getpixel((5, 5)))} "
          f"middle={hex_of(picture.getpixel((width // 2, height // 2)))}")

subprocess.run(["soffice", "--headless", "-env:UserInstallation=file://" + os.path.join(scratch, "lo"),
                "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76", "--outdir", scratch, book_path],
               check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
exported = os.path.join(scratch, os.path.splitext(os.path.basename(book_path))[0] + ".csv")
with open(exported, newline="", encoding="utf-8") as rows:
    for row in csv.reader(rows):
        for value in row:
            if value:
                print("cell=" + value.replace("\n", "\\n"))
