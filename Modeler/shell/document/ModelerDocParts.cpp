// CModelerDoc: parts put into the model at a point (dropped on a view): fixed parts read from their file,
// variable parts run by the kit's restricted part call in a model of their own; the models read or made for
// them are deleted on every path.
#include "ModelerDoc.h"

#include "CommandManager.h"
#include "FolderEntries.h"
#include "ModelCommand.h"
#include "ModelerView.h"
#include "Helper.h"
#include "KernelText.h"
#include "KitModel.h"
#include "PartFiles.h"
#include "PartPlacement.h"
#include "PartReplaceCommand.h"
#include "Shelfbook.h"
#include "SystemSettings.h"

#include <optional>

namespace {

constexpr const char* kFixedPartLabel = "固定部品の配置";
constexpr const char* kVariablePartLabel = "部品配置";
constexpr UINT kPartPlacement = 32721;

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

int CModelerDoc::PutParts(const CString& path, const CCoord& position)
{
    if (!g_pcShelfbook) return 0;
    g_pcShelfbook->AddRecentList(path);
    CString extension;
    SplitPath(path.c_str(), nullptr, nullptr, nullptr, &extension);
    int kind = 0;
    if (!g_pcShelfbook->IsSupportedExtension(extension, kind)) return 0;
    return kind == 0 ? PlaceFixedPart(path, position) : PlaceVariablePart(path, position);
}

int CModelerDoc::StartPlacePart()
{
    if (!g_pcShelfbook) return 0;
    // The replacement waiting for its part takes it from the catalogue's selection instead.
    if (CCommandManager::GetCurrentId() == 32722 || CCommandManager::GetCurrentId() == 32911)
        if (auto* replace = dynamic_cast<CPartReplaceCommand*>(CCommandManager::GetCommand(CCommandManager::GetCurrentMode())))
            if (replace->IsAwaitingPart()) return 1;
    const CString path = g_pcShelfbook->GetPutPartsPath();
    g_pcShelfbook->AddRecentList(path);
    CString extension;
    SplitPath(path.c_str(), nullptr, nullptr, nullptr, &extension);
    int kind = 0;
    if (!g_pcShelfbook->IsSupportedExtension(extension, kind)) return 0;
    if (!CCommandManager::Execute(kPartPlacement) || CCommandManager::GetCurrentId() != kPartPlacement) return 0;
    POSITION at = GetFirstViewPosition();
    auto* view = at ? dynamic_cast<CModelerView*>(GetNextView(at)) : nullptr;
    // The command reads the path from the catalogue as its list of one part is finished.
    CCommandManager::DispatchEvent(view, kEventFinishList, 0, 0, 0);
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
