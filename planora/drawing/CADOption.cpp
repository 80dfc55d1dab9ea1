/*
 * Sets up the drawing options and keeps entities visible against the background. Font names come
 * from the library's strings, while the spline division numbers are static and so outlive any one
 * options object. ChangeElmPenColor walks groups recursively and may change the entity, its layer
 * in the options' own table, or the entity's layer number.
 */
#include "CADOption.h"

#include "GroupData.h"
#include "PlanoraStrings.h"
#include "Primitive.h"

#include <utility>

int CCADOption::m_iDivnumSpline1 = 10;
int CCADOption::m_iDivnumSpline2 = 19;

namespace {

// The library's strings in the order of the options' font names.
constexpr UINT kFontNameIds[7] = {1, 2, 3, 4, 7, 5, 6};

}  // namespace

CCADOption::CCADOption()
    : m_dPenWidth{0.13, 0.18, 0.25, 0.35, 0.5}, m_crKept{0x808000, 0x0000FF, 0x808080, 0xFF0000}, m_crRaster(0xFFFFFF),
      m_crBackground(0xFFFFFF), m_nPenMode(kDevicePens), m_nColorSource(0), m_nWidthSource(1), m_pSegmentBatch(nullptr)
{
    SetDefaultStringFont();
}

void CCADOption::SetDefaultStringFont()
{
    // The table reorders the strings: name 4 comes from string 7, and names 5 and 6 from strings 5
    // and 6.
    for (int i = 0; i < 7; ++i) m_strFontName[i] = LoadPlanoraString(kFontNameIds[i]);
}

int CCADOption::SetDivnumSpline1(int value)
{
    // Returning the old value lets a caller put it back after a temporary change.
    return std::exchange(m_iDivnumSpline1, value);
}

int CCADOption::SetDivnumSpline2(int value)
{
    return std::exchange(m_iDivnumSpline2, value);
}

void CCADOption::ChangeElmPenColor(CPrimitive* entity)
{
    constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);
    if (!entity || (m_crBackground != kBlack && m_crBackground != kWhite)) return;
    if (entity->GetClassDataType() == entity_type::kGroup) {
        auto* group = static_cast<CGroupData*>(entity);
        for (POSITION position = group->GetHeadPosition(); position;) ChangeElmPenColor(group->GetNext(position));
        return;
    }
    const COLORREF other = m_crBackground == kBlack ? kWhite : kBlack;
    if (entity->GetPenColor() == m_crBackground) entity->SetPenColor(other);
    if (CLayerData* layer = m_LayerDataBase.GetAt2(LONG(entity->GetLayer()))) {
        // This recolours the layer itself, so other entities drawn in the layer's colour change
        // with it.
        if (layer->m_crColor == m_crBackground) layer->m_crColor = other;
        return;
    }
    CLayerData* layer = m_LayerDataBase.GetHeadSameScaleLayer(DWORD(m_DrawInfo.m_nScaleNumerator),
                                                              DWORD(m_DrawInfo.m_nScaleDenominator), 0);
    // If there is no such layer either, the entity keeps its layer number.
    if (!layer) layer = m_LayerDataBase.GetHeadLayer(0);
    if (layer) entity->SetLayer(layer->m_nLayerNo);
}
