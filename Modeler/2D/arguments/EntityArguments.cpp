/*
 * Turns clicks, window corners and menu choices into the list of display primitives that a 2D
 * command works on. A click either picks the nearest entity or sets a window corner; what passes
 * the duplicate, group and type tests is appended to the command's list and shown selected. Single
 * picks end the argument at once, while the collecting arguments go on until they are finished.
 * They share m_nCorners, which is 1 while a window waits for its second corner, and
 * m_bRubberShown, which tells whether the XOR band is on the screen. The band has to be erased at
 * its old coordinates before those change.
 */
#include "EntityArguments.h"

#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDr2dObj.h"
#include "Collections.h"
#include "DisplaySelection.h"
#include "Menu.h"
#include "MessageService.h"
#include "View.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr UINT kFinishEntry = 50002;
constexpr UINT kStepBackEntry = 50003;
constexpr UINT kPickEntry = 50014;
constexpr UINT kWindowEntry = 50015;
constexpr UINT kArgumentMenu = 150;
constexpr const char* kGroupRefused = "ｸﾞﾙｰﾌﾟ図形は選択できません！";
constexpr const char* kRegionNotFound = "領域が認識できませんでした！";

bool IsAnnotation(int type)
{
    return type == DR2D_TYPE_DIMENSION || type == DR2D_TYPE_LEADER || type == DR2D_TYPE_BALLOON;
}

// Looks at the direct owner only. A part of a dimension gives false, but the dimension itself
// gives true when it lies in a group, so PickEntity's climb to the annotation has to come before
// this test.
bool InPlainGroup(const CDR2D_DisplayPrim& prim)
{
    const CDR2D_Entity* pEntity = prim.GetEntity();
    const CDR2D_Group* pOwner = pEntity ? pEntity->GetOwnerGroup() : nullptr;
    return pOwner && pOwner->GetType() == DR2D_TYPE_GROUP;
}

// An entity without an owner is returned as it is; null is not accepted.
CDR2D_Entity* Outermost(CDR2D_Entity* pEntity)
{
    while (pEntity->GetOwnerGroup()) pEntity = pEntity->GetOwnerGroup();
    return pEntity;
}

// Both inserts go to position 0, so the text ends up above its separator and a later entry stands
// above the earlier ones.
void InsertEntry(CMenu& menu, UINT nId, const char* text)
{
    menu.InsertMenu(0, MF_BYPOSITION | MF_SEPARATOR);
    menu.InsertMenu(0, MF_BYPOSITION | MF_STRING, nId, text);
}

}  // namespace

// ---- shared

CEntityArgument::CEntityArgument(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, int nOption,
                                 CObList* pList)
    : CComArgment(pObj, pOwner, nCommandId, nPromptId, nOption), m_pList(pList)
{
    if (pObj) m_pView = pObj->m_pActiveView;
}

CEntityArgument::~CEntityArgument()
{
    // An XOR band left on the screen would stay there after the argument is gone. Erasing it still
    // goes through m_pObj and its active list.
    EraseWindow();
}

CDR2D_DisplayList* CEntityArgument::List() const
{
    return m_pObj ? m_pObj->m_pActiveList : nullptr;
}

// The click position is stored even when nothing is hit, whereas m_ptPicked changes only on a hit.
CDR2D_DisplayPrim* CEntityArgument::PickEntity(int x, int y, int nClimb, int nLayerKind)
{
    m_nClickX = x;
    m_nClickY = y;
    CDR2D_DisplayList* pList = List();
    if (!pList) return nullptr;
    CDR2D_DisplayPoint near;
    CDR2D_Entity* pEntity = pList->PickNearestEntity(x, y, &near, nLayerKind);
    if (!pEntity) return nullptr;
    m_ptPicked = near;
    if (nClimb) {
        // Up to the outermost annotation the part belongs to; plain groups are not climbed.
        for (CDR2D_Entity* pUp = pEntity->GetOwnerGroup(); pUp; pUp = pUp->GetOwnerGroup())
            if (IsAnnotation(pUp->GetType())) pEntity = pUp;
            else break;
    }
    return pEntity->GetDisplayPrim();
}

