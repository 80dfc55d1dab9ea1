#include "framework/PickArgument.h"

#include "framework/CommandHost.h"
#include "KernelTolerance.h"

#include <cmath>
#include <vector>

namespace {

int g_frameWordFlag = 1;

int ProgramWindowSelection()
{
    const ICommandSettings* settings = GetCommandSettings();
    return settings ? settings->GetWindowSelection() : 0;
}

}  // namespace

CPickArgument::CPickArgument()
{
    LoadProgramOptions();
    m_bWindowSelection = ProgramWindowSelection();
}

CPickArgument::CPickArgument(const CPickArgument& other) : CObject()
{
    *this = other;
    m_bAuxiliary = 1;
    m_nSavedForm = m_nForm;
    m_bSavedMultiple = m_bMultiple;
}

CPickArgument& CPickArgument::operator=(const CPickArgument& other)
{
    if (this == &other) return *this;
    m_pDoc = other.m_pDoc;
    m_pView = other.m_pView;
    m_nKind = other.m_nKind;
    m_nSubKind = other.m_nSubKind;
    m_nMinimum = other.m_nMinimum;
    m_nMaximum = other.m_nMaximum;
    m_nInputState = other.m_nInputState;
    m_picks = other.m_picks;
    m_nForm = other.m_nForm;
    m_bMultiple = other.m_bMultiple;
    m_candidates = other.m_candidates;
    m_cursorPoint = other.m_cursorPoint;
    m_nCandidate = other.m_nCandidate;
    m_bChoosing = other.m_bChoosing;
    m_bPreview = other.m_bPreview;
    m_preview = other.m_preview;
    m_nFilter = other.m_nFilter;
    m_nMask = other.m_nMask;
    m_bWindowSelection = other.m_bWindowSelection;
    m_nRemovalMode = other.m_nRemovalMode;
    m_bNavigator = other.m_bNavigator;
    m_bLoopAuto = other.m_bLoopAuto;
    m_bEdgeAuto = other.m_bEdgeAuto;
    m_nElementFilter = other.m_nElementFilter;
    m_nShapeClassMask = other.m_nShapeClassMask;
    m_nCurveTypeMask = other.m_nCurveTypeMask;
    m_nAutoContinuity = other.m_nAutoContinuity;
    m_nManualContinuity = other.m_nManualContinuity;
    m_nPickMethod = other.m_nPickMethod;
    return *this;
}

void CPickArgument::LoadProgramOptions()
{
    const CCommandHost* host = GetCommandHost();
    int options[5] = {};
    if (host) host->GetPickOptions(options);
    m_nFilter = (host ? host->GetPickFilter(0) : 0) & ~m_nMask;
    m_bLoopAuto = options[2];
    m_bEdgeAuto = options[3];
    m_bNavigator = options[4];
}

void CPickArgument::Reset()
{
    m_picks.Clear();
    m_nInputState = 0;
    if (m_bPreview) HidePreview(m_preview);
    m_preview.Clear();
    m_bPreview = 0;
    LoadProgramOptions();
    m_nRemovalMode = 0;
}

void CPickArgument::SetView(CModelerView* view)
{
    m_pView = view;
    ICommandView* face = ViewFace(view);
    m_pDoc = face ? face->GetDocument() : nullptr;
}

void CPickArgument::SetKind(int kind, int subKind, int multiple)
{
    m_nKind = kind;
    if (subKind & int(0x80000000u)) m_nPickMethod = 0;
    m_nSubKind = subKind & 0x7FFFFFFF;
    m_nForm = m_nSavedForm = PickFormOf(m_nKind, m_nSubKind);
    m_bMultiple = m_bSavedMultiple = multiple;
    m_bWindowSelection = multiple ? ProgramWindowSelection() : 0;
    m_nShapeClassMask = 0;
    m_nCurveTypeMask = 0;
    if (kind == kFaceChainKind) m_nManualContinuity = 1;
}

namespace {

// The count SetSubKind gives the kinds that fix one; 0 keeps the count.
int CountOf(int kind, int subKind)
{
    switch (kind) {
    case 1: return subKind >= 1 && subKind <= 6 ? 1 : subKind == 7 ? 2 : 0;
    case 2: return subKind >= 1 && subKind <= 5 ? 1 : subKind == 6 ? 3 : 0;
    case 4: return subKind == 1 ? 2 : 1;
    case 5: return subKind == 4 ? 2 : 1;
    case 7: return subKind == 2 ? 3 : 1;
    case 10: return subKind == 2 || subKind == 4 ? 2 : 1;
    default: return 0;
    }
}

}  // namespace

void CPickArgument::SetSubKind(int subKind)
{
    m_nSubKind = subKind & 0x7FFFFFFF;
    m_nForm = m_nSavedForm = PickFormOf(m_nKind, m_nSubKind);
    if (const int count = CountOf(m_nKind, m_nSubKind)) SetCountRange(count, 0);
}

