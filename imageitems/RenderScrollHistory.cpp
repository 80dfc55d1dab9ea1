/*
 * Replays recorded show and hide actions over a list of steps, with m_current on the latest step
 * applied. An operation calls BeginStep, AddAction for each object, then EndStep, which appends
 * the step. The objects are only pointed to, so they must outlive the steps that name them.
 */
#include "RenderScrollHistory.h"

#include "SceneryBitmap.h"
#include "TextFrame.h"

namespace {

void Show(const tagRenderScrollAction& action)
{
    if (action.pFrame) action.pFrame->Validate();
    if (CSceneryBitmap* scenery = action.pScenery) {
        // Hide released the bitmaps, so both forms are read again from the picture's file.
        scenery->m_bValid = 1;
        scenery->Load(FALSE);
        scenery->LoadWithMask(nullptr);
    }
}

void Hide(const tagRenderScrollAction& action)
{
    if (action.pFrame) action.pFrame->Invalidate();
    if (CSceneryBitmap* scenery = action.pScenery) {
        scenery->m_bValid = 0;
        scenery->ReleaseBitmaps();
    }
}

}  // namespace

CRenderScrollHistory::CRenderScrollHistory()
{
    // An empty first step stands for the starting state; undo stops at it.
    m_steps.emplace_back();
    m_current = m_steps.end();
}

void CRenderScrollHistory::BeginStep()
{
    if (CanRedo()) {
        auto first = m_current == m_steps.end() ? m_steps.end() : std::next(m_current);
        for (auto step = first; step != m_steps.end(); ++step)
            for (const tagRenderScrollAction& action : *step) {
                // Only objects hidden now are marked. If an undone edit had replaced A by B, A is
                // visible again and stays, while B is marked.
                if (action.pFrame && !action.pFrame->IsValidate()) action.pFrame->SetErase();
                if (action.pScenery && !action.pScenery->m_bValid) action.pScenery->m_bErase = 1;
            }
        m_steps.erase(first, m_steps.end());
    }
    m_building.clear();
    m_bBuilding = TRUE;
    m_current = m_steps.end();
}

void CRenderScrollHistory::AddAction(CTextFrame* frame, CSceneryBitmap* scenery, int action)
{
    if (!m_bBuilding || (!frame && !scenery)) return;
    m_building.push_back({action, frame, scenery});
}

void CRenderScrollHistory::EndStep()
{
    if (!m_bBuilding) return;
    m_steps.push_back(std::move(m_building));
    m_building.clear();
    m_bBuilding = FALSE;
    m_current = std::prev(m_steps.end());
}

void CRenderScrollHistory::Undo()
{
    if (!CanUndo()) return;
    auto step = m_current == m_steps.end() ? std::prev(m_steps.end()) : m_current;
    for (const tagRenderScrollAction& action : *step)
        action.nAction == actionRemove ? Show(action) : Hide(action);
    // CanUndo has ruled out the first step, so a previous one exists.
    m_current = std::prev(step);
}

void CRenderScrollHistory::Redo()
{
    if (!CanRedo()) return;
    // Moves on first: the step to replay is the one after the current.
    m_current = std::next(m_current);
    for (const tagRenderScrollAction& action : *m_current)
        action.nAction == actionRemove ? Hide(action) : Show(action);
}

BOOL CRenderScrollHistory::CanUndo() const
{
    if (m_steps.size() <= 1) return FALSE;
    const auto step = m_current == m_steps.end() ? std::prev(m_steps.end()) : m_current;
    return step != m_steps.begin();
}

BOOL CRenderScrollHistory::CanRedo() const
{
    return m_steps.size() > 1 && m_current != m_steps.end() && std::next(m_current) != m_steps.end();
}
