/*
 * Keeps the list of stone parts, at first one row for each visible shell of the model. Build scans
 * the model and carries existing rows over by their part number; SortRows and AutoNumber order and
 * number them. Check looks for contradictory numbers and, when merging, folds rows of one number
 * into the first as its children, which the next Build for the same document takes out again. The
 * rows share g_cPartsList with the settings that FormatStoneLength uses for its precision and
 * rounding.
 */
#include "stone/PartsList.h"

#include "CommandIds.h"
#include "Cp932.h"
#include "Lib/DisplayList.h"
#include "Lib/InfModel.h"
#include "KernelTolerance.h"
#include "KitModel.h"
#include "MessageService.h"
#include "Lib/MirrorBody.h"
#include "Registry.h"
#include "Lib/Shell.h"
#include "stone/ShellStoneAttributes.h"
#include "Lib/Site.h"
#include "stone/StoneDocument.h"
#include "stone/StoneFrames.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

CPartsList g_cPartsList;

namespace {

// Kinds and the frame number as the display list's FindElement expects them.
constexpr int kFrameKind = 1;
constexpr int kSiteFrame = 1;
constexpr int kBodyKind = 2;
constexpr int kMaxPrecision = 15;

// As printf's "%.*f" writes it (the exact value rounded to the decimals), without its format parsing.
CString PrintFixed(double value, int decimals)
{
    char text[400];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return written.ec == std::errc() ? CString(text, std::size_t(written.ptr - text)) : CString();
}

// Parts are taken as the same only within one body, so equal shells in two bodies get separate
// numbers.
bool SameBodyAndName(const CStoneAttr& a, const CStoneAttr& b)
{
    return GetRowBodyNumber(a) == GetRowBodyNumber(b) && a.m_strName == b.m_strName;
}

// Width and depth of the one row match those of the other in either order.
bool SameFootprint(const CStoneAttr& a, const CStoneAttr& b)
{
    return (a.m_strWidth == b.m_strWidth && a.m_strDepth == b.m_strDepth) ||
           (a.m_strWidth == b.m_strDepth && a.m_strDepth == b.m_strWidth);
}

// Sorts the rows from begin up to, but not including, end. Rows that compare equal may change
// their order.
template <class Less>
void ExchangeSort(std::vector<std::unique_ptr<CStoneAttr>>& rows, std::size_t begin, std::size_t end, Less less)
{
    for (std::size_t i = begin; i < end; ++i)
        for (std::size_t j = i + 1; j < end; ++j)
            if (less(*rows[j], *rows[i])) std::swap(rows[i], rows[j]);
}

}  // namespace

