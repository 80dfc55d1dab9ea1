// The overlap clean-up's run over the selected entities, in their selection order: each piece is compared with
// the pieces after it that its box meets, nearest first in that order, and a joined piece is compared again
// with what is left. Which pieces join, which one a join copies and the order of the undo step follow from that
// order alone. The run first decides every erasure and join outside the drawing, then makes them in that order,
// so that a piece joined again before the run ends never enters the drawing.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

class CDR2D_DisplayList;
class CDR2D_Entity;
class CDR2D_Group;
class CDr2dDoc;

class COverlapRun {
public:
    // nFlags: 1 joins only pieces of one layer, 2 only of one pen type, 4 only of one pen width.
    COverlapRun(CDr2dDoc& doc, CDR2D_DisplayList* pList, int nFlags);
    ~COverlapRun();

    void Run(std::vector<CDR2D_Entity*> work);
    // The pieces the run took up beside another one: the work that grows with the selection.
    std::size_t Examined() const { return m_examined; }

private:
    class Sweep;

    // One change to the drawing, S erased or S and O joined, with the groups they were in when it was decided.
    struct Change {
        CDR2D_Entity* pS;                       // null when S is a joined piece of the run
        CDR2D_Entity* pO;                       // null for an erasure
        CDR2D_Group* pSGroup;
        CDR2D_Group* pOGroup = nullptr;
        CDR2D_Group* pTarget = nullptr;         // the group of the joined piece
        std::unique_ptr<CDR2D_Entity> pKept {}; // the joined piece when it is joined no further
    };

    // Compares S with the pieces its box meets until S is erased or nothing meets it any more.
    void Compare(CDR2D_Entity* pFirst, Sweep& sweep);
    void Apply();
    void EraseEmptied(CDR2D_Group* pGroup);

    CDr2dDoc& m_doc;
    CDR2D_DisplayList* m_pList;
    int m_nFlags;
    std::size_t m_examined = 0;
    std::vector<Change> m_changes;
    // Joined pieces of the run that a group holds while they are outside the drawing.
    std::unordered_map<const CDR2D_Group*, int> m_held;
};
