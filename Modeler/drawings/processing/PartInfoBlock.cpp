// The information block of a part: bands of field texts separated by lines, each band's fields spread so that
// its text spans the strip.
#include "2D/CDR2D_DisplayPoint.h"
#include "2D/CDR2D_Text.h"
#include "2D/CDr2dDoc.h"
#include "KernelTolerance.h"
#include "stone/PartsList.h"
#include "drawings/ProcessingDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Measures a text by setting it up at the origin, so that the x of its baseline end is the length.
// It takes size, width, pitch, font and style from the same settings as the CreateText call of the
// table row; the two must stay in step or the field spacing no longer matches the drawn text.
double PartTextLength(const CString& text)
{
    const CPartsList& s = g_cPartsList;
    CDR2D_Text scratch;
    const Geo2dPoint origin {0, 0, 0};
    scratch.Set(text, s.dTxtSize, s.dTextWidth, s.dTextPich, 0.0, 0, s.bTextBold, s.bTextItalic, &origin,
                s.szTextFont);
    return scratch.GetBaselineEnd()->x;
}

namespace {

struct Field {
    CString text;
    bool column = false;   // starts at the column of case 0 instead of following the previous field
};

struct Band {
    std::vector<Field> fields;
    // Length of the band's whole line, with the blanks between its fields. At 0 there is no
    // advance from field to field, which suits bands of a single field.
    double measured = 0;   // L of the band
};

// The layout case: 1 one part a sheet, 9 nine (or three or six on a lying sheet), 0 the others.
int LayoutCase(int nPartsPerSheet, int nPaperDir)
{
    if (nPartsPerSheet == 1) return 1;
    // Three parts a sheet give 9 when nPaperDir is not 0, and fall through to 0 otherwise.
    if (nPartsPerSheet == 9 || ((nPartsPerSheet == 3 || nPartsPerSheet == 6) && nPaperDir != 0)) return 9;
    return 0;
}

}  // namespace

CString SheetLayerName(int number)
{
    // One-digit numbers get an underscore: 3 gives "レイヤ_3", 12 gives "レイヤ12".
    return FormatString(number < 10 ? "レイヤ_%d" : "レイヤ%d", number);
}

