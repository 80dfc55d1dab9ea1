// CDR2D_DisplayList: the display list of one 2D view. It holds each primitive once and deletes the
// primitives it still holds when it is destroyed.
#pragma once

#include "Object.h"

#include <vector>

class CDR2D_DisplayPrim;
class CDR2D_Layer;

class CDR2D_DisplayList : public CObject {
    DECLARE_DYNAMIC(CDR2D_DisplayList)

public:
    CDR2D_DisplayList() = default;
    ~CDR2D_DisplayList() override;

    // Appends the primitive unless it is listed; nonzero when it is in the list afterwards.
    int AddPrim(CDR2D_DisplayPrim* pPrim);
    // Takes the primitive out; 0 when it was not listed.
    int RemovePrim(CDR2D_DisplayPrim* pPrim);
    int HasPrim(const CDR2D_DisplayPrim* pPrim) const;
    // Rebuilds every primitive whose entity lies on the layer, every primitive when the layer is null.
    void RebuildLayer(const CDR2D_Layer* pLayer);
    const std::vector<CDR2D_DisplayPrim*>& GetPrims() const { return m_prims; }

private:
    std::vector<CDR2D_DisplayPrim*> m_prims;
};
