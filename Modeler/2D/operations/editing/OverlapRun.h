// The overlap clean-up's run over the selected entities, in their selection order: each piece is compared with
// the pieces after it that its box meets, nearest first in that order, and a joined piece is compared again
// with what is left. Which pieces join, which one a join copies and the order of the undo step follow from that
// order alone.
#pragma once

#include <cstddef>
#include <vector>

class CDR2D_DisplayList;
class CDR2D_Entity;
class CDR2D_Group;
class CDr2dDoc;

class COverlapRun {
public:
    // nFlags: 1 joins only pieces of one layer, 2 only of one pen type, 4 only of one pen width.
    COverlapRun(CDr2dDoc& doc, CDR2D_DisplayList* pList, int nFlags) : m_doc(doc), m_pList(pList), m_nFlags(nFlags) {}

    void Run(std::vector<CDR2D_Entity*> work);
    // The pieces the run took up beside another one: the work that grows with the selection.
    std::size_t Examined() const { return m_examined; }

private:
    class Sweep;

    // Compares S with the pieces its box meets until S is erased or nothing meets it any more.
    void Compare(CDR2D_Entity* pS, Sweep& sweep);
    void Erase(CDR2D_Entity* pEntity);
    void Replace(CDR2D_Entity* pS, CDR2D_Entity* pO, CDR2D_Entity* pJoined);
    void EraseEmptied(CDR2D_Group* pGroup);

    CDr2dDoc& m_doc;
    CDR2D_DisplayList* m_pList;
    int m_nFlags;
    std::size_t m_examined = 0;
};
