/*
 * Sends one kernel command text that copies the body of a separately read part model to a picked
 * point. Taking a part replaces the model read before it, and the text names that model and body
 * by number, so the read model has to live until the command is cancelled or destroyed.
 */
#include "PartPlaceFileCommand.h"

#include "Helper.h"

namespace {

constexpr int kFixedPartKind = 9;
constexpr int kFixedPartsFilter = 6;

}  // namespace

CString FixedPartPlacementText(const ReadPartModel& part, const CString& path, const CString& point, int keepBody)
{
    double scale[3];
    PartScale(part, scale);
    CString text = PartImportText(part) + " #c{Coord[0,0,0]} " + point + " $cc2v $mvbd";
    // The scale is centred on the placement point, so it follows the move; the part then grows
    // about that point.
    if (IsScaledOlderPart(path, "q3f")) text += FormatString(" %s #k{%f} $sclbd1 ", point.c_str(), kOlderPartScale);
    text += PartFrameText("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 " + point + " $mvfrm3", scale);
    text += OuterFenceText(path);
    if (!keepBody) text += " $dup $B2S { #v{Coord[0,0,0]} $cmbshl $pop } $map #m{0} $delbd";
    return text;
}

CPartPlaceFileCommand::CPartPlaceFileCommand(int id) : CPartInsertBase(id, kFixedPartKind, kFixedPartsFilter) {}

CPartPlaceFileCommand::~CPartPlaceFileCommand()
{
    DeleteReadPart(m_part);
}

bool CPartPlaceFileCommand::TakePart(const CString& path)
{
    DeleteReadPart(m_part);
    if (!ReadFixedPart(path, m_part)) return false;
    return CPartInsertBase::TakePart(path);
}

int CPartPlaceFileCommand::Execute()
{
    if (!m_part.body) return 0;
    CString point;
    m_point.GetCommandText(point);
    return SendCommandText(FixedPartPlacementText(m_part, m_strPath, point, m_bKeepBody), 1);
}

void CPartPlaceFileCommand::OnCancel()
{
    DeleteReadPart(m_part);
    CModelCommand::OnCancel();
}
