// CModelerDoc: parts put into the model at a point (dropped on a view): fixed parts read from their file,
// variable parts run by the kit's restricted part call in a model of their own; the models read or made for
// them are deleted on every path. While a part is dragged over a view its preview follows the cursor.
#include "shell/ModelerDoc.h"

#include "framework/BoxFeedback.h"
#include "shell/CQuietTextScope.h"
#include "CommandIds.h"
#include "framework/CommandManager.h"
#include "Lib/DisplayList.h"
#include "framework/ElementRef.h"
#include "shell/HistoryBranch.h"
#include "KitCore.h"
#include "framework/LiveBodies.h"
#include "shell/ModelerAppServices.h"
#include "FolderEntries.h"
#include "framework/ModelCommand.h"
#include "shell/ModelerView.h"
#include "Helper.h"
#include "KernelText.h"
#include "KitModel.h"
#include "shell/PartFiles.h"
#include "shell/PartPlacement.h"
#include "shell/PartTakers.h"
#include "Shelfbook.h"
#include "stone/StoneFrames.h"
#include "shell/SystemSettings.h"

#include <algorithm>
#include <optional>

namespace {

constexpr const char* kFixedPartLabel = "固定部品の配置";
constexpr const char* kVariablePartLabel = "部品配置";

// The placing text of a part read or run into a model of its own, at the position.
CString PlacementText(const ReadPartModel& part, const CString& path, const char* olderExtension,
                      const CCoord& position)
{
    double scale[3];
    PartScale(part, scale);
    const CString point = FormatString("#c{Coord[%f,%f,%f]}", position.x, position.y, position.z);
    CString text = PartImportText(part) + " #c{Coord[0,0,0]} " + point + " $cc2v $mvbd";
    if (IsScaledOlderPart(path, olderExtension)) text += FormatString(" %s #k{%f} $sclbd1 ", point.c_str(), kOlderPartScale);
    text += PartFrameText(FormatString("#h{Plane[[%f,%f,%f],[0,0,1],[1,0,0]]} $deffrm1", position.x, position.y,
                                       position.z),
                          scale);
    text += OuterFenceText(path);
    text += " $dup $dup $dup $B2A #m{0} $delax1 $B2G #m{0} $delax2 $B2P #m{0} $delax3 ";
    if (!g_cSystemSettings.m_bShellOrgGroup) text += " $dup $B2F { $delfrm } $map #v{Coord[0,0,0]} $cmbbd";
    return text;
}

}  // namespace

int CModelerDoc::PutParts(const CString& path, const CCoord* position)
{
    if (!g_pcShelfbook) return 0;
    g_pcShelfbook->AddRecentList(path);
    EndPartDrag();
    int kind = 0;
    if (!g_pcShelfbook->IsPartFile(path, kind)) return 0;
    if (!position) return kind == 0 ? StartPlaceFixedPart(path) : StartPlaceVariablePart(path);
    return kind == 0 ? PlaceFixedPart(path, *position) : PlaceVariablePart(path, *position);
}

CModelerView* CModelerDoc::ActiveOrFirstView()
{
    CModelerAppServices* app = GetModelerAppServices();
    CModelerView* view = app ? app->GetActiveModelerView() : nullptr;
    if (view && view->GetDocument() == this) return view;
    POSITION at = GetFirstViewPosition();
    return at ? dynamic_cast<CModelerView*>(GetNextView(at)) : nullptr;
}

namespace {

// The replacement command running and waiting for its part; null otherwise.
IPartReplacement* ReplacementAwaitingPart()
{
    const UINT current = CCommandManager::GetCurrentId();
    if (current != 32722 && current != 32911) return nullptr;
    auto* replace = dynamic_cast<IPartReplacement*>(CCommandManager::GetCommand(CCommandManager::GetCurrentMode()));
    return replace && replace->IsAwaitingPart() ? replace : nullptr;
}

}  // namespace

int CModelerDoc::StartPlacement(const CString& path)
{
    // The replacement waiting for its part takes it from the catalogue's selection instead.
    if (ReplacementAwaitingPart()) return 1;
    if (!CCommandManager::Execute(ID_PART_PLACE_ROTATE) || CCommandManager::GetCurrentId() != ID_PART_PLACE_ROTATE)
        return 0;
    auto* place = dynamic_cast<IPartPlacement*>(CCommandManager::GetCommand(CCommandManager::GetCurrentMode()));
    if (!place) return 0;
    place->SetPart(path);
    // The command loads the part as its list of one part is finished.
    CCommandManager::DispatchEvent(ActiveOrFirstView(), kEventFinishList, 0, 0, 0);
    return 1;
}

int CModelerDoc::DropPartOnCommand(const CString& path)
{
    IPartReplacement* replace = ReplacementAwaitingPart();
    if (!replace || !g_pcShelfbook) return 0;
    int kind = 0;
    if (!g_pcShelfbook->IsPartFile(path, kind) || !replace->TakePart(path, kind == 0 ? 1 : 0)) return 0;
    CCommandManager::DispatchEvent(ActiveOrFirstView(), kEventFinishList, 0, 0, 0);
    return 1;
}

int CModelerDoc::PlaceFixedPart(const CString& path, const CCoord& position)
{
    ReadPartModel part;
    if (!ReadFixedPart(path, part)) return 0;
    const int placed = ExecuteCommand(PlacementText(part, path, "q3f", position) + ";" + kFixedPartLabel, 1, 0);
    DeleteReadPart(part);
    return placed;
}

