#include "framework/ElementRef.h"

#include "framework/CommandHost.h"
#include "KernelTolerance.h"
#include "KitGeometry.h"
#include "KitModel.h"

#include <cmath>

namespace {

// The kernel's curve type of a polyline-like curve whose first stored point is its centre.
constexpr int kCurveType32 = 32;

CString Coordinate(const CCoord& p)
{
    CString text;
    text.Format("#c{Coord[%f,%f,%f]}", p.x, p.y, p.z);
    return text;
}

unsigned Nibble(int snapFlags)
{
    return unsigned(snapFlags) & 0xF0000000u;
}

// The curve type of the element's curve record; 0 without a curve.
int CurveRecordType(const CId& id)
{
    dbCurve curve{};
    int found = 0;
    if (id.kind == kKindEdge) found = rbECurve(id.body, id.entity, &curve);
    else if (id.kind == kKindSeam) found = rbSCurve(id.body, id.entity, &curve);
    const int type = found && curve.data ? curve.kind : 0;
    cv_FreeCurve(&curve);
    if ((dbErrCode & 3) == 2) dbErrCode = 0;
    return type;
}

int EdgeType(const CId& id)
{
    const int type = rbEType(id.body, id.entity);
    if ((dbErrCode & 3) == 2) dbErrCode = 0;
    return type;
}

int SeamType(const CId& id)
{
    const int type = rbSType(id.body, id.entity);
    if ((dbErrCode & 3) == 2) dbErrCode = 0;
    return type;
}

}  // namespace

CElementRef::CElementRef(const CElementRef& other) : CObject()
{
    *this = other;
}

CElementRef& CElementRef::operator=(const CElementRef& other)
{
    if (this == &other) return *this;
    m_position = other.m_position;
    m_offset = other.m_offset;
    m_element = other.m_element;
    m_second = other.m_second;
    m_nPickType = other.m_nPickType;
    m_nSnapFlags = other.m_nSnapFlags;
    m_nFormOverride = other.m_nFormOverride;
    m_pDoc = other.m_pDoc;
    return *this;
}

bool CElementRef::operator==(const CElementRef& other) const
{
    return m_element.IsEqual(other.m_element) && m_second.IsEqual(other.m_second) &&
           m_nPickType == other.m_nPickType && m_nSnapFlags == other.m_nSnapFlags &&
           m_nFormOverride == other.m_nFormOverride && m_pDoc == other.m_pDoc;
}

bool CElementRef::HasOffset() const
{
    return std::fabs(m_offset.x) > dbEps || std::fabs(m_offset.y) > dbEps || std::fabs(m_offset.z) > dbEps;
}

CCoord CElementRef::GetValue() const
{
    return HasOffset() ? m_position.Plus(m_offset) : m_position;
}

void CElementRef::GetLiteral(CString& text) const
{
    const CId& e = m_element;
    int type = m_nPickType;
    if (type == 18) type = e.kind == kKindEdge ? 7 : e.kind == kKindSeam ? 15 : 0;
    switch (type) {
    case 2: text.Format("#M{MID[%d]}", e.model); break;
    case 3: text.Format("#F{FID[%d,%d]}", e.model, e.body); break;
    case 4: text.Format("#B{BID[%d,%d]}", e.model, e.body); break;
    case 5:
    case 6:
    case 13: text.Format("#L{LID[%d,%d,%d]}", e.model, e.body, e.entity); break;
    case 7: text.Format("#E{EID[%d,%d,%d]}", e.model, e.body, e.entity); break;
    case 8: text.Format("#V{VID[%d,%d,%d]}", e.model, e.body, e.entity); break;
    case 9: text.Format("#Q{QID[%d,%d,%d,%d]}", e.model, e.body, e.entity, e.sub); break;
    case 10:
    case 11: text.Format("#J{JID[%d,%d,%d,%d]}", e.model, e.body, e.entity, e.sub); break;
    case 12: text.Format("#D{DID[%d,%d,%d,%d]}", e.model, e.body, e.entity, e.sub); break;
    case 14: text.Format("#A{AID[%d,%d,%d]}", e.model, e.body, e.entity); break;
    case 15: text.Format("#G{SID[%d,%d,%d]}", e.model, e.body, e.entity); break;
    case 16: text.Format("#P{PID[%d,%d,%d]}", e.model, e.body, e.entity); break;
    case 17: text.Format("#R{RID[%d,%d,%d]}", e.model, e.body, e.entity); break;
    default: text.Empty(); break;
    }
}