// Fills the strip from a to b across and from c up to d. The bands are first collected with their
// measured lengths, then drawn from the top down, since the band height depends on how many there
// are. The result is 1 on either path, also for a null document.
int WritePartsTableRow(CDr2dDoc* pDrawDoc, const CStoneAttr& part, double a, double b, double c, double d,
                       int nPartsPerSheet, int nPaperDir)
{
    if (!pDrawDoc) return 1;
    const CPartsList& s = g_cPartsList;
    const char* unitLetter = s.nSaisuu ? "才" : "切";
    // Only the shown text follows bReplace. The measured lines below use m_strSize and the 切
    // wording whichever variant is shown, so neither switch changes a band's L.
    const CString size = s.bReplace ? FormatString("%s×%s×%s", part.m_strWidth.c_str(), part.m_strHeight.c_str(),
                                                   part.m_strDepth.c_str())
                                    : part.m_strSize;
    const CString unit = s.m_strUnit;
    const CString count = FormatStoneLength(part.m_dCutVolume, 1);
    // The total is formatted from quantity times the stored volume, not from the already formatted
    // count.
    const CString total = FormatStoneLength(part.m_nQuantity * part.m_dCutVolume, 1);
    const int n = part.m_nNumber, q = part.m_nQuantity;
    const char* name = part.m_strName.c_str();
    const char* material = part.m_strMaterial.c_str();
    const char* finish = part.m_strFinish.c_str();
    const char* cutSize = part.m_strSize.c_str();

    const int layoutCase = LayoutCase(nPartsPerSheet, nPaperDir);
    std::vector<Band> bands;
    auto field = [](const CString& text, bool column = false) { return Field {text, column}; };
    double columnX = 0;
    const double cw = s.dTextWidth;
    // Half a character width stays free at each end. With a = 0, b = 200 and cw = 4, text starts
    // at 2 and Z is 196.
    const double x0 = a + cw / 2, Z = (b - a) - cw;
    if (layoutCase == 1) {
        bands.push_back({{field(FormatString("番号： %d", n)), field(FormatString("名称： %s", name)),
                          field(FormatString("材質： %s", material)), field(FormatString("磨き・仕上げ： %s ", finish))},
                         PartTextLength(FormatString(" 番号： %d　　名称： %s　　材質： %s　　磨き・仕上げ： %s ", n, name,
                                                 material, finish))});
        bands.push_back({{field(FormatString("寸法： %s%s", size.c_str(), unit.c_str())),
                          field(FormatString("%s数： %s", unitLetter, count.c_str())),
                          field(FormatString("数量： %d", q)),
                          field(FormatString("%s数計： %s", unitLetter, total.c_str()))},
                         PartTextLength(FormatString(" 寸法： %s%s　　切数： %s　　数量： %d　　切数計： %s ", cutSize,
                                                 unit.c_str(), count.c_str(), q, total.c_str()))});
    } else {
        bands.push_back({{field(FormatString("番号： %d", n)), field(FormatString("名称： %s", name)),
                          field(FormatString("材質： %s", material))},
                         PartTextLength(FormatString(" 番号： %d　　名称： %s　　材質： %s ", n, name, material))});
        if (layoutCase == 9) {
            bands.push_back({{field(FormatString("寸法： %s%s", size.c_str(), unit.c_str())),
                              field(FormatString("数量： %d", q)),
                              field(FormatString("%s数： %s", unitLetter, count.c_str())),
                              field(FormatString("%s数計： %s ", unitLetter, total.c_str()))},
                             PartTextLength(FormatString(" 寸法： %s%s　　数量： %d　　切数： %s　　切数計： %s ", cutSize,
                                                     unit.c_str(), q, count.c_str(), total.c_str()))});
            bands.push_back({{field(FormatString("磨き・仕上げ： %s ", finish))}, 0});
            bands.back().measured = PartTextLength(FormatString(" 磨き・仕上げ： %s ", finish));
        } else {
            // The wider of the two left-hand texts decides where the right-hand column starts, so
            // that count and total line up in both bands. With m = 60, a total text of 40, x0 = 2
            // and Z = 196, L23 is 100 and the column lies at 2 + 196 * 60 / 100 = 119.6.
            const double m = std::max(PartTextLength(FormatString(" 寸法： %s%s　　数量： %d　　", cutSize, unit.c_str(), q)),
                                      PartTextLength(FormatString(" 磨き・仕上げ： %s　　", finish)));
            const double L23 = m + PartTextLength(FormatString("切数計： %s ", total.c_str()));
            columnX = L23 > dbEps ? x0 + Z * m / L23 : x0;
            bands.push_back({{field(FormatString("寸法： %s%s", size.c_str(), unit.c_str())),
                              field(FormatString("数量： %d", q)),
                              field(FormatString("%s　数： %s", unitLetter, count.c_str()), true)},
                             L23});
            bands.push_back({{field(FormatString("磨き・仕上げ： %s", finish)),
                              field(FormatString("%s数計： %s", unitLetter, total.c_str()), true)},
                             L23});
        }
    }
    // One filled user text is enough for the band; both captions are then written, the other with
    // nothing after it.
    if (!part.m_strUser1.IsEmpty() || !part.m_strUser2.IsEmpty()) {
        const CString first = s.m_attrFormat.m_strPartUser1Caption + "： " + part.m_strUser1;
        const CString second = s.m_attrFormat.m_strPartUser2Caption + "： " + part.m_strUser2;
        bands.push_back({{field(first), field(second)}, PartTextLength(" " + first + "  " + second + " ")});
    }
    if (s.bDetailComment) bands.push_back({{field("備考：")}, 0});

    // Each layout case has added at least two bands by now, so the divisions by bandCount never
    // meet zero.
    const int bandCount = int(bands.size());
    const double e = (d - c) / bandCount;
    const double r = (d - c) - bandCount * s.dTxtSize;
    // Distance from a band's top to its baseline: the text height plus 80% of the band's share of
    // the spare height. A 40 high strip with 4 bands and text size 5 has e = 10 and r = 20, so the
    // drop is 5 + 0.8 * 20 / 4 = 9 and the baseline lies 1 above the band's lower edge.
    const double drop = std::abs(r) > dbEps ? s.dTxtSize + 0.8 * r / bandCount : s.dTxtSize + r;
    for (int k = 0; k < bandCount; ++k) {
        const double top = d - k * e;
        // Lines are drawn between bands only; the strip's outer edges are not drawn here.
        if (k > 0) pDrawDoc->CreateLineBetween(CDR2D_DisplayPoint(a, top), CDR2D_DisplayPoint(b, top));
        const double baseline = top - drop;
        const double L = bands[k].measured;
        double x = x0;
        double previous = 0;
        for (std::size_t i = 0; i < bands[k].fields.size(); ++i) {
            // A following field starts two character widths, the previous text and one pitch
            // further on, stretched by Z / L. The two widths stand for the two wide blanks in the
            // measured line. With cw = 4, previous = 30, pitch 1, Z = 196 and L = 98 the step is
            // 39 * 2 = 78. Only the starting points move; the characters keep their width.
            const Field& f = bands[k].fields[i];
            if (f.column)
                x = columnX;
            else if (i > 0)
                x += L > dbEps ? (2 * cw + previous + s.dTextPich) * Z / L : 0;
            pDrawDoc->CreateText(CDR2D_DisplayPoint(x, baseline), s.dTxtSize, cw, s.dTextPich, 0.0, 0, s.bTextBold,
                                 s.bTextItalic, f.text, s.szTextFont);
            previous = PartTextLength(f.text);
        }
    }
    return 1;
}
