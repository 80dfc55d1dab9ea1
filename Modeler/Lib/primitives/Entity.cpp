/*
 * Copies an entity with its own matrix, and stores only the kind and number, not the matrix.
 */
#include "Lib/Entity.h"

#include "Archive.h"

IMPLEMENT_SERIAL(CEntity, CObject, 0)

void CEntity::CopyFrom(const CEntity& other)
{
    kind = other.kind;
    number = other.number;
    // A new matrix is made, so two entities never share one; a source without a matrix clears this
    // one's.
    matrix = other.matrix ? std::make_unique<CMatrix>(*other.matrix) : nullptr;
}

void CEntity::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << kind << number;
    else
        ar >> kind >> number;
}