void CPickArgument::SetCountRange(int count, int minimum)
{
    if (count > 0) m_nMaximum = count;
    m_nMinimum = minimum > 0 ? minimum : count;
}

int CPickArgument::PickTypeOf(int kind, int subKind)
{
    switch (kind) {
    case 1:
        switch (subKind) {
        case 1: case 2: case 3: return 3;
        case 4: return 6;
        case 5: return 7;
        case 6: return 15;
        case 7: return 1;
        default: return 0;
        }
    case 2:
        switch (subKind) {
        case 1: case 2: case 3: return 3;
        case 4: return 6;
        case 5: return 10;
        case 6: return 1;
        default: return 0;
        }
    case 3:
        switch (subKind) {
        case 1: case 2: case 3: return 3;
        case 4: return 6;
        case 5: return 7;
        case 6: return 1;
        default: return 0;
        }
    case 4: return subKind == 1 ? 1 : 0;
    case 5:
    case 6: return subKind == 2 ? 7 : subKind == 3 ? 17 : subKind == 4 ? 1 : 0;
    case 7: return subKind == 2 ? 1 : 0;
    case 9: return 18;
    case 10: return 1;
    case 0x10000001: return 2;
    case 0x10000002: return 3;
    case 0x10000003: return 4;
    case 0x10000004: return 5;
    case 0x10000005: return 6;
    case 0x10000006: return 7;
    case 0x10000007: return 8;
    case 0x10000008: return 12;
    case 0x10000009: return 10;
    case 0x1000000a: return 9;
    case kFaceChainKind: return 13;
    case kEdgeChainKind: return 11;
    case 0x1000000e: return 15;
    case 0x1000000f: return 16;
    case 0x10000010: return 17;
    case 0x10000012: return 19;
    case 0x10000013: return 20;
    default: return 0;
    }
}

int CPickArgument::PickFormOf(int kind, int subKind)
{
    switch (kind) {
    case 1: return subKind == 7 ? kFormPoint : kFormDirection;
    case 2: return subKind == 6 ? kFormPoint : kFormPlane;
    case 3: return subKind == 6 ? kFormPoint : 33025;
    case 4: return subKind == 1 ? kFormPoint : 33026;
    case 5: return subKind == 4 ? kFormPoint : 33157;
    case 6: return 33161;
    case 7: return subKind == 2 ? kFormPoint : 33153;
    case 8: return 33092;
    case 9: return kFormCurvePoint;
    case 10: return kFormPoint;
    case 0x10000001: return 32833;
    case 0x10000002: return 32898;
    case 0x10000003: return 32897;
    case 0x10000004: return kFormShell;
    case 0x10000005: return 32963;
    case 0x10000006: return 32962;
    case 0x10000007: return 32961;
    case 0x10000008: return 32966;
    case 0x10000009: return 32964;
    case 0x1000000a: return 32965;
    case kFaceChainKind: return kFormFaceChain;
    case kEdgeChainKind: return kFormEdgeChain;
    case 0x1000000e: return 32972;
    case 0x1000000f: return 32971;
    case 0x10000010: return 32967;
    default: return 65536;
    }
}

int CPickArgument::GetPickType() const
{
    return PickTypeOf(m_nKind, m_nSubKind);
}

int CPickArgument::GetPickForm() const
{
    return m_nForm;
}

void CPickArgument::SetMask(int bits)
{
    m_nMask = bits;
    m_nFilter &= ~bits;
}

void CPickArgument::SetOptions(int loopAuto, int edgeAuto, int navigator)
{
    m_bLoopAuto = loopAuto;
    m_bEdgeAuto = edgeAuto;
    m_bNavigator = navigator;
}

void CPickArgument::GetOptions(int& loopAuto, int& edgeAuto, int& navigator) const
{
    loopAuto = m_bLoopAuto;
    edgeAuto = m_bEdgeAuto;
    navigator = m_bNavigator;
}

int CPickArgument::GetPickCount(int preview) const
{
    return preview ? m_preview.GetCount() : m_picks.GetCount();
}

CId CPickArgument::GetPickedId(int index, int preview) const
{
    const CElementRef* item = (preview ? m_preview : m_picks).Find(index);
    return item ? item->m_element : CId();
}

int CPickArgument::GetIdAt(int index, CId& id) const
{
    const CElementRef* item = m_picks.Find(index);
    if (!item) return 0;
    id = item->m_element;
    return 1;
}

int CPickArgument::GetIdCountAt(int index) const
{
    const CElementRef* item = m_picks.Find(index);
    if (!item || item->m_element.kind == 0) return 0;
    return item->m_second.kind != 0 ? 2 : 1;
}

CCoord CPickArgument::GetValue(int index, int preview) const
{
    const CElementRefList& list = preview ? m_preview : m_picks;
    const CElementRef* item = list.Find(index == -1 ? list.GetCount() - 1 : index);
    return item ? item->GetValue() : CCoord();
}