std::vector<CDR2D_DisplayPrim*> CEntityArgument::SelectInRectangle(int nGroupFlags, int nContainment,
                                                                   int nLayerKind) const
{
    std::vector<CDR2D_DisplayPrim*> prims;
    const CDR2D_DisplayList* pList = List();
    if (!pList) return prims;
    // The corners may be clicked in any order: (8, 2) and (3, 5) give low (3, 2) and high (8, 5).
    const CDR2D_DisplayPoint low(std::min(m_ptCorner1.GetX(), m_ptCorner2.GetX()),
                                 std::min(m_ptCorner1.GetY(), m_ptCorner2.GetY()));
    const CDR2D_DisplayPoint high(std::max(m_ptCorner1.GetX(), m_ptCorner2.GetX()),
                                  std::max(m_ptCorner1.GetY(), m_ptCorner2.GetY()));
    std::vector<CDR2D_Entity*> found;
    if (!pList->CollectInRectangle(low, high, nGroupFlags, nContainment, found, nLayerKind)) return prims;
    for (CDR2D_Entity* pEntity : found)
        if (CDR2D_DisplayPrim* pPrim = pEntity->GetDisplayPrim()) prims.push_back(pPrim);
    return prims;
}

// Compares pointers from head to tail and needs a list. CArg_Group passes none and does not call
// it.
BOOL CEntityArgument::Holds(const CDR2D_DisplayPrim* pPrim) const
{
    for (POSITION pos = m_pList->GetHeadPosition(); pos;)
        if (m_pList->GetNext(pos) == pPrim) return TRUE;
    return FALSE;
}

void CEntityArgument::Append(CDR2D_DisplayPrim* pPrim)
{
    m_pList->AddTail(pPrim);
}

// Null is ignored. Without an active list the state is still set, only the repaint is left out.
void CEntityArgument::Highlight(CDR2D_DisplayPrim* pPrim, int nState) const
{
    if (!pPrim) return;
    pPrim->SetState(nState);
    if (const CDR2D_DisplayList* pList = List()) const_cast<CDR2D_DisplayList*>(pList)->GetFeedback().RequestRepaint();
}

// Sets the states first and asks for a single repaint at the end. The list must not be null.
void CEntityArgument::HighlightList(int nState) const
{
    for (POSITION pos = m_pList->GetHeadPosition(); pos;)
        static_cast<CDR2D_DisplayPrim*>(m_pList->GetNext(pos))->SetState(nState);
    if (CDR2D_DisplayList* pList = List()) pList->GetFeedback().RequestRepaint();
}

// Drawing the same rectangle twice restores the screen, so each call flips the flag. From (10, 10)
// to (40, 30) the line runs through (40, 10), (40, 30) and (10, 30) back to its start. Without a
// list nothing is drawn and the flag stays.
void CEntityArgument::DrawWindow()
{
    CDR2D_DisplayList* pList = List();
    if (!pList) return;
    const POINT a = m_ptScrFrom, b = m_ptScrTo;
    pList->GetFeedback().Xor({a, {b.x, a.y}, b, {a.x, b.y}, a}, g_cDr2dObj.m_display.rubber2);
    m_bRubberShown = !m_bRubberShown;
}

void CEntityArgument::EraseWindow()
{
    if (m_bRubberShown) DrawWindow();
}

// The corner is kept in world coordinates for the selection and in screen coordinates for the
// band, so it can be found again after the view has changed.
void CEntityArgument::BeginWindow(int x, int y)
{
    if (CDR2D_DisplayList* pList = List()) pList->ScreenToWorld(x, y, &m_ptCorner1);
    m_ptScrFrom = m_ptScrTo = POINT{x, y};
    m_nCorners = 1;
    DrawWindow();   // no size yet
}

void CEntityArgument::MoveWindow(int x, int y)
{
    if (!m_nCorners) return;
    // The old rectangle has to go before m_ptScrTo changes; drawn with the new corner it would not
    // cancel the old lines.
    EraseWindow();
    m_ptScrTo = POINT{x, y};
    DrawWindow();
}

// Works out the screen position again from the world corner. Both ends fall on it, so the band has
// no size until the mouse moves.
void CEntityArgument::PlaceWindowAtCorner()
{
    if (CDR2D_DisplayList* pList = List()) m_ptScrFrom = m_ptScrTo = pList->WorldToScreen(m_ptCorner1);
}

