/*
 * Shows the rows behind m_pRows as a table of number, name, layout picture and views; the rows are
 * only read, and OnBack closes the dialog with kBack.
 */
#include "drawings/DlgPartDrawingOutput.h"

#include "DataExchange.h"
#include "drawings/DlgPartDrawingList.h"
#include "shell/PanelSupport.h"
#include "stone/StoneAttr.h"

// Landscape uses the layout number itself and portrait lies nine higher, so four parts give 4 or
// 13. Nine is the largest layout, which keeps the two ranges apart.
int LayoutPictureIndex(const CStoneAttr& row)
{
    return row.m_nDetailLayout + (row.m_nDetailPaperDir == 0 ? 9 : 0);
}

BEGIN_MESSAGE_MAP(CDlgPartDrawingOutput, CDialog)
    ON_COMMAND(4201, OnBack)
    ON_MESSAGE(WM_DRAWITEM, OnDrawItemMessage)
END_MESSAGE_MAP()

CDlgPartDrawingOutput::CDlgPartDrawingOutput(CWnd* pParent) : CDialog(kTemplate, pParent) {}

void CDlgPartDrawingOutput::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 4601, m_list);
}

BOOL CDlgPartDrawingOutput::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    m_list.InsertColumn(0, "部材番号", LVCFMT_CENTER, 65);
    m_list.InsertColumn(1, "部材名称", LVCFMT_LEFT, 145);
    m_list.InsertColumn(2, "ﾚｲｱｳﾄ", LVCFMT_CENTER, 50);
    m_list.InsertColumn(3, "配置内容", LVCFMT_LEFT, 65);
    // Without rows the dialog still opens, with its headings alone.
    if (!m_pRows) return TRUE;
    int item = 0;
    for (const CStoneAttr* pRow : *m_pRows) {
        m_list.InsertItem(item, FormatString("%d", pRow->m_nNumber).c_str());
        m_list.SetItemText(item, 1, pRow->m_strName.c_str());
        m_list.SetItemText(item, 2, FormatString("%d", LayoutPictureIndex(*pRow)).c_str());
        m_list.SetItemText(item, 3, PartViewsText(*pRow).c_str());
        ++item;
    }
    return TRUE;
}

// Windows sends WM_DRAWITEM to the parent of an owner-drawn control, so the dialog passes it on to
// the list.
LRESULT CDlgPartDrawingOutput::OnDrawItemMessage(WPARAM, LPARAM lParam)
{
    m_list.DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    return TRUE;
}

void CDlgPartDrawingOutput::OnBack()
{
    EndDialog(kBack);
}