int CModelerDoc::PlaceVariablePart(const CString& path, const CCoord& position)
{
    const CString copy = MakeWorkingCopy(path);
    const std::optional<std::string> file = copy.IsEmpty() ? std::nullopt : KernelQuote(copy);
    if (!file) {
        if (!copy.IsEmpty()) RemovePath(copy.c_str());
        return 0;
    }
    const int model = rbMCurrent();
    ReadPartModel part;
    if (!ExecuteCommand("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $defrmdl $selrmdl $pop;", 0, 0)) {
        RemovePath(copy.c_str());
        return 0;
    }
    part.model = rbMCurrent();
    const auto giveUp = [&] {
        if (rbMCurrent() != model) ExecuteCommand(FormatString("#M{MID[%d]} $selrmdl $pop;", model), 0, 0);
        DeleteReadPart(part);
        RemovePath(copy.c_str());
        return 0;
    };
    if (part.model == model ||
        !ExecuteCommand("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;", 0, 0) ||
        !ExecuteCommand(FormatString("#F{FID[%d]} #f{%s} #m{0} $call1;", rbFCurrent(), file->c_str()), 0, 0))
        return giveUp();
    RemovePath(copy.c_str());
    int count = 0;
    rbBNumber(&count);
    for (int b = count; b >= 1 && !part.body; --b)
        if (rbBInStatus(b) == 1) part.body = b;
    if (!ExecuteCommand(FormatString("#M{MID[%d]} $selrmdl $pop;", model), 0, 0) || rbMCurrent() != model)
        return giveUp();
    int placed = 0;
    if (part.body)
        placed = ExecuteCommand(PlacementText(part, path, "q3p", position) + ";" + kVariablePartLabel, 1, 0);
    DeleteReadPart(part);
    return placed;
}

int CModelerDoc::BeginPartDrag(const CString& path)
{
    EndPartDrag();
    const int simulation = g_cSystemSettings.m_bSimulation;
    CDisplayList* list = GetDisplayList();
    if (!g_pcShelfbook || !list || simulation == 0 || GetKernelModel() != rbMCurrent()) return 0;
    int kind = 0;
    if (!g_pcShelfbook->IsPartFile(path, kind)) return 0;

    const CQuietTextScope quiet(this);
    const std::vector<int> was = LiveBodyNumbers();
    ExecuteCommand(FormatString("#F{FID[%d]} $selfrm $pop;", rbFCurrent()), 1, 0);
    void* before = trGetCurrentNode();
    // The part stays a body of its own, so that what the placement made can be told apart.
    const int keep = g_cSystemSettings.m_bShellOrgGroup;
    g_cSystemSettings.m_bShellOrgGroup = 1;
    const int placed = kind == 0 ? PlaceFixedPart(path, CCoord()) : PlaceVariablePart(path, CCoord());
    g_cSystemSettings.m_bShellOrgGroup = keep;

    int result = 0;
    if (placed) {
        CIdArray ids;
        for (int body : LiveBodyNumbers())
            if (std::find(was.begin(), was.end(), body) == was.end())
                ids.ElementAt(ids.GetSize()) = CId(kKindBody, rbMCurrent(), body, 0, 0);
        if (simulation == 2) {
            CModelerView* view = ActiveOrFirstView();
            result = view && ids.GetSize() > 0 ? list->BuildDragLists(ids, view->GetViewport(), 1) : 0;
            m_bPartDragImage = result;
            list->m_ptDragOffset = CCoord();
        } else if (simulation == 1) {
            std::array<CCoord, 8> corners{};
            if (ids.GetSize() > 0 && GetBodyStoneBoxCorners(*this, ids.GetAt(0).body, corners, 1))
                m_partDragOutline = corners;
            result = m_partDragOutline ? 1 : 0;
        } else {
            result = placed;
        }
    }
    // Only what the placement made is taken back: a refused text added no step of the user's to undo.
    RollBackAfter(this, before);
    return result;
}

int CModelerDoc::DragPart(CModelerView* /*view*/, const CCoord& point)
{
    const int simulation = g_cSystemSettings.m_bSimulation;
    CDisplayList* list = GetDisplayList();
    if (!list || simulation == 0 || m_bPartDragBusy || GetKernelModel() != rbMCurrent()) return 0;
    if (simulation == 2 ? !(m_bPartDragImage && list->m_nDragLists > 0) : !m_partDragOutline) return 0;
    m_bPartDragBusy = 1;
    if (simulation == 2) {
        // A drag that rests over the view keeps its picture.
        const CCoord shown = list->m_ptDragOffset;
        list->m_ptDragOffset = point;
        if (point.x != shown.x || point.y != shown.y || point.z != shown.z) RedrawViews();
    } else {
        RedrawViews();
        // The outline is drawn exclusive-or: drawn again where it was, it goes.
        if (m_partDragOutlineAt) DrawBoxFeedback(*list, *m_partDragOutline, *m_partDragOutlineAt);
        DrawBoxFeedback(*list, *m_partDragOutline, point);
        m_partDragOutlineAt = point;
    }
    m_bPartDragBusy = 0;
    return 1;
}

int CModelerDoc::EndPartDrag()
{
    CDisplayList* list = GetDisplayList();
    const bool shown = m_bPartDragImage || m_partDragOutline;
    if (list && m_bPartDragImage) list->DeleteDragLists();
    m_bPartDragImage = 0;
    if (list && m_partDragOutline && m_partDragOutlineAt) DrawBoxFeedback(*list, *m_partDragOutline, *m_partDragOutlineAt);
    m_partDragOutline.reset();
    m_partDragOutlineAt.reset();
    // Without a preview there is nothing to take off the views.
    if (shown && g_cSystemSettings.m_bSimulation != 0) RedrawViews();
    return 1;
}
