// CRenderScrollHistory: the undo history of a picture's text frames and scenery items. Objects are
// never changed in place: an edit hides the old object and shows a changed copy, a deletion hides, an
// addition shows. A step records these show and hide actions for one user operation; undo and redo
// flip them back and forth. Steps discarded by a new operation after undoing mark the objects only
// they could show again for deletion (the owner's purge deletes them).
#pragma once

#include "AfxTypes.h"

#include <list>
#include <vector>

class CTextFrame;
class CSceneryBitmap;

struct tagRenderScrollAction {
    int nAction;                  // 1 added, 2 added as the changed copy of another, 3 removed (hidden)
    CTextFrame* pFrame;
    CSceneryBitmap* pScenery;
};

class CRenderScrollHistory {
public:
    enum { actionAdd = 1, actionCopy = 2, actionRemove = 3 };

    CRenderScrollHistory();

    // Discards the steps after the current one (marking their hidden objects for deletion) and starts
    // a new step.
    void BeginStep();
    // Nothing without a step being built or without an object.
    void AddAction(CTextFrame* frame, CSceneryBitmap* scenery, int action);
    void EndStep();
    BOOL IsBuilding() const { return m_bBuilding; }

    void Undo();
    void Redo();
    BOOL CanUndo() const;
    BOOL CanRedo() const;

private:
    using Step = std::vector<tagRenderScrollAction>;

    std::list<Step> m_steps;
    std::list<Step>::iterator m_current;   // the latest step applied; end() right after construction
    Step m_building;
    BOOL m_bBuilding = FALSE;
};