void CEntityArgument::OnRButtonUp(UINT, int x, int y)
{
    CMenu menu;
    if (!menu.LoadMenu(kArgumentMenu)) return;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (!pPopup) return;
    // Position 0 is removed twice because the second entry moves up once the first has gone.
    if (RemovesMenuHead())
        for (int i = 0; i < 2 && pPopup->GetMenuItemCount() > 0; ++i) pPopup->RemoveMenu(0, MF_BYPOSITION);
    AddMenuEntries(*pPopup);
    POINT at{x, y};
    CWnd* pOwner = m_pObj ? m_pObj->m_pActiveView : nullptr;
    // TrackPopupMenu takes screen coordinates, while the click came in those of the view.
    if (pOwner) pOwner->ClientToScreen(&at);
    pPopup->TrackPopupMenu(TPM_RIGHTBUTTON, at.x, at.y, pOwner);
    menu.DestroyMenu();
}

// ---- collecting arguments

void CCollectingArgument::EndCommand()
{
    // The selected state is held by the primitives, not by the argument, so it has to be taken
    // back here.
    HighlightList(0);
    EraseWindow();
    CComArgment::EndCommand();
}

void CCollectingArgument::OnMouseMove(UINT, int x, int y)
{
    MoveWindow(x, y);
}

void CCollectingArgument::OnSuspend()
{
    HighlightList(0);
    EraseWindow();
}

// The band is handled before the keyboard test, so it goes and comes back with the view even while
// the input box has the focus; only the base class call is left out then.
void CCollectingArgument::OnActivateView(BOOL bActivate)
{
    if (m_nSelectMethod != 0 && m_nCorners) {
        if (bActivate) {
            PlaceWindowAtCorner();
            if (!m_bRubberShown) DrawWindow();
        } else {
            EraseWindow();
        }
    }
    if (m_bKeyboardEntry) return;
    CComArgment::OnActivateView(bActivate);
}

// Draws the band again at its old screen coordinates, and only when it is not shown, since a
// second XOR would wipe it out.
void CCollectingArgument::RestoreRubberBand()
{
    if (m_nSelectMethod != 0 && m_nCorners && !m_bRubberShown) DrawWindow();
}

// Unlike RestoreRubberBand this finds the corner's screen position anew, so the old band is erased
// first with the old coordinates.
void CCollectingArgument::ShowRubberBand()
{
    if (m_nSelectMethod == 0 || !m_nCorners) return;
    EraseWindow();
    PlaceWindowAtCorner();
    DrawWindow();
}

// ---- one entity

CArg_Entity::CArg_Entity(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, CObList* pList,
                         int nGroupPolicy, int nTypeMask, int nOption)
    : CArg_Entity(pObj, pOwner, nCommandId, nPromptId, pList, nGroupPolicy, nTypeMask, 0, nOption)
{
}

// The shorter constructor comes here with the finish entry off. Mind the eighth argument: it is
// the option there but bFinishOffered here.
CArg_Entity::CArg_Entity(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, CObList* pList,
                         int nGroupPolicy, int nTypeMask, int bFinishOffered, int nOption)
    : CEntityArgument(pObj, pOwner, nCommandId, nPromptId, nOption, pList), m_nGroupPolicy(nGroupPolicy),
      m_nTypeMask(nTypeMask), m_bFinishOffered(bFinishOffered)
{
}

// Finishing this way adds nothing to the list, and m_pPickedPrim stays null if nothing was picked.
void CArg_Entity::InputId(UINT nId)
{
    if (nId == kFinishEntry && m_bFinishOffered) FinishArgument();
}

// Each refusal just returns, so the argument goes on waiting for another click. The types are
// bits, so a mask may name several of them. The primitive is appended and highlighted before
// FinishArgument, so the list is complete when the argument ends.
void CArg_Entity::OnLButtonDown(UINT, int x, int y)
{
    CDR2D_DisplayPrim* pPrim = PickEntity(x, y, m_nClimb, m_nPickKind);
    if (!pPrim) return;
    if (m_nTypeMask && !(pPrim->GetEntity()->GetType() & m_nTypeMask)) return;
    if (m_nGroupPolicy == -1 && InPlainGroup(*pPrim)) {
        AfxMessageBox(kGroupRefused, MB_OK);
        return;
    }
    if (Holds(pPrim)) return;
    Append(pPrim);
    m_pPickedPrim = pPrim;
    Highlight(pPrim, 1);
    FinishArgument();
}

void CArg_Entity::OnActivateView(BOOL bActivate)
{
    if (m_bKeyboardEntry) return;
    CComArgment::OnActivateView(bActivate);
}

void CArg_Entity::AddMenuEntries(CMenu& menu) const
{
    if (m_nOption) InsertEntry(menu, kStepBackEntry, "ｵﾍﾟﾚｰｼｮﾝﾊﾞｯｸ");
    if (m_bFinishOffered) InsertEntry(menu, kFinishEntry, "指定終了");
}

