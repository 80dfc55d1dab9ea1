#include "CADOption.h"

#include "PlanoraStrings.h"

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
    for (int i = 0; i < 7; ++i) m_strFontName[i] = LoadPlanoraString(kFontNameIds[i]);
}

int CCADOption::SetDivnumSpline1(int value)
{
    return std::exchange(m_iDivnumSpline1, value);
}

int CCADOption::SetDivnumSpline2(int value)
{
    return std::exchange(m_iDivnumSpline2, value);
}
