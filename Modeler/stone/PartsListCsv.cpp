// The parts-list CSV and the estimate hand-over file: CP932 text, CR LF line ends, each text field in the
// shared field form (as it stands unless it holds a comma, quote or line end, or would be a formula); each file
// replaces the previous one in one step, so a failed write leaves the previous file whole.
#include "stone/PartsList.h"

#include "AfxException.h"
#include "Cp932.h"
#include "CsvField.h"
#include "Lib/DisplayList.h"
#include "FileReplace.h"
#include "MessageService.h"
#include "Lib/Shell.h"
#include "stone/ShellStoneAttributes.h"
#include "stone/StoneDocument.h"

#include <algorithm>
#include <vector>

namespace {

// Element kind of a body in the display list; its third lookup index is 0 because the body itself
// is wanted, not a part of it.
constexpr int kBodyKind = 2;

// The lines of one file, each ending "\r\n", in CP932.
class CsvText {
public:
    // Text stays UTF-8 until here; it is converted line by line, and the line end is added
    // afterwards as plain bytes.
    void Line(const CString& text) { m_bytes += Cp932FromUtf8(text) + "\r\n"; }

    // Shows "ファイル<path>がオープンできません。" when the file cannot be created, the write failure
    // message when it cannot be written; 0 then.
    int Save(const CString& path) const
    {
        int error = 0;
        if (AfxWriteFileReplacing(path.c_str(), m_bytes.data(), m_bytes.size(), &error)) return 1;
        // Only a full disk and a hardware I/O error count as write failures. Any other cause, a
        // refused access for example, gets the message that the file cannot be opened.
        const int cause = CFileException::ErrnoToCause(error);
        if (cause == CFileException::diskFull || cause == CFileException::hardIO)
            AfxMessageBox("ファイルの書き込みに失敗しました。", MB_OK);
        else
            AfxMessageBox(("ファイル" + path + "がオープンできません。").c_str(), MB_OK);
        return 0;
    }

private:
    std::string m_bytes;
};

// The written form of a text field.
CString Field(const CString& text)
{
    return CString(CsvField(text.c_str()));
}

// The name comes from the display list's mirror of the body, not from its attributes. Without a
// display list or a mirror the result is empty, which leaves an empty column rather than a missing
// one.
CString BodyNameOf(IStoneDocument& document, int body)
{
    CDisplayList* list = document.StoneDisplayList();
    const CElement* mirror = list ? list->FindElement(kBodyKind, body, 0) : nullptr;
    return mirror ? CString(mirror->GetName()) : CString();
}

// Value and label travel together so that a figure is not written under the wrong unit.
struct VolumeOfRows {
    double volume;
    CString unit;   // 切 or 立方ミリ
};

// Picks between two volumes the row already holds; nothing is converted here. A stone of 303 × 303
// × 303 mm carries 27818127 as m_dVolume and 1 as m_dCutVolume.
VolumeOfRows RowVolume(const CStoneAttr& row, const StoneUnit& unit)
{
    if (unit.IsTraditional()) return {row.m_dCutVolume, "切"};
    return {row.m_dVolume, "立方ミリ"};
}

}  // namespace

// Writes one line per row when bodiesForm is 0, otherwise one line per body with the volumes of
// its rows summed. The first field of the opening line tells the forms apart: 0 for rows, 1 for
// bodies. Returns what Save returns.
int CPartsList::WriteEstimateCsv(int bodiesForm, IStoneDocument& document)
{
    const StoneUnit unit = document.StoneDisplayUnit();
    CsvText file;
    if (!bodiesForm) {
        file.Line("0,,,,,,,,,,,,,,");
        // This form also writes the rows with a reserved part number, which the body form leaves
        // out.
        for (const auto& row : m_aRows) {
            const VolumeOfRows v = RowVolume(*row, unit);
            // The last figure multiplies the quantity by the unformatted volume, so it can differ
            // slightly from quantity times the printed volume.
            file.Line(FormatString(",%s,%d,%s,%s,%s,%s,%s,%s,%s,%s,%s,%d,%s,%s",
                                   Field(BodyNameOf(document, GetRowBodyNumber(*row))).c_str(), row->m_nNumber,
                                   Field(row->m_strName).c_str(), Field(row->m_strMaterial).c_str(),
                                   Field(row->m_strFinish).c_str(), Field(row->m_strWidth).c_str(),
                                   Field(row->m_strDepth).c_str(), Field(row->m_strHeight).c_str(), unit.name.c_str(),
                                   FormatStoneLength(v.volume, 1).c_str(), v.unit.c_str(),
                                   row->m_nQuantity, FormatStoneLength(row->m_nQuantity * v.volume, 1).c_str(),
                                   v.unit.c_str()));
        }
        return file.Save(m_strEstCsvPath);
    }

    struct BodyTotal {
        int body;
        CString finish;
        double sum;
    };
    std::vector<BodyTotal> totals;
    // Only the unit decides the label, so an empty record is enough, and the label exists even
    // when there are no rows.
    CString label = RowVolume(CStoneAttr(), unit).unit;
    for (const auto& row : m_aRows) {
        if (IsReservedPartNumber(row->m_nNumber)) continue;
        const int body = GetRowBodyNumber(*row);
        // A linear search in a vector keeps the bodies in the order in which their first counted
        // row appears.
        auto found = std::find_if(totals.begin(), totals.end(), [body](const BodyTotal& t) { return t.body == body; });
        if (found == totals.end()) {
            // The finish of the body's first counted row stands for the whole body; finishes of
            // later rows are not looked at.
            totals.push_back({body, row->m_strFinish, 0.0});
            // push_back may move the elements, so the iterator has to be taken again before the
            // sum is touched.
            found = totals.end() - 1;
        }
        // Two pieces of 1.5 and one piece of 0.4 in the same body add up to 3.4.
        found->sum += row->m_nQuantity * RowVolume(*row, unit).volume;
    }
    file.Line("1,,,,,,,,,,,,,,");
    for (const BodyTotal& total : totals) {
        CString name;
        CString material;
        CString user1;
        CString user2;
        // Material and user texts are filled even when the call returns 0 for a missing BDNAME, so
        // only the name needs the fallback.
        if (!GetBodyStoneAttributes(total.body, name, material, user1, user2) || name.IsEmpty())
            name = BodyNameOf(document, total.body);
        // The empty columns put material, finish, total and unit in the same columns as in the row
        // form; the first user text follows after them.
        file.Line(FormatString(",%s,,,%s,%s,,,,,,,,%s,%s,%s", Field(name).c_str(), Field(material).c_str(),
                               Field(total.finish).c_str(), FormatStoneLength(total.sum, 1).c_str(), label.c_str(),
                               Field(user1).c_str()));
    }
    return file.Save(m_strEstCsvPath);
}