// ---- entities

CArg_Entityes::CArg_Entityes(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, CObList* pList,
                             int nGroupPolicy, int nOption)
    : CArg_Entityes(pObj, pOwner, nCommandId, nPromptId, pList, nGroupPolicy, 0, nOption, 1)
{
}

// Without an object the argument starts with the crossing window, method 2, and with groups on.
// Both prompts start out equal, so the text changes between the corners only if m_nPromptSecond is
// given another value.
CArg_Entityes::CArg_Entityes(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, CObList* pList,
                             int nGroupPolicy, int nTypeMask, int nOption, int bAcceptClosed)
    : CCollectingArgument(pObj, pOwner, nCommandId, nPromptId, nOption, pList, pObj ? pObj->m_nSelectionMethod : 2),
      m_nGroupPolicy(nGroupPolicy), m_bGroupOption(pObj ? pObj->m_bSelectionGroups : 1), m_nTypeMask(nTypeMask), m_bAcceptClosed(bAcceptClosed), m_nPromptFirst(nPromptId), m_nPromptSecond(nPromptId)
{
}

// Mask 0 passes everything before the closed test is reached, so bAcceptClosed counts only
// together with a mask. An arc from (5, 0) back to (5, 0) is closed and refused; one from (5, 0)
// to (0, 5) passes.
BOOL CArg_Entityes::PassesTypeFilter(const CDR2D_Entity& entity) const
{
    if (!m_nTypeMask) return TRUE;
    if (!(entity.GetType() & m_nTypeMask)) return FALSE;
    if (!m_bAcceptClosed && (entity.GetType() == DR2D_TYPE_ARC || entity.GetType() == DR2D_TYPE_ELLIPSE)) {
        Geo2dPoint start{}, end{};
        entity.GetStartPoint(&start);
        entity.GetEndPoint(&end);
        if (std::fabs(start.x - end.x) <= 1e-6 && std::fabs(start.y - end.y) <= 1e-6) return FALSE;   // closed
    }
    return TRUE;
}

void CArg_Entityes::AppendShown(CDR2D_DisplayPrim* pPrim)
{
    Append(pPrim);
    const CDR2D_Entity* pEntity = pPrim->GetEntity();
    // The list gets the group itself, but the matching members are what is shown.
    // ExpandDisplaySelection works on a list, hence the list of one. m_pPickedPrim ends as the
    // last member that matched.
    if (pEntity->GetType() == DR2D_TYPE_GROUP && (m_nTypeMask & DR2D_TYPE_GROUP) && m_nTypeMask != DR2D_TYPE_GROUP) {
        CObList one;
        one.AddTail(pPrim);
        CDR2D_EntityList members;
        ExpandDisplaySelection(one, members, 1);
        for (CDR2D_Entity* pMember : members)
            if ((pMember->GetType() & m_nTypeMask) && pMember->GetDisplayPrim()) {
                m_pPickedPrim = pMember->GetDisplayPrim();
                Highlight(m_pPickedPrim, 1);
            }
        return;
    }
    m_pPickedPrim = pPrim;
    Highlight(pPrim, 1);
}

// Follows the same rule as AppendShown, for the whole list at once.
void CArg_Entityes::ShowListSelected()
{
    if ((m_nTypeMask & DR2D_TYPE_GROUP) && m_nTypeMask != DR2D_TYPE_GROUP) {
        CDR2D_EntityList members;
        ExpandDisplaySelection(*m_pList, members, 1);
        for (CDR2D_Entity* pMember : members)
            if ((pMember->GetType() & m_nTypeMask) && pMember->GetDisplayPrim()) Highlight(pMember->GetDisplayPrim(), 1);
        return;
    }
    HighlightList(1);
}

void CArg_Entityes::InputId(UINT nId)
{
    if (nId == kFinishEntry) FinishArgument();
}

// Undoes one thing per call. With A and B in the list and a window open, the first call drops the
// window, the second takes out B, the third A, and the fourth goes to the base class.
void CArg_Entityes::StepBack()
{
    EraseWindow();
    if (m_nSelectMethod != 0 && m_nCorners) {
        m_nCorners = 0;
        m_nPromptId = m_nPromptFirst;
        CDr2dObj::ShowPrompt(m_nPromptId);
        return;
    }
    if (m_pList->IsEmpty()) {
        CComArgment::StepBack();
        return;
    }
    Highlight(static_cast<CDR2D_DisplayPrim*>(m_pList->RemoveTail()), 0);
    ShowListSelected();
}

