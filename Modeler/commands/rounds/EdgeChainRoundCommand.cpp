/*
 * Rounds or bevels an edge chain with a size that varies along it. The law, m_law, holds rows with
 * the position in x and the size in y. EditLaw turns the picks into a curve sequence for the panel
 * and takes the edited rows back, and RoundText writes picks, mode and law as the command text
 * that Execute sends. The mode is kept in the registry between runs, while the law starts anew
 * with each OnCommand.
 */
#include "EdgeChainRoundCommand.h"

#include "framework/CommandHost.h"
#include "panels/DlgRoundLaw.h"
#include "KernelText.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "Registry.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kEdgeMode = 8;

// The tolerance holds for each axis on its own, not for the distance between the points.
bool Meet(const double a[3], const double b[3])
{
    for (int i = 0; i < 3; ++i)
        if (std::fabs(a[i] - b[i]) > dbEps) return false;
    return true;
}

}  // namespace

CEdgeChainRoundCommand::CEdgeChainRoundCommand(int id) : CChainRoundCommand(id)
{
    CEdgeChainRoundCommand::LoadSettings();
}

CEdgeChainRoundCommand::~CEdgeChainRoundCommand()
{
    // Qualified because a virtual call in a destructor would not reach a derived class anyway.
    CEdgeChainRoundCommand::SaveSettings();
}

int CEdgeChainRoundCommand::LoadSettings()
{
    CRegistry().ReadInt(m_strKey.c_str(), "Mode", &m_nMode);
    return 1;
}

int CEdgeChainRoundCommand::SaveSettings()
{
    CRegistry().WriteInt(m_strKey.c_str(), "Mode", m_nMode);
    return 1;
}

int CEdgeChainRoundCommand::GetContextMenuRow()
{
    return m_edges.GetKind() == kEdgeChainKind ? 6 : 4;
}

int CEdgeChainRoundCommand::OnCommand()
{
    if (CModelerAppServices* app = GetModelerAppServices()) app->SetPickMode(kEdgeMode, kEdgeMode);
    SetKindFromOption();
    SetArgumentCount(1);
    // Two rows, at positions 0 and 1 with size 0, are the starting law.
    m_law.RemoveAll();
    m_law.Add(CCoord(0, 0, 0));
    m_law.Add(CCoord(1, 0, 0));
    ResetArguments();
    return 1;
}

// Turns curves in place so that neighbours run end to start, and returns false at the first pair
// sharing no end. If one curve runs from (0,0,0) to (1,0,0) and the next from (2,0,0) to (1,0,0),
// their ends meet and the next is turned. The end points are read again in each round, so a curve
// just turned is seen in its new direction. A single curve passes unchanged.
bool CEdgeChainRoundCommand::JoinOrder(CurveSeq& chain)
{
    for (int i = 0; i + 1 < chain.count; ++i) {
        dbCurve& curve = chain.curves[i];
        dbCurve& next = chain.curves[i + 1];
        double start[3], end[3], nextStart[3], nextEnd[3];
        cvPosition(&curve, 0, start);
        cvPosition(&curve, 1, end);
        cvPosition(&next, 0, nextStart);
        cvPosition(&next, 1, nextEnd);
        if (Meet(end, nextStart)) continue;
        if (Meet(start, nextStart)) {
            cvChgOrder(&curve);
        } else if (Meet(end, nextEnd)) {
            cvChgOrder(&next);
        } else if (Meet(start, nextEnd)) {
            cvChgOrder(&curve);
            cvChgOrder(&next);
        } else {
            return false;
        }
    }
    return true;
}

int CEdgeChainRoundCommand::EditLaw()
{
    const int count = m_edges.GetPickCount();
    if (count == 0) return 0;
    std::vector<int> pairs;
    for (int i = 0; i < count; ++i) {
        const CId id = m_edges.GetPickedId(i);
        // A pick names the vertex where its edge meets the next one; the sequence, like the kernel's chain of the
        // picks, enters the edge at its other end.
        int v1 = 0, v2 = 0;
        rbEVertex(id.body, id.entity, &v1, &v2);
        pairs.push_back(id.entity);
        // With vertices 5 and 8, a pick naming 8 enters the edge at 5, and one naming 5 enters at
        // 8.
        pairs.push_back(id.sub == v1 ? v2 : v1);
    }
    // The sequence points into the vector, which must stay alive and unchanged while it is used.
    // The count is of pairs: 3 picks make 6 numbers.
    EdgeSeq edges{count, pairs.data()};
    CurveSeq chain{};
    raEsCvseq(m_edges.GetPickedId(0).body, &edges, &chain);
    if (dbErrCode & 2) {
        // The error is reported here, so the global code is cleared lest later kernel calls find
        // it still set.
        dbErrCode = 0;
        cv_FreeCvseq(&chain);
        AfxMessageBox("指定した稜線列から曲線列を得ることができませんでした。", MB_OK);
        return 0;
    }
    if (!JoinOrder(chain)) {
        cv_FreeCvseq(&chain);
        AfxMessageBox("指定した稜線列は曲線列として認識できません。", MB_OK);
        return 0;
    }
    CDlgRoundLaw panel;
    panel.m_nMode = m_nMode;
    // The panel edits a copy of the rows, so cancelling leaves the law and the mode as they were.
    panel.m_rows.SetSize(m_law.GetSize());
    for (int i = 0; i < m_law.GetSize(); ++i) panel.m_rows[i] = m_law[i];
    const INT_PTR result = panel.DoModalWith(m_nID, &chain);
    if (result == 1) {
        m_nMode = panel.m_nMode;
        m_law.RemoveAll();
        for (int i = 0; i < panel.m_rows.GetSize(); ++i) m_law.Add(panel.m_rows[i]);
    }
    // The panel was given the chain's address, so it is freed only after the dialog has closed.
    cv_FreeCvseq(&chain);
    return result == 1 ? 1 : 0;
}

CString CEdgeChainRoundCommand::RoundText()
{
    CString text = EdgeSequenceText() + FormatString("#m{%d} ", m_nMode);
    // The first pass lists the positions and the second the sizes: rows (0, 2) and (1, 5) give a
    // list of 0 and 1, then one of 2 and 5.
    for (const bool sizes : {false, true}) {
        text += "[ ";
        for (int i = 0; i < m_law.GetSize(); ++i) {
            const auto value = KernelReal(sizes ? m_law[i].y : m_law[i].x);
            // One value that cannot be written voids the whole text; Execute takes the empty
            // string as failure, beeps and sends nothing.
            if (!value) return CString();
            text += "#W{" + *value + "} ";
        }
        text += "] ";
    }
    return text + "$WW2g #m{1} " + (IsRound() ? "$lround3" : "$lbevel3");
}

int CEdgeChainRoundCommand::Execute()
{
    const CString text = RoundText();
    if (text.IsEmpty()) {
        MessageBeep(1);
        return 0;
    }
    if (m_pDoc) GetCommandDocument()->SetErrorEnable(1);
    return SendCommandText(text, 1);
}