void CElementRef::GetPointText(CString& text) const
{
    const CId& e = m_element;
    const unsigned nibble = Nibble(m_nSnapFlags);
    switch (e.kind) {
    case kKindFrame: text.Format("#F{FID[%d,%d]} $F2c", e.model, e.body); break;
    case kKindBody: text.Format("#B{BID[%d,%d]} $B2c", e.model, e.body); break;
    case kKindLoop:
        if (nibble == kTriedOnElement) text = Coordinate(m_position);
        else if (nibble == kTriedEndVertex) text.Format("#V{VID[%d,%d,%d]} $V2c", e.model, e.body, e.sub);
        else text.Format("#L{LID[%d,%d,%d]} $L2c", e.model, e.body, e.entity);
        break;
    case kKindEdge:
        if (nibble == kTriedOnElement || nibble == kTriedIntersection) text = Coordinate(m_position);
        else if (nibble == kTriedEndVertex) text.Format("#V{VID[%d,%d,%d]} $V2c", e.model, e.body, e.sub);
        else if (EdgeType(e) == kCurveType32) text.Format("#E{EID[%d,%d,%d]} $E2c2", e.model, e.body, e.entity);
        else text.Format("#E{EID[%d,%d,%d]} $E2c1", e.model, e.body, e.entity);
        break;
    case kKindVertex: text.Format("#V{VID[%d,%d,%d]} $V2c", e.model, e.body, e.entity); break;
    case kKindSeam:
        if (nibble != kTriedOnElement && nibble != kTriedIntersection && SeamType(e) == kCurveType32)
            text.Format("#G{SID[%d,%d,%d]} $G2c", e.model, e.body, e.entity);
        else text = Coordinate(m_position);
        break;
    case kKindGuidePoint: text.Format("#P{PID[%d,%d,%d]} $P2c", e.model, e.body, e.entity); break;
    case kKindShell: text.Format("#L{LID[%d,%d,%d]} $L2S1 $S2c", e.model, e.body, e.entity); break;
    default: text = Coordinate(m_position); break;
    }
    if (HasOffset()) {
        CString offset;
        offset.Format(" #v{Coord[%f,%f,%f]} $cv2c", m_offset.x, m_offset.y, m_offset.z);
        text += offset;
    }
}

void CElementRef::GetCurvePointText(CString& text)
{
    const CId& e = m_element;
    const double x = m_position.x;
    const double y = m_position.y;
    if (e.kind == 0) {
        text.Format("#t{XY[[%f,%f]]}", x, y);
        return;
    }
    if (m_nSnapFlags == kSnapVertex || m_nSnapFlags == kSnapCentre) {
        GetLiteral(text);
        return;
    }
    text.Format("#t{XY[[%f,%f]", x, y);
    const bool edge = e.kind == kKindEdge;
    const bool seam = e.kind == kKindSeam;
    if ((edge && rbEIs2D(e.body, e.entity) == 0) || (seam && rbSIs2D(e.body, e.entity) == 0)) m_nSnapFlags = 0;
    if ((dbErrCode & 3) == 2) dbErrCode = 0;
    const char* letter = nullptr;
    if (m_nSnapFlags == kSnapIntersection || m_nSnapFlags == kSnapLetterA) letter = ",A";
    else if (m_nSnapFlags == kSnapLetterT) letter = ",T";
    else if (m_nSnapFlags == kSnapLetterP) letter = ",P";
    if (!letter) {
        text += "]}";
    } else {
        text += letter;
        CString element;
        if (edge) element.Format(",EID[%d,%d,%d]]}", e.model, e.body, e.entity);
        else if (seam) element.Format(",SID[%d,%d,%d]]}", e.model, e.body, e.entity);
        text += element;
    }
    const CId& s = m_second;
    if (s.kind == kKindEdge || s.kind == kKindSeam) {
        CString second;
        second.Format(" #t{XY[[%f,%f],A,%s[%d,%d,%d]]}", x, y, s.kind == kKindEdge ? "EID" : "SID", s.model, s.body,
                      s.entity);
        text += second;
    }
}