void CArg_Entityes::OnLButtonDown(UINT nFlags, int x, int y)
{
    if (m_nSelectMethod == kClosedRegion) {
        SelectRegion(x, y);
        return;
    }
    if (m_nSelectMethod == 1 || m_nSelectMethod == 2) {
        if (!m_nCorners) {
            m_nClickX = x;
            m_nClickY = y;
            BeginWindow(x, y);
            m_nPromptId = m_nPromptSecond;
            CDr2dObj::ShowPrompt(m_nPromptId);
            return;
        }
        if (CDR2D_DisplayList* pList = List()) pList->ScreenToWorld(x, y, &m_ptCorner2);
        // The window is closed before the search, so a search that finds nothing leaves the
        // argument ready for a new first corner.
        m_nCorners = 0;
        m_nPromptId = m_nPromptFirst;
        CDr2dObj::ShowPrompt(m_nPromptId);
        EraseWindow();
        // Policy -1 gives 1, policy 1 with the group option on gives 2, and anything else gives 0.
        const int groupFlags = (m_nGroupPolicy == -1 ? 1 : 0) + (m_nGroupPolicy == 1 && m_bGroupOption ? 2 : 0);
        const std::vector<CDR2D_DisplayPrim*> found = SelectInRectangle(groupFlags, m_nSelectMethod == 2 ? -1 : 1, 1);
        if (found.empty()) return;
        for (CDR2D_DisplayPrim* pPrim : found)
            if (!Holds(pPrim) && PassesTypeFilter(*pPrim->GetEntity())) AppendShown(pPrim);
        // The owner is told once per window, not once per entity, and also when the filters
        // refused all that was found.
        if (m_pOwner) m_pOwner->OnLButtonDown(nFlags, x, y);
        return;
    }
    CDR2D_DisplayPrim* pPrim = PickEntity(x, y, 1, 1);
    if (!pPrim) return;
    // PickEntity stops at plain groups, so the way up to the outermost group is made here.
    if (m_nGroupPolicy == 1 && m_bGroupOption) {
        pPrim = Outermost(pPrim->GetEntity())->GetDisplayPrim();
        if (!pPrim) return;
    }
    if (m_nGroupPolicy == -1 && InPlainGroup(*pPrim)) {
        AfxMessageBox(kGroupRefused, MB_OK);
        return;
    }
    if (Holds(pPrim) || !PassesTypeFilter(*pPrim->GetEntity())) return;
    AppendShown(pPrim);
    if (m_pOwner) m_pOwner->OnLButtonDown(nFlags, x, y);
}

// The pieces are copies in no list: the owner gets them and deletes them with their entities.
void CArg_Entityes::SelectRegion(int x, int y)
{
    std::vector<CDR2D_DisplayPrim*> pieces;
    if (CDR2D_DisplayList* pList = List()) pList->FindRegion(x, y, pieces);
    for (CDR2D_DisplayPrim* pPiece : pieces) Append(pPiece);
    // The whole list is tested, not just the new pieces, so entries already in it also end the
    // argument. The pieces are not highlighted here; OnArgumentDone does that.
    if (m_pList && !m_pList->IsEmpty()) {
        FinishArgument();
        return;
    }
    AfxMessageBox(kRegionNotFound, MB_OK);
}

void CArg_Entityes::OnArgumentDone()
{
    CComArgment::OnArgumentDone();
    HighlightList(1);
}

void CArg_Entityes::AddMenuEntries(CMenu& menu) const
{
    if (m_nOption || !m_pList->IsEmpty()) InsertEntry(menu, kStepBackEntry, "ｵﾍﾟﾚｰｼｮﾝﾊﾞｯｸ");
    if (!m_pList->IsEmpty()) InsertEntry(menu, kFinishEntry, "指定終了");
}

// ---- guide lines

CArg_GuideEntityes::CArg_GuideEntityes(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId,
                                       CObList* pList, int nOption)
    : CCollectingArgument(pObj, pOwner, nCommandId, nPromptId, nOption, pList,
                          pObj ? pObj->m_nGuideSelectionMethod : 2)
{
}

// Only a change of method reaches the last line, where it is stored for the constructor of the
// next guide argument.
void CArg_GuideEntityes::InputId(UINT nId)
{
    switch (nId) {
    case kPickEntry: m_nSelectMethod = 0; break;
    case kWindowEntry: m_nSelectMethod = 2; break;
    case kFinishEntry: FinishArgument(); return;
    default: return;
    }
    if (m_pObj) m_pObj->m_nGuideSelectionMethod = m_nSelectMethod;
}

