#include "DlgFontSetup.h"

#include "FacadeRun.h"
#include "FontSetupDlg.h"

#include <cstring>

tagFontSetup FontDialogDefaults()
{
    tagFontSetup setup;
    std::memset(&setup, 0, sizeof setup);
    setup.lf.lfHeight = -48;
    setup.lf.lfWidth = -24;
    setup.lf.lfWeight = FW_NORMAL;
    setup.lf.lfCharSet = DEFAULT_CHARSET;
    std::strcpy(setup.lf.lfFaceName, "ＭＳ 明朝");
    setup.Color = RGB(0, 0, 0);
    setup.EdgeColor = RGB(255, 255, 255);
    setup.ShadowColor = RGB(32, 32, 32);
    setup.HorzWidth = -24;
    setup.HorzHeight = -48;
    return setup;
}

CDlgFontSetup::CDlgFontSetup() : m_setup(FontDialogDefaults()) {}

CDlgFontSetup::~CDlgFontSetup() = default;

void CDlgFontSetup::SetData(const tagFontSetup* setup)
{
    m_setup = *setup;
}

void CDlgFontSetup::GetData(tagFontSetup* setup) const
{
    *setup = m_setup;
}

int CDlgFontSetup::DoModal()
{
    CFontSetupDlg dialog;
    dialog.m_setup = m_setup;
    dialog.m_nUnit = m_nUnit;
    dialog.m_nQuality = m_nQuality;
    dialog.m_bVertical = m_bVertical;
    dialog.m_bPixelOnly = m_bPixelOnly;
    if (RunLetterpaneDialog(dialog) != IDOK) return IDCANCEL;
    m_setup = dialog.m_setup;
    m_nUnit = dialog.m_nUnit;
    return IDOK;
}
