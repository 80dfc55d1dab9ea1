/*
 * Collects the attributes and the placement of a body on a two-page property sheet. DoModalWith
 * copies the caller's values into the members of both pages, runs the sheet, and on OK copies them
 * back and hands the four texts to PromoteRecentBody. The first page moves its texts through the
 * data exchange and the layer through its button; the second stores clicks directly in its
 * members. A page that is not shown has no controls yet, so its members keep the values passed in.
 */
#include "panels/SheetBodyCreate2.h"

#include "DataExchange.h"
#include "Lib/DisplayList.h"
#include "panels/DlgStoneAttributeEdit.h"
#include "shell/PanelSupport.h"
#include "Resources.h"
#include "ResourceIds.h"
#include "stone/PartsList.h"

namespace {

constexpr UINT kOkCaption = 20203;
constexpr UINT kCancelCaption = 20204;
constexpr int kFirstPosition = 5207;
constexpr int kPickedPosition = 3;

}  // namespace

IMPLEMENT_DYNCREATE(CPageBodyCreate1, CPropertyPage)
IMPLEMENT_DYNCREATE(CPageBodyCreate2, CPropertyPage)
IMPLEMENT_DYNAMIC(CSheetBodyCreate2, CPropertySheet)

BEGIN_MESSAGE_MAP(CPageBodyCreate1, CPropertyPage)
    ON_BN_CLICKED(4201, OnLayer)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CPageBodyCreate2, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, 5207, 5210, OnPosition)
    ON_BN_CLICKED(5219, OnReverse)
    ON_BN_CLICKED(5220, OnOrigin)
END_MESSAGE_MAP()

CPageBodyCreate1::CPageBodyCreate1() : CPropertyPage(IDD_BODY_CREATE1) {}

void CPageBodyCreate1::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, 4501, m_comboName);
    DDX_Control(pDX, 4502, m_comboMaterial);
    DDX_Control(pDX, 4503, m_comboUser1);
    DDX_Control(pDX, 4504, m_comboUser2);
    DDX_Control(pDX, 4001, m_staticUser1);
    DDX_Control(pDX, 4002, m_staticUser2);
    DDX_Control(pDX, 4201, m_btnLayer);
    DDX_CBString(pDX, 4501, m_strName);
    DDX_CBString(pDX, 4502, m_strMaterial);
    DDX_CBString(pDX, 4503, m_strUser1);
    DDX_CBString(pDX, 4504, m_strUser2);
}

BOOL CPageBodyCreate1::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    const CAttributeFormat& format = g_cPartsList.m_attrFormat;
    // The combos are bound to their controls by the exchange inside the base call, so filling them
    // has to come after it.
    FillAttributeList(m_comboName, format.m_bodyNames);
    FillAttributeList(m_comboMaterial, format.m_materials);
    ShowUserAttribute(m_staticUser1, m_comboUser1, format.m_strBodyUser1Caption, format.m_bodyUser1);
    ShowUserAttribute(m_staticUser2, m_comboUser2, format.m_strBodyUser2Caption, format.m_bodyUser2);
    // With a display list, its current layer replaces the layer passed in, which counts just when
    // there is none.
    if (m_pDisplayList) m_nLayer = m_pDisplayList->layers.current;
    m_btnLayer.SetColor(LayerColor(m_pDisplayList, m_nLayer));
    return TRUE;
}

void CPageBodyCreate1::OnLayer()
{
    if (ChooseLayer(this, m_pDisplayList, m_nLayer)) m_btnLayer.SetColor(LayerColor(m_pDisplayList, m_nLayer));
}

CPageBodyCreate2::CPageBodyCreate2() : CPropertyPage(IDD_BODY_CREATE2) {}

void CPageBodyCreate2::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, 5219, m_checkReverse);
    DDX_Control(pDX, 5220, m_checkOrigin);
}

BOOL CPageBodyCreate2::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // Values outside 1 to 3 show as the first button, but m_nPosition keeps its own value until a
    // click: -1 checks 5207 and stays -1.
    const int position = m_nPosition >= 1 && m_nPosition <= kPickedPosition ? m_nPosition : 0;
    for (int code = 0; code <= kPickedPosition; ++code)
        CheckDlgButton(kFirstPosition + code, code == position ? BST_CHECKED : BST_UNCHECKED);
    m_checkReverse.SetCheck(m_bReverse);
    m_checkOrigin.SetCheck(m_bOrigin);
    m_checkOrigin.EnableWindow(m_nPosition != kPickedPosition);
    return TRUE;
}

void CPageBodyCreate2::OnPosition(UINT nID)
{
    // Buttons 5207 to 5210 give 0 to 3; at 3 the origin check is disabled, but m_bOrigin stays as
    // it was.
    m_nPosition = int(nID) - kFirstPosition;
    m_checkOrigin.EnableWindow(m_nPosition != kPickedPosition);
}

void CPageBodyCreate2::OnReverse()
{
    m_bReverse = m_checkReverse.GetCheck();
}

void CPageBodyCreate2::OnOrigin()
{
    m_bOrigin = m_checkOrigin.GetCheck();
}

CSheetBodyCreate2::CSheetBodyCreate2(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage), m_nCaptionID(nIDCaption)
{
    // The flags must be set before the sheet is created; they leave out the Apply and Help
    // buttons.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.dwFlags &= ~PSH_HASHELP;
    // AddPage keeps the address of the page, so the pages are members and live as long as the
    // sheet.
    AddPage(&m_page1);
    AddPage(&m_page2);
}

BOOL CSheetBodyCreate2::OnInitDialog()
{
    CPropertySheet::OnInitDialog();
    PlacePanel(this);
    SetCaptionFromString(this, m_nCaptionID);
    CString text;
    // A string that fails to load leaves the button with its standard text.
    if (AfxLoadString(kOkCaption, text)) SetDlgItemText(IDOK, text.c_str());
    if (AfxLoadString(kCancelCaption, text)) SetDlgItemText(IDCANCEL, text.c_str());
    return TRUE;
}

int CSheetBodyCreate2::DoModalWith(CString& name, CString& material, CString& user1, CString& user2, int& layer,
                                   int& position, int& reverse, int& origin, CDisplayList* displayList)
{
    m_page1.m_strName = name;
    m_page1.m_strMaterial = material;
    m_page1.m_strUser1 = user1;
    m_page1.m_strUser2 = user2;
    m_page1.m_pDisplayList = displayList;
    m_page1.m_nLayer = layer;
    m_page2.m_nPosition = position;
    m_page2.m_bReverse = reverse;
    m_page2.m_bOrigin = origin;
    // Anything but OK returns 2 and leaves the caller's variables untouched; OK returns 1.
    if (DoModal() != IDOK) return 2;
    name = m_page1.m_strName;
    material = m_page1.m_strMaterial;
    user1 = m_page1.m_strUser1;
    user2 = m_page1.m_strUser2;
    layer = m_page1.m_nLayer;
    position = m_page2.m_nPosition;
    reverse = m_page2.m_bReverse;
    origin = m_page2.m_bOrigin;
    PromoteRecentBody(name, material, user1, user2);
    return 1;
}