// Takes the same steps as in CArg_Entityes, but no prompt has to be put back because the guide
// window does not change it.
void CArg_GuideEntityes::StepBack()
{
    EraseWindow();
    if (m_nCorners) {
        m_nCorners = 0;
        return;
    }
    if (m_pList->IsEmpty()) {
        CComArgment::StepBack();
        return;
    }
    Highlight(static_cast<CDR2D_DisplayPrim*>(m_pList->RemoveTail()), 0);
    HighlightList(1);
}

// A pick does not end the argument, and the owner is not told of it. Layer kind 2 limits both the
// pick and the window to guides.
void CArg_GuideEntityes::OnLButtonDown(UINT, int x, int y)
{
    if (m_nSelectMethod == 0) {
        CDR2D_DisplayPrim* pPrim = PickEntity(x, y, 1, 2);
        if (!pPrim || Holds(pPrim)) return;
        Append(pPrim);
        Highlight(pPrim, 1);
        return;
    }
    m_nClickX = x;
    m_nClickY = y;
    if (!m_nCorners) {
        BeginWindow(x, y);
        return;
    }
    if (CDR2D_DisplayList* pList = List()) pList->ScreenToWorld(x, y, &m_ptCorner2);
    m_nCorners = 0;
    EraseWindow();
    for (CDR2D_DisplayPrim* pPrim : SelectInRectangle(0, -1, 2))
        if (!Holds(pPrim)) {
            Append(pPrim);
            Highlight(pPrim, 1);
        }
}

void CArg_GuideEntityes::OnArgumentDone()
{
    CComArgment::OnArgumentDone();
    for (POSITION pos = m_pList->GetHeadPosition(); pos;) {
        // GetNext moves pos on before the test, so removing the node at the saved position leaves
        // the walk intact. The primitive is still read here, so it must outlive its erased entity.
        // Dead entries go before the list is highlighted.
        const POSITION at = pos;
        const auto* pPrim = static_cast<CDR2D_DisplayPrim*>(m_pList->GetNext(pos));
        if (!pPrim->GetEntity() || !pPrim->GetEntity()->IsLive()) m_pList->RemoveAt(at);
    }
    HighlightList(1);
}

// Position 1 lies between the pick entry and its separator, so the two methods stand together as
// one block. From the top the full menu reads finish, pick, window, step back, with separators
// between the blocks. The check mark goes by id, so it does not depend on these positions.
void CArg_GuideEntityes::AddMenuEntries(CMenu& menu) const
{
    if (m_nOption || !m_pList->IsEmpty()) InsertEntry(menu, kStepBackEntry, "ｵﾍﾟﾚｰｼｮﾝﾊﾞｯｸ");
    InsertEntry(menu, kPickEntry, "図形選択");
    menu.InsertMenu(1, MF_BYPOSITION | MF_STRING, kWindowEntry, "範囲選択");
    menu.CheckMenuItem(m_nSelectMethod == 0 ? kPickEntry : kWindowEntry, MF_CHECKED);
    if (!m_pList->IsEmpty()) InsertEntry(menu, kFinishEntry, "指定終了");
}

// ---- group

CArg_Group::CArg_Group(CDr2dObj* pObj, CComKernel* pOwner, int nCommandId, int nPromptId, int nOption)
    : CEntityArgument(pObj, pOwner, nCommandId, nPromptId, nOption, nullptr)
{
}

// Picks without an owner are ignored, such as a dimension that lies in no group. A click is also
// ignored when the outermost owner is not a plain group, and the argument goes on waiting.
void CArg_Group::OnLButtonDown(UINT, int x, int y)
{
    CDR2D_DisplayPrim* pPrim = PickEntity(x, y, 1, 1);
    if (!pPrim || !pPrim->GetEntity()->GetOwnerGroup()) return;
    CDR2D_Entity* pGroup = Outermost(pPrim->GetEntity());
    if (pGroup->GetType() != DR2D_TYPE_GROUP || !pGroup->GetDisplayPrim()) return;
    m_pPickedPrim = m_pGroupPrim = pGroup->GetDisplayPrim();
    FinishArgument();
}

// When the argument is finished without a pick the group is still null, which Highlight accepts.
void CArg_Group::FinishArgument()
{
    Highlight(m_pGroupPrim, 2);
    CComArgment::FinishArgument();
}