void CElementRef::GetConversion(int form, const CString& literal, CString& text)
{
    const CId& e = m_element;
    switch (form) {
    case kFormPoint: GetPointText(text); return;
    case kFormCurvePoint:
        GetCurvePointText(text);
        if ((m_nSnapFlags == kSnapIntersection || m_nSnapFlags == kSnapLetterA) && e.entity != 0 &&
            m_second.entity != 0) {
            text += " #m{0} $tt2t";
        } else if (m_nSnapFlags == kSnapVertex) {
            text += e.kind == kKindVertex ? " $V2c $c2t" : " $P2c $c2t";
        } else if (m_nSnapFlags == kSnapCentre) {
            const int type = CurveRecordType(e);
            if (e.kind == kKindEdge && type) text += type == kCurveType32 ? " $E2c2 $c2t" : " $E2c1 $c2t";
            else if (e.kind == kKindSeam && type == kCurveType32) text += " $G2c $c2t";
        }
        return;
    case kFormShell: text = literal + " $L2S1"; return;
    case kFormDirection:
        switch (m_nSnapFlags) {
        case 1: text = literal + " #m{0} $F2d"; return;
        case 2: text = literal + " #m{1} $F2d"; return;
        case 3: text = literal + " #m{2} $F2d"; return;
        case 4: text = literal + " $Q2d1"; return;
        case 5: text = literal + " $J2d1"; return;
        case 6: text = literal + " $G2d"; return;
        default: text = "#d{" + literal + "}"; return;
        }
    case kFormPlane:
        switch (m_nSnapFlags & 0x0FFFFFFF) {
        case 1: text = literal + " #m{2} $F2h"; return;
        case 2: text = literal + " #m{0} $F2h"; return;
        case 3: text = literal + " #m{1} $F2h"; return;
        case 4:
            if (Nibble(m_nSnapFlags) == kTriedOnElement) text = literal + Coordinate(m_position) + "$Lc2uc $cu2h";
            else if (Nibble(m_nSnapFlags) == kTriedEndVertex)
                text.Format("#Q{QID[%d,%d,%d,%d]} $Q2h1", e.model, e.body, e.entity, e.sub);
            else text = literal + " $dup $L2c $Lc2uc $cu2h";
            return;
        case 5: text = literal + " $J2h1"; return;
        default: text = "#h{" + literal + "}"; return;
        }
    default: text = literal; return;
    }
}

CElementRefList& CElementRefList::operator=(const CElementRefList& other)
{
    if (this != &other) Copy(other);
    return *this;
}

bool CElementRefList::Clear()
{
    const bool had = !m_items.empty();
    m_items.clear();
    return had;
}

void CElementRefList::SetCount(int count)
{
    if (count < 0) count = 0;
    while (int(m_items.size()) > count) m_items.pop_back();
    while (int(m_items.size()) < count) m_items.push_back(std::make_unique<CElementRef>());
}

CElementRef& CElementRefList::ElementAt(int index)
{
    if (index >= int(m_items.size())) SetCount(index + 1);
    return *m_items[size_t(index)];
}

const CElementRef* CElementRefList::Find(int index) const
{
    return index >= 0 && index < int(m_items.size()) ? m_items[size_t(index)].get() : nullptr;
}

CElementRef* CElementRefList::Find(int index)
{
    return index >= 0 && index < int(m_items.size()) ? m_items[size_t(index)].get() : nullptr;
}

void CElementRefList::Append(const CElementRef& item)
{
    m_items.push_back(std::make_unique<CElementRef>(item));
}

void CElementRefList::RemoveAt(int index)
{
    if (index >= 0 && index < int(m_items.size())) m_items.erase(m_items.begin() + index);
}

void CElementRefList::Copy(const CElementRefList& other)
{
    m_items.clear();
    for (const auto& item : other.m_items) Append(*item);
}

bool CElementRefList::operator==(const CElementRefList& other) const
{
    if (m_items.size() != other.m_items.size()) return false;
    for (size_t i = 0; i < m_items.size(); ++i)
        if (*m_items[i] != *other.m_items[i]) return false;
    return true;
}

int CElementRefList::IndexOf(const CElementRef& item) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (*m_items[i] == item) return int(i);
    return -1;
}

bool CElementRefList::ReplaceEqual(const CElementRef& item)
{
    const int index = IndexOf(item);
    if (index < 0) return false;
    *m_items[size_t(index)] = item;
    return true;
}

namespace {

// The item's text as a list holds it: a chain member's literal alone, any other item's text and a
// blank; the item's model is current while its text is built.
CString ItemText(CElementRef& item, int form)
{
    ICommandDocument* document = DocumentFace(item.m_pDoc);
    if (document) document->PushOwnModel();
    CString literal;
    item.GetLiteral(literal);
    CString text;
    const int itemForm = item.FormFor(form);
    if (itemForm == kFormEdgeChain || itemForm == kFormFaceChain) {
        text = literal;
    } else {
        item.GetConversion(itemForm, literal, text);
        text += " ";
    }
    if (document) document->PopOwnModel();
    return text;
}

}  // namespace

void CElementRefList::GetText(int form, int multiple, CString& text)
{
    CString joined;
    bool chainBefore = false;
    for (const auto& item : m_items) {
        const int itemForm = item->FormFor(form);
        const bool chain = itemForm == kFormEdgeChain || itemForm == kFormFaceChain;
        if (chain && chainBefore) joined += " ";
        joined += ItemText(*item, form);
        chainBefore = chainBefore || chain;
    }
    if (form == kFormEdgeChain) text = "[ " + joined + " ] #m{2} $J2es";
    else if (form == kFormFaceChain) text = "[ " + joined + " ] $L2fs";
    else if (multiple) text = "[ " + joined + "]";
    else text = joined;
}

int CElementRefList::GetItemText(int index, int form, CString& text)
{
    CElementRef* item = Find(index);
    if (!item) return 0;
    text = ItemText(*item, form);
    return 1;
}