// Prints one decimal more than wanted, lets that digit decide, then cuts it off. Rounding 1 cuts,
// 2 goes up on any digit but 0, and other values go up from 5. With precision 2 and rounding 0,
// 12.345 prints as "12.345"; the 5 adds 0.01, giving "12.355", which is cut to "12.35".
CString FormatStoneLength(double value, int precision, int rounding, int omitZeros, int fallbackPrecision)
{
    // A precision outside 0 to 15 is replaced by the caller's fallback.
    const int p = precision < 0 || precision > kMaxPrecision ? fallbackPrecision : precision;
    CString text = PrintFixed(value, p + 1);
    const char last = text.empty() ? '0' : text.back();
    const bool roundUp = rounding == 2 ? last != '0' : rounding != 1 && last >= '5';
    if (roundUp) text = PrintFixed(value + std::pow(0.1, p), p + 1);
    text.pop_back();
    // "12.50" becomes "12.5" and "12.00" becomes "12". The test for a point keeps the zeros of a
    // whole number such as "100".
    if (omitZeros && text.find('.') != CString::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

CString FormatStoneLength(double value, int kind)
{
    const CPartsList& s = g_cPartsList;
    switch (kind) {
    case 1:
        return FormatStoneLength(value, s.nPrecisionSize, s.nRoundSize, s.bZeroOmitSize, 3);
    case 2:
        // Dimension texts are cut, not rounded, whatever the rounding settings say.
        return FormatStoneLength(value, s.m_dimStyle.nDimTextFig, 1, s.m_dimStyle.nDimTextNozero, 2);
    default:
        return FormatStoneLength(value, s.nPrecisionDim, s.nRoundDim, s.bZeroOmitDim, 2);
    }
}

// The first shell stands for the whole row; a row without one belongs to body 0.
int GetRowBodyNumber(const CStoneAttr& row)
{
    if (row.m_aShells.empty() || !row.m_aShells.front()) return 0;
    CId id;
    return row.m_aShells.front()->GetId(id).body;
}

void CPartsList::ClearRows()
{
    m_aRows.clear();
    m_aRows.shrink_to_fit();
}

// With force set, or for another document than last time, the list starts empty. Otherwise rows
// are reused: the fields copied below are refreshed from the model, and whatever else a row holds
// survives.
int CPartsList::Build(IStoneDocument& document, int commandId, int force)
{
    m_strProject.Empty();
    if (force || m_pBuiltFor != &document) {
        m_aRows.clear();
    } else {
        // Copies are dropped and merged children become rows again, so that each shell can find
        // its own row by number below.
        std::erase_if(m_aRows, [](const auto& row) { return row->m_bCopy != 0; });
        // The count is fixed first, because the loop appends the children to the same list.
        const std::size_t kept = m_aRows.size();
        for (std::size_t i = 0; i < kept; ++i) {
            auto& children = m_aRows[i]->m_aChildren;
            while (!children.empty()) {
                m_aRows.push_back(std::move(children.back()));
                children.pop_back();
            }
            m_aRows[i]->m_pLeftPart = m_aRows[i]->m_pRightPart = nullptr;
        }
    }
    m_pBuiltFor = &document;
    if (CInfModel* info = document.StoneModelInfo()) {
        info->ReadFromModel();
        info->GetProjectName(m_strProject);
    }

    // The site's size: the model's box, unless frame 1 carries a site, which gives its own. Frame 1 is
    // always mirrored as a site; one without a size has none defined.
    const StoneUnit unit = document.StoneDisplayUnit();
    CDisplayList* list = document.StoneDisplayList();
    double box[6] = {};
    const bool boxed = document.QueryStoneBox(0, 0, 0, box);
    // The box holds the three minima, then the three maxima, so width is 3 minus 0 and depth 4
    // minus 1.
    m_dSiteWidth = boxed ? box[3] - box[0] : 0.0;
    m_dSiteDepth = boxed ? box[4] - box[1] : 0.0;
    const auto* site = list ? dynamic_cast<const CSite*>(list->FindElement(kFrameKind, kSiteFrame, 0)) : nullptr;
    if (site && (site->width > dbEps || site->depth > dbEps)) {
        m_dSiteWidth = site->width;
        m_dSiteDepth = site->depth;
    }
    // Sizes are kept in the display unit: with a factor of 10, a width of 3000 becomes 300.
    m_dSiteWidth /= unit.factor;
    m_dSiteDepth /= unit.factor;
    m_strUnit = unit.name;

    std::vector<std::unique_ptr<CStoneAttr>> scanned;
    int bodies = 0;
    rbMBodyNumber(document.StoneModelNumber(), &bodies);
    for (int body = 1; list && body <= bodies; ++body) {
        if (rbBInStatus(body) != 1) continue;
        auto* mirror = dynamic_cast<CBody*>(list->FindElement(kBodyKind, body, 0));
        if (!mirror || !mirror->visible || mirror->shells.GetCount() == 0) continue;
        // Soil and site bodies are surroundings, not parts.
        if (IsSoilOrSiteName(mirror->GetName())) continue;
        for (CElement* element : mirror->shells.Elements()) {
            auto* shell = dynamic_cast<CShell*>(element);
            if (!shell || !shell->visible) continue;
            CId id;
            shell->GetId(id);
            auto row = std::make_unique<CStoneAttr>();
            GetShellStoneAttributes(body, id.entity, *row);
            // A shell without a stone name of its own is listed under its display name.
            if (row->m_strName.IsEmpty()) row->m_strName = shell->GetName();
            if (commandId == ID_STONE_RENUMBER) row->m_nNumber = -1;
            // The volume goes through its text form, so that volumes which read the same in the
            // list also compare as equal in AutoNumber and Check.
            if (FillStoneDimensions(*row, document, body, id.entity, 1, 1))
                row->m_dCutVolume = std::atof(FormatStoneLength(row->m_dCutVolume, 1).c_str());
            row->m_nQuantity = 1;
            row->m_nLayer = shell->GetLayer();
            row->m_aShells.push_back(shell);
            scanned.push_back(std::move(row));
        }
    }

    for (auto kept = m_aRows.begin(); kept != m_aRows.end();) {
        CStoneAttr& row = **kept;
        // A scanned row is removed once matched, so several rows with one number each get a shell
        // of their own.
        const auto match = std::find_if(scanned.begin(), scanned.end(),
                                        [&](const auto& s) { return s->m_nNumber == row.m_nNumber; });
        if (match == scanned.end()) {
            // No scanned shell is left with this number, so the row goes.
            kept = m_aRows.erase(kept);
            continue;
        }
        const CStoneAttr& from = **match;
        row.m_strName = from.m_strName;
        row.m_strMaterial = from.m_strMaterial;
        row.m_strFinish = from.m_strFinish;
        row.m_strWidth = from.m_strWidth;
        row.m_strDepth = from.m_strDepth;
        row.m_strHeight = from.m_strHeight;
        row.m_strDimWidth = from.m_strDimWidth;
        row.m_strDimDepth = from.m_strDimDepth;
        row.m_strDimHeight = from.m_strDimHeight;
        row.m_strSize = from.m_strSize;
        row.m_dCutVolume = from.m_dCutVolume;
        row.m_dVolume = from.m_dVolume;
        row.m_nQuantity = from.m_nQuantity;
        row.m_strNote = from.m_strNote;
        row.m_strUser1 = from.m_strUser1;
        row.m_strUser2 = from.m_strUser2;
        row.m_nLayer = from.m_nLayer;
        row.m_aShells = from.m_aShells;
        if (commandId == ID_STONE_RENUMBER) row.m_nNumber = -1;
        // Erased only now, as the values above are read from it.
        scanned.erase(match);
        ++kept;
    }
    // What is left has no earlier row and joins the list as new.
    for (auto& row : scanned) m_aRows.push_back(std::move(row));
    return 1;
}

void CPartsList::SortByNumber()
{
    ExchangeSort(m_aRows, 0, m_aRows.size(),
                 [](const CStoneAttr& a, const CStoneAttr& b) { return a.m_nNumber < b.m_nNumber; });
}

// The resulting order is by body name, then part name, then cut volume with the largest first. The
// first two sorts settle the order within a body; the rows are then collected body by body.
void CPartsList::SortRows(IStoneDocument& document)
{
    ExchangeSort(m_aRows, 0, m_aRows.size(), [](const CStoneAttr& a, const CStoneAttr& b) {
        return Cp932Compare(a.m_strName, b.m_strName) < 0;
    });
    // Each pass takes one run of equal names, which the sort above has brought together.
    for (std::size_t begin = 0; begin < m_aRows.size();) {
        std::size_t end = begin + 1;
        while (end < m_aRows.size() && m_aRows[end]->m_strName == m_aRows[begin]->m_strName) ++end;
        ExchangeSort(m_aRows, begin, end,
                     [](const CStoneAttr& a, const CStoneAttr& b) { return a.m_dCutVolume > b.m_dCutVolume; });
        begin = end;
    }

    struct NamedBody {
        int number;
        std::string name;
    };
    std::vector<NamedBody> bodies;
    CDisplayList* list = document.StoneDisplayList();
    int count = 0;
    rbBNumber(&count);
    for (int body = 1; body <= count; ++body) {
        if (rbBInStatus(body) != 1) continue;
        const CElement* mirror = list ? list->FindElement(kBodyKind, body, 0) : nullptr;
        bodies.push_back({body, mirror ? mirror->GetName() : std::string()});
    }
    for (std::size_t i = 0; i < bodies.size(); ++i)
        for (std::size_t j = i + 1; j < bodies.size(); ++j)
            if (Cp932Compare(bodies[j].name, bodies[i].name) < 0) std::swap(bodies[i], bodies[j]);

    std::vector<std::unique_ptr<CStoneAttr>> ordered;
    // A row that has been moved leaves a null behind, hence the test before its body is asked for.
    // Rows whose body is not among those collected are not carried over.
    for (const NamedBody& body : bodies)
        for (auto& row : m_aRows)
            if (row && GetRowBodyNumber(*row) == body.number) ordered.push_back(std::move(row));
    m_aRows = std::move(ordered);
}

// Numbers follow the present order of the rows, so sorting comes first. Each row still without a
// number takes the next one and passes it on to later rows of the same part: rows P, Q, P get 1,
// 2, 1.
void CPartsList::AutoNumber(int byVolume)
{
    for (auto& row : m_aRows) row->m_nNumber = -1;
    int n = 0;
    for (std::size_t i = 0; i < m_aRows.size(); ++i) {
        CStoneAttr& r = *m_aRows[i];
        if (r.m_nNumber != -1) continue;
        r.m_nNumber = ++n;
        for (std::size_t j = i + 1; j < m_aRows.size(); ++j) {
            CStoneAttr& s = *m_aRows[j];
            if (s.m_nNumber != -1 || !SameBodyAndName(r, s)) continue;
            // By volume, a part may lie turned: 30 by 20 matches 20 by 30 at the same height and
            // cut volume. Otherwise the size texts must be identical.
            const bool same = byVolume ? std::fabs(r.m_dCutVolume - s.m_dCutVolume) <= dbEps &&
                                             r.m_strHeight == s.m_strHeight && SameFootprint(r, s)
                                       : r.m_strSize == s.m_strSize;
            if (same) s.m_nNumber = n;
        }
    }
}

// Returns 0 when rows sharing a number differ in name or cut volume; first then gets the first
// such number. Equal parts with different numbers are reported through first and second but leave
// the result at 1, and only if no earlier problem has set first.
int CPartsList::Check(int show, int merge, int& first, int& second, int commandId)
{
    first = second = 0;
    int result = 1;
    const auto tell = [&show](const CString& text) {
        if (!show) return;
        AfxMessageBox(text.c_str(), MB_OK);
        // One message is enough for a call, so the first one switches the others off.
        show = 0;
    };
    const bool skipReserved = commandId == 37304 || commandId == 37306;

    for (std::size_t i = 0; i < m_aRows.size();) {
        CStoneAttr& row = *m_aRows[i];
        if (row.m_nNumber < 1 || (skipReserved && IsReservedPartNumber(row.m_nNumber))) {
            // Merging removes rows without a usable number; a plain check just steps past them.
            if (merge)
                m_aRows.erase(m_aRows.begin() + std::ptrdiff_t(i));
            else
                ++i;
            continue;
        }
        for (std::size_t j = i + 1; j < m_aRows.size();) {
            CStoneAttr& other = *m_aRows[j];
            if (other.m_nNumber != row.m_nNumber) {
                ++j;
                continue;
            }
            bool problem = false;
            if (row.m_strName != other.m_strName) {
                tell(FormatString("｢%s｣と｢%s｣に%d番が指定されています。", row.m_strName.c_str(),
                                  other.m_strName.c_str(), row.m_nNumber));
                problem = true;
            } else if (std::fabs(row.m_dCutVolume - other.m_dCutVolume) > dbEps) {
                tell(FormatString("%d番の｢%s｣の切数がそろっていません。", row.m_nNumber, other.m_strName.c_str()));
                problem = true;
            }
            if (problem) {
                result = 0;
                if (first == 0) first = row.m_nNumber;
            }
            if (!merge) {
                ++j;
                continue;
            }
            // Rows are folded together even when a problem was found. The shell is taken over
            // before the move, which leaves an empty slot to be erased; j stays, because the next
            // row slides into its place.
            ++row.m_nQuantity;
            if (!other.m_aShells.empty()) row.m_aShells.push_back(other.m_aShells.front());
            row.m_aChildren.push_back(std::move(m_aRows[j]));
            m_aRows.erase(m_aRows.begin() + std::ptrdiff_t(j));
        }
        ++i;
    }

    // Looks for the opposite case: one part under two numbers, for example 3 and 5 with the same
    // body, name and size.
    for (std::size_t i = 0; i < m_aRows.size(); ++i) {
        const CStoneAttr& row = *m_aRows[i];
        if (row.m_nNumber <= 0) continue;
        for (std::size_t j = i + 1; j < m_aRows.size(); ++j) {
            const CStoneAttr& other = *m_aRows[j];
            if (other.m_nNumber == row.m_nNumber || !SameBodyAndName(row, other) || row.m_strSize != other.m_strSize)
                continue;
            tell(FormatString("%d番と%d番の｢%s｣は同一部材です。", row.m_nNumber, other.m_nNumber,
                              row.m_strName.c_str()));
            if (first == 0) {
                first = row.m_nNumber;
                second = other.m_nNumber;
            }
        }
    }

    if (merge) {
        for (auto& row : m_aRows) {
            // Compares addresses only, so a left or right pointer to a row that is gone can be
            // tested without being followed.
            const auto isChild = [&row](const CStoneAttr* part) {
                return std::any_of(row->m_aChildren.begin(), row->m_aChildren.end(),
                                   [part](const auto& child) { return child.get() == part; });
            };
            // Children show the total of the merged row instead of their own 1.
            for (auto& child : row->m_aChildren) child->m_nQuantity = row->m_nQuantity;
            if (!isChild(row->m_pLeftPart)) row->m_pLeftPart = nullptr;
            if (!isChild(row->m_pRightPart)) row->m_pRightPart = nullptr;
        }
        SortByNumber();
        // Gathers the rows of each body behind its lowest number. If rows 1 and 3 belong to one
        // body and 2 to another, the order becomes 1, 3, 2.
        for (std::size_t start = 0; start < m_aRows.size();) {
            const int body = GetRowBodyNumber(*m_aRows[start]);
            std::size_t end = start + 1;
            for (std::size_t j = end; j < m_aRows.size(); ++j) {
                if (GetRowBodyNumber(*m_aRows[j]) != body) continue;
                auto moved = std::move(m_aRows[j]);
                m_aRows.erase(m_aRows.begin() + std::ptrdiff_t(j));
                // The row is put back at or before the place it came from, so the rows not yet
                // looked at keep their positions.
                m_aRows.insert(m_aRows.begin() + std::ptrdiff_t(end), std::move(moved));
                ++end;
            }
            start = end;
        }
    }
    return result;
}

void CPartsList::LoadStoneSettings()
{
    CRegistry registry;
    // The qualified name is needed because the method of the same name here hides the one in
    // CStoneSettings.
    CStoneSettings::LoadStoneSettings(registry, m_attrFormat.m_strPartUser1Caption,
                                      m_attrFormat.m_strPartUser2Caption);
}

void CPartsList::SaveStoneSettings() const
{
    CRegistry registry;
    CStoneSettings::SaveStoneSettings(registry);
}
