# A template whose fields and picture place are drawing shapes, and what another reader sees of the
# shapes and pictures of a workbook's first sheet, a line each (positions in points):
#   shape=<name> text=<text, LF as \n>      (text= only for a shape with a text frame)
#   picture=<name> at=<left>,<top> size=<width>x<height>
#
#   /usr/bin/python3 drawing_shapes.py template <book.xlsx> [unnamed]   (unnamed: the Tel box has no properties)
#   /usr/bin/python3 drawing_shapes.py read <book.xlsx>
import sys
import zipfile
import xml.etree.ElementTree as ET

import openpyxl

XDR = "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing"
A = "http://schemas.openxmlformats.org/drawingml/2006/main"
R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
EMU_PER_POINT = 12700

TEMPLATE = {
    "[Content_Types].xml": """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>
<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>
<Override PartName="/xl/drawings/drawing1.xml" ContentType="application/vnd.openxmlformats-officedocument.drawing+xml"/>
</Types>""",
    "_rels/.rels": """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
</Relationships>""",
    "xl/workbook.xml": """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="%s">
<sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets>
<definedNames><definedName name="Title" localSheetId="0">Sheet1!$B$2</definedName></definedNames>
</workbook>""" % R,
    "xl/_rels/workbook.xml.rels": """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
</Relationships>""",
    "xl/worksheets/sheet1.xml": """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="%s">
<sheetData><row r="2"><c r="B2" t="inlineStr"><is><t>x</t></is></c></row></sheetData>
<drawing r:id="rId7"/>
</worksheet>""" % R,
    "xl/worksheets/_rels/sheet1.xml.rels": """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId7" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing" Target="../drawings/drawing1.xml"/>
</Relationships>""",
    # The company's text box by its cells, the telephone's by its place, and the picture place.
    "xl/drawings/drawing1.xml": """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<wsDr xmlns="%s" xmlns:d="%s">
<twoCellAnchor><from><col>1</col><colOff>0</colOff><row>3</row><rowOff>0</rowOff></from>
<to><col>4</col><colOff>0</colOff><row>5</row><rowOff>0</rowOff></to>
<sp><nvSpPr><cNvPr id="2" name="Corp"/><cNvSpPr txBox="1"/></nvSpPr>
<spPr><d:prstGeom prst="rect"><d:avLst/></d:prstGeom></spPr>
<txBody><d:bodyPr/><d:p><d:r><d:rPr lang="ja-JP" sz="1400"/><d:t>会社名</d:t></d:r></d:p><d:p><d:r><d:t>二行目</d:t></d:r></d:p></txBody></sp>
<clientData/></twoCellAnchor>
<absoluteAnchor><pos x="635000" y="1270000"/><ext cx="1905000" cy="381000"/>
<sp><nvSpPr><cNvPr id="3" name="Tel"/><cNvSpPr txBox="1"/></nvSpPr>
<spPr><d:prstGeom prst="rect"><d:avLst/></d:prstGeom></spPr>
<txBody><d:bodyPr/><d:p><d:r><d:t>TEL</d:t></d:r></d:p></txBody></sp>
<clientData/></absoluteAnchor>
<absoluteAnchor><pos x="1270000" y="2540000"/><ext cx="2540000" cy="2540000"/>
<sp><nvSpPr><cNvPr id="4" name="Frame1"/><cNvSpPr/></nvSpPr>
<spPr><d:prstGeom prst="rect"><d:avLst/></d:prstGeom></spPr></sp>
<clientData/></absoluteAnchor>
</wsDr>""" % (XDR, A),
}


def write_template(path, unnamed):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as book:
        for name, text in TEMPLATE.items():
            if unnamed:
                text = text.replace('<nvSpPr><cNvPr id="3" name="Tel"/><cNvSpPr txBox="1"/></nvSpPr>', "")
            book.writestr(name, text.encode("utf-8"))


def points(value):
    return "%g" % round(int(value) / EMU_PER_POINT, 1)


def read(path):
    openpyxl.load_workbook(path)   # the package as a whole must read
    with zipfile.ZipFile(path) as book:
        names = book.namelist()
        drawings = [name for name in names if name.startswith("xl/drawings/drawing") and name.endswith(".xml")]
        for name in drawings:
            root = ET.fromstring(book.read(name))
            for anchor in root:
                for shape in anchor.findall(f"{{{XDR}}}sp"):
                    label = shape.find(f"{{{XDR}}}nvSpPr/{{{XDR}}}cNvPr").get("name")
                    body = shape.find(f"{{{XDR}}}txBody")
                    if body is None:
                        print(f"shape={label}")
                        continue
                    lines = ["".join(t.text or "" for t in p.iter(f"{{{A}}}t")) for p in body.findall(f"{{{A}}}p")]
                    print(f"shape={label} text=" + "\\n".join(lines))
                for picture in anchor.findall(f"{{{XDR}}}pic"):
                    label = picture.find(f"{{{XDR}}}nvPicPr/{{{XDR}}}cNvPr").get("name")
                    frame = picture.find(f"{{{XDR}}}spPr/{{{A}}}xfrm")
                    offset, extent = frame.find(f"{{{A}}}off"), frame.find(f"{{{A}}}ext")
                    print(f"picture={label} at={points(offset.get('x'))},{points(offset.get('y'))} "
                          f"size={points(extent.get('cx'))}x{points(extent.get('cy'))}")


if sys.argv[1] == "template":
    write_template(sys.argv[2], sys.argv[3:] == ["unnamed"])
else:
    read(sys.argv[2])