// Each column brings its own trailing comma, so lines end with one. Some switches depend on
// others: 6 counts only with 5, 8 only with 7, 9 and 10 only with 12, and 11 only with 10. The
// heading and the row loop must test the same switches in the same order, or titles and values
// drift apart.
int CPartsList::WritePartsListCsv(const CString& path, IStoneDocument& document)
{
    const StoneUnit unit = document.StoneDisplayUnit();
    const auto on = [this](int bit) { return m_aCsvColumns[std::size_t(bit)] != 0; };
    // A heading column in the field form and its comma; part names the size's dimension for split size columns.
    const auto title = [this](int column, const char* part = "") {
        return Field(m_aCsvTitles[std::size_t(column)] + part) + ",";
    };
    const bool counting = on(12);
    // The label already holds its comma. For the traditional unit nSaisuu chooses between two
    // names; the figure is the same under both.
    const CString volumeLabel = unit.IsTraditional() ? CString(nSaisuu ? "才," : "切,") : CString("立方ミリ,");
    CsvText file;

    if (on(13)) {
        CString header;
        for (int bit = 0; bit < 5; ++bit)
            if (on(bit)) header += title(bit);
        if (on(5)) {
            // bReplace puts the height before the depth; the row loop below makes the same swap.
            if (bCsvExplode)
                header += bReplace ? title(5, "(幅)") + title(5, "(高さ)") + title(5, "(奥行き)")
                                   : title(5, "(幅)") + title(5, "(奥行き)") + title(5, "(高さ)");
            else
                header += title(5);
            if (on(6)) header += title(6);
        }
        if (on(7)) {
            header += title(7);
            if (on(8)) header += title(8);
        }
        if (counting) {
            if (on(9)) header += title(9);
            if (on(10)) {
                header += title(10);
                if (on(11)) header += title(11);
            }
        }
        file.Line(header);
    }

    for (std::size_t i = 0; i < m_aRows.size(); ++i) {
        // The reference stays on the first row of a run while i moves on, so that row supplies the
        // values for the whole run.
        const CStoneAttr& row = *m_aRows[i];
        if (row.m_nNumber <= 0) continue;
        int count = 1;
        // Only neighbouring rows with the same number are joined: numbers 1, 1, 2, 1 give three
        // lines with counts 2, 1 and 1. The count is of rows; m_nQuantity plays no part.
        if (counting)
            while (i + 1 < m_aRows.size() && m_aRows[i + 1]->m_nNumber == row.m_nNumber) {
                ++count;
                ++i;
            }
        const double volume = RowVolume(row, unit).volume;
        CString line;
        if (on(0)) line += FormatString("%d,", row.m_nNumber);
        if (on(1)) line += Field(BodyNameOf(document, GetRowBodyNumber(row))) + ",";
        if (on(2)) line += Field(row.m_strName) + ",";
        if (on(3)) line += Field(row.m_strMaterial) + ",";
        if (on(4)) line += Field(row.m_strFinish) + ",";
        if (on(5)) {
            const CString width = Field(row.m_strWidth);
            const CString depth = Field(row.m_strDepth);
            const CString height = Field(row.m_strHeight);
            // As a single column the joined size text goes through Field as a whole, since quoting
            // the parts first would leave quotes inside the text. m_strSize already has the order
            // width, depth, height; the swapped order is put together here.
            if (bCsvExplode)
                line += bReplace ? width + "," + height + "," + depth + "," : width + "," + depth + "," + height + ",";
            else
                line += Field(bReplace ? CString(row.m_strWidth + "×" + row.m_strHeight + "×" + row.m_strDepth)
                                       : row.m_strSize) +
                        ",";
            if (on(6)) line += unit.name + ",";
        }
        if (on(7)) {
            line += FormatStoneLength(volume, 1) + ",";
            if (on(8)) line += volumeLabel;
        }
        if (counting) {
            if (on(9)) line += FormatString("%d,", count);
            if (on(10)) {
                line += FormatStoneLength(count * volume, 1) + ",";
                if (on(11)) line += volumeLabel;
            }
        }
        file.Line(line);
    }
    return file.Save(path);
}
