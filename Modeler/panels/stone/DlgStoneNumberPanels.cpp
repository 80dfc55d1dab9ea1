/*
 * Shows attribute dialogs whose choices come from the attribute format in the shared g_cPartsList.
 * The start dialog reads its texts on OK, stays open if RefuseComma objects, and can instead end
 * with IDSTONESOURCE. The list dialog extends it, and the numbering dialog extends
 * CDlgStoneAttributeEdit; both add check boxes that m_checks ties to a control and a flag. User
 * attributes without a caption are withdrawn before those check boxes are shown.
 */
#include "panels/DlgStoneNumberPanels.h"

#include "DataExchange.h"
#include "shell/PanelSupport.h"
#include "stone/PartsList.h"

namespace {

constexpr UINT kBodyTemplate = 1517;
constexpr UINT kBodiesTemplate = 1595;
constexpr UINT kPartsTemplate = 1596;
constexpr int kAllOn = 5139;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgStoneNumberStart, CDialog)
    ON_BN_CLICKED(4201, OnLayer)
    ON_BN_CLICKED(4202, OnSource)
END_MESSAGE_MAP()

CDlgStoneNumberStart::CDlgStoneNumberStart(CWnd* pParent) : CDialog(kBodyTemplate, pParent) {}

// For derived dialogs that reuse these controls and handlers on a template of their own.
CDlgStoneNumberStart::CDlgStoneNumberStart(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

void CDlgStoneNumberStart::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The base OnInitDialog runs this exchange, so the combo boxes are bound by the time the lists
    // are filled. Filling them before the base call would use unattached controls.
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

BOOL CDlgStoneNumberStart::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    const CAttributeFormat& format = g_cPartsList.m_attrFormat;
    FillAttributeList(m_comboName, format.m_bodyNames);
    FillAttributeList(m_comboMaterial, format.m_materials);
    ShowUserAttribute(m_staticUser1, m_comboUser1, format.m_strBodyUser1Caption, format.m_bodyUser1);
    ShowUserAttribute(m_staticUser2, m_comboUser2, format.m_strBodyUser2Caption, format.m_bodyUser2);
    m_btnLayer.SetColor(LayerColor(m_pDisplayList, m_nLayer));
    return TRUE;
}

void CDlgStoneNumberStart::OnLayer()
{
    // The button is recoloured only when ChooseLayer reports a choice; otherwise it keeps its
    // colour.
    if (ChooseLayer(this, m_pDisplayList, m_nLayer)) m_btnLayer.SetColor(LayerColor(m_pDisplayList, m_nLayer));
}

void CDlgStoneNumberStart::OnSource()
{
    // Ends without UpdateData, so text typed since the last exchange isn't in the members when the
    // caller sees IDSTONESOURCE.
    EndDialog(IDSTONESOURCE);
}

void CDlgStoneNumberStart::OnOK()
{
    // The test below is given the member strings, so they must first be refreshed from the boxes.
    // A failed exchange or a refused text leaves the dialog open.
    if (!UpdateData(TRUE)) return;
    if (RefuseComma({{m_strName, m_comboName},
                     {m_strMaterial, m_comboMaterial},
                     {m_strUser1, m_comboUser1},
                     {m_strUser2, m_comboUser2}}))
        return;
    EndDialog(IDOK);
}

BEGIN_MESSAGE_MAP(CDlgStoneNumberList, CDlgStoneNumberStart)
    ON_CONTROL_RANGE(BN_CLICKED, 4301, 4305, OnApply)
    ON_BN_CLICKED(kAllOn, OnAllOn)
END_MESSAGE_MAP()

CDlgStoneNumberList::CDlgStoneNumberList(CWnd* pParent)
    : CDlgStoneNumberStart(kBodiesTemplate, pParent),
      m_checks(*this, {{4301, 4501, &m_bName},
                       {4302, 4502, &m_bMaterial},
                       {4303, 4503, &m_bUser1},
                       {4304, 4504, &m_bUser2},
                       {4305, 4201, &m_bLayer}})
{
}

void CDlgStoneNumberList::DoDataExchange(CDataExchange* pDX)
{
    CDlgStoneNumberStart::DoDataExchange(pDX);
    // These are the same flags m_checks points at, so the exchange and the group work on one
    // state.
    DDX_Check(pDX, 4301, m_bName);
    DDX_Check(pDX, 4302, m_bMaterial);
    DDX_Check(pDX, 4303, m_bUser1);
    DDX_Check(pDX, 4304, m_bUser2);
    DDX_Check(pDX, 4305, m_bLayer);
}

BOOL CDlgStoneNumberList::OnInitDialog()
{
    CDlgStoneNumberStart::OnInitDialog();
    const CAttributeFormat& format = g_cPartsList.m_attrFormat;
    // Withdraw comes before Show, so a check box whose user attribute has no caption is already
    // out of the group when it is displayed.
    if (format.m_strBodyUser1Caption.IsEmpty()) m_checks.Withdraw(4303);
    if (format.m_strBodyUser2Caption.IsEmpty()) m_checks.Withdraw(4304);
    m_checks.Show();
    return TRUE;
}

void CDlgStoneNumberList::OnApply(UINT id)
{
    m_checks.Toggle(int(id));
}

void CDlgStoneNumberList::OnAllOn()
{
    m_checks.AllOn();
}

BEGIN_MESSAGE_MAP(CDlgStoneNumbering, CDlgStoneAttributeEdit)
    ON_CONTROL_RANGE(BN_CLICKED, 4301, 4308, OnApply)
    ON_BN_CLICKED(kAllOn, OnAllOn)
END_MESSAGE_MAP()

CDlgStoneNumbering::CDlgStoneNumbering(CWnd* pParent)
    : CDlgStoneAttributeEdit(kPartsTemplate, pParent),
      m_checks(*this, {{4301, 4501, &m_bName},
                       {4302, 4101, &m_bNumber},
                       {4303, 4502, &m_bMaterial},
                       {4304, 4503, &m_bFinish},
                       {4306, 4504, &m_bUser1},
                       {4307, 4505, &m_bUser2},
                       {4308, 4201, &m_bLayer}})
{
}

void CDlgStoneNumbering::DoDataExchange(CDataExchange* pDX)
{
    CDlgStoneAttributeEdit::DoDataExchange(pDX);
    DDX_Text(pDX, 4102, m_strSize);
    DDX_Check(pDX, 4301, m_bName);
    DDX_Check(pDX, 4302, m_bNumber);
    DDX_Check(pDX, 4303, m_bMaterial);
    DDX_Check(pDX, 4304, m_bFinish);
    DDX_Check(pDX, 4306, m_bUser1);
    DDX_Check(pDX, 4307, m_bUser2);
    DDX_Check(pDX, 4308, m_bLayer);
}

BOOL CDlgStoneNumbering::OnInitDialog()
{
    CDlgStoneAttributeEdit::OnInitDialog();
    const CAttributeFormat& format = g_cPartsList.m_attrFormat;
    // The part captions decide here, where the list dialog uses the body captions. The user
    // attributes also sit at other ids, 4306 and 4307.
    if (format.m_strPartUser1Caption.IsEmpty()) m_checks.Withdraw(4306);
    if (format.m_strPartUser2Caption.IsEmpty()) m_checks.Withdraw(4307);
    m_checks.Show();
    return TRUE;
}

void CDlgStoneNumbering::OnApply(UINT id)
{
    m_checks.Toggle(int(id));
}

void CDlgStoneNumbering::OnAllOn()
{
    m_checks.AllOn();
}
