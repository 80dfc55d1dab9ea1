/*
 * Runs a modeless dialog that hosts the seal pages, gives them the owner they edit for and deletes
 * itself once its window is gone.
 */
#include "LwRender/settings/SealHolder.h"

#include "Helper.h"
#include "LwRender/settings/RenderSettingsTarget.h"

namespace {

constexpr UINT kTemplate = 1403;
constexpr int kLowerLeftOfWorkArea = 12;

}  // namespace

BEGIN_MESSAGE_MAP(CRenderSealHolder, CRenderTwinHolder)
END_MESSAGE_MAP()

CRenderSealHolder::CRenderSealHolder() : CRenderTwinHolder(kTemplate) {}

// Set the owner before a page is created, because CreatePage hands m_pSealOwner on to it.
void CRenderSealHolder::SetOwner(IRenderMaterialTarget* owner)
{
    m_pSealOwner = owner;
    m_pOwner = owner;
}

BOOL CRenderSealHolder::Create(CWnd* pParent)
{
    return CDialog::Create(kTemplate, pParent);
}

BOOL CRenderSealHolder::OnInitDialog()
{
    CRenderTwinHolder::OnInitDialog();
    // The placement mode outlasts this call, so the earlier one is put back once the window is
    // placed.
    const int previous = SetPlacementMode(kLowerLeftOfWorkArea);
    PlaceWindowNearCursor(this, -1);
    SetPlacementMode(previous);
    return TRUE;
}

void CRenderSealHolder::CreatePage(CPropertyPage& page, CWnd* place)
{
    auto& seal = static_cast<CRenderSealPage&>(page);
    seal.SetProperty(m_pSealOwner);
    seal.Create(place);
}

void CRenderSealHolder::ExchangePage(CPropertyPage& page, BOOL save)
{
    static_cast<CRenderSealPage&>(page).Exchange(save);
}

void CRenderSealHolder::RepaintSheetPreview()
{
    if (m_nMode == 0) m_big.RepaintPreview(TRUE);
    else if (m_nMode == 1) m_small.RepaintPreview(TRUE);
}

void CRenderSealHolder::TakeGuidesOff(IRenderSettingsTarget& owner)
{
    owner.BeginGuideEdit(0);
}

// The holder must be allocated with new, and no pointer to it may be used after its window is
// destroyed.
void CRenderSealHolder::PostNcDestroy()
{
    CRenderSettingsHolder::PostNcDestroy();
    delete this;
}