PickInfo CPickArgument::GetPickInfo(int index, int preview) const
{
    PickInfo info{};
    const CElementRef* item = (preview ? m_preview : m_picks).Find(index);
    if (!item) return info;
    info.snapFlags = item->m_nSnapFlags;
    info.position[0] = item->m_position.x;
    info.position[1] = item->m_position.y;
    info.position[2] = item->m_position.z;
    info.model = item->m_element.model;
    info.body = item->m_element.body;
    info.edge = item->m_element.kind == 4 ? item->m_element.entity : 0;
    info.seam = item->m_element.kind == 7 ? item->m_element.entity : 0;
    return info;
}

CElementRef CPickArgument::GetPick(int index, int preview) const
{
    const CElementRef* item = (preview ? m_preview : m_picks).Find(index);
    return item ? *item : CElementRef();
}

int CPickArgument::SetPick(int index, const CElementRef& item, int preview)
{
    CElementRef* target = (preview ? m_preview : m_picks).Find(index);
    if (!target) return 0;
    *target = item;
    return 1;
}

void CPickArgument::AddPoint(const CCoord& point)
{
    CElementRef item(point, m_pDoc);
    item.m_nPickType = m_nForm == kFormCurvePoint ? 18 : 1;
    m_picks.Append(item);
}

void CPickArgument::SetPointAt(int index, const CCoord& point)
{
    if (index < 0) return;
    CElementRef item(point, m_pDoc);
    item.m_nPickType = m_nForm == kFormCurvePoint ? 18 : 1;
    m_picks.ElementAt(index) = item;
}

void CPickArgument::SetPositionAt(int index, const CCoord& point)
{
    if (CElementRef* item = m_picks.Find(index)) item->m_position = point;
}

void CPickArgument::SetOffsetAt(int index, const CCoord& vector)
{
    CElementRef* item = m_picks.Find(index);
    if (!item) return;
    if (item->m_element.kind == 1) item->m_offset.Add(vector);
    else item->m_offset = vector;
}

void CPickArgument::RemoveLast()
{
    m_picks.RemoveAt(m_picks.GetCount() - 1);
    m_nInputState = 0;
}

void CPickArgument::ShowPicks()
{
    ICommandDocument* document = DocumentFace(m_pDoc);
    if (!document) return;
    CIdArray ids;
    std::vector<CCoord> points;
    for (int i = 0; i < m_picks.GetCount(); ++i) {
        const CElementRef* item = m_picks.Find(i);
        if (item->m_element.kind) ids.ElementAt(ids.GetSize()) = item->m_element;
        if (item->m_second.kind) ids.ElementAt(ids.GetSize()) = item->m_second;
        if (m_nForm == kFormPoint || m_nForm == kFormCurvePoint) points.push_back(item->GetValue());
    }
    if (ids.GetSize()) document->HighlightElements(ids);
    if (!points.empty()) document->AddTempPoints(int(points.size()), points.data());
}

void CPickArgument::UnmarkAll()
{
    if (ICommandDocument* document = DocumentFace(m_pDoc)) document->UnhighlightElements();
}

void CPickArgument::ClearTempDisplay()
{
    if (ICommandDocument* document = DocumentFace(m_pDoc)) document->ClearTempPoints();
}

void CPickArgument::GetCommandText(CString& text)
{
    m_picks.GetText(m_nForm, m_bMultiple, text);
    if (m_nKind == 1 && m_nSubKind == 7) text += " $cc2d";
    else if (m_nKind == 2 && m_nSubKind == 6) text += " $ccc2h";
    else if (m_nKind == 10 && m_nSubKind == 4) text = "[ " + text + "] $cxn2c";
}

void CPickArgument::SetFrameWordFlag(int flag)
{
    g_frameWordFlag = flag;
}

CString CPickArgument::GetFrameText(int frameIndex, int usePicks, int addConversion)
{
    CString text;
    const bool frameKind = m_nKind == 1 || m_nKind == 2;
    if (frameKind && !usePicks && frameIndex >= 0 && frameIndex <= 2) {
        // The axis word of each frame index: a direction along X, Y, Z; a plane normal to Z, X, Y.
        static const int kDirectionAxis[] = {0, 1, 2};
        static const int kPlaneAxis[] = {2, 0, 1};
        const int axis = m_nKind == 1 ? kDirectionAxis[frameIndex] : kPlaneAxis[frameIndex];
        const char* word = m_nKind == 1 ? "$F2d" : "$F2h";
        if (g_frameWordFlag) text.Format(" $getfrm2 #m{%d} %s ", axis, word);
        else text.Format(" #{FID[1]} #m{%d} %s ", axis, word);
    } else {
        GetCommandText(text);
    }
    if (addConversion && m_nKind == 1) text += "$d2d ";
    else if (addConversion && m_nKind == 2) text += "#m{1} #m{0} $h2h ";
    return text;
}

int CPickArgument::GetItemText(int index, CString& text)
{
    return m_picks.GetItemText(index, m_nForm, text);
}
