#include "DlgFontSetup.h"

#include <cstring>

CDlgFontSetup::CDlgFontSetup()
{
    std::memset(&m_setup, 0, sizeof m_setup);
    m_setup.lf.lfHeight = -48;
    m_setup.lf.lfWidth = -24;
    m_setup.lf.lfWeight = 400;
    m_setup.lf.lfCharSet = 1;
    std::strcpy(m_setup.lf.lfFaceName, "ＭＳ 明朝");
    m_setup.Color = RGB(0, 0, 0);
    m_setup.EdgeColor = RGB(255, 255, 255);
    m_setup.ShadowColor = RGB(32, 32, 32);
    m_setup.HorzWidth = -24;
    m_setup.HorzHeight = -48;
}

CDlgFontSetup::~CDlgFontSetup() = default;

void CDlgFontSetup::SetData(const tagFontSetup* setup)
{
    m_setup = *setup;
}

void CDlgFontSetup::GetData(tagFontSetup* setup) const
{
    *setup = m_setup;
}
