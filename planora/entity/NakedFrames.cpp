// Outline elements turned into the line and arc entities they draw.
#include "ArcData.h"
#include "DRegion.h"
#include "LineData.h"
#include "ListData.h"

CPrimitive* CDRgnElement::GetNakedFrame(CDRgnElement* previous)
{
    return nullptr;
}

CPrimitive* CDRgnElementLine::GetNakedFrame(CDRgnElement* previous)
{
    return previous ? new CLineData(previous->EndPoint(), EndPoint()) : nullptr;
}

CPrimitive* CDRgnElementCW::GetNakedFrame(CDRgnElement* previous)
{
    // The ends go in the opposite order to the counterclockwise element's, so a clockwise run from
    // A to B is held as the arc from B to A.
    return previous ? new CArcData(m_center, m_radius, EndPoint(), previous->EndPoint()) : nullptr;
}

CPrimitive* CDRgnElementCCW::GetNakedFrame(CDRgnElement* previous)
{
    return previous ? new CArcData(m_center, m_radius, previous->EndPoint(), EndPoint()) : nullptr;
}

int CDRegion::GetNakedFrame(CListData& list)
{
    int appended = 0;
    // The first element has no predecessor and gives no frame; it only supplies the start of the
    // second. An element that gives no frame still becomes the predecessor.
    CDRgnElement* previous = nullptr;
    for (POSITION position = GetHeadPosition(); position;) {
        CDRgnElement* element = GetNext(position);
        if (CPrimitive* frame = element->GetNakedFrame(previous)) {
            list.AddTail(frame);
            appended = 1;
        }
        previous = element;
    }
    return appended;
}
