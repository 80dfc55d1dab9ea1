/*
 * Lets the user pick one shell of a part from a list while a borrowed 3D view highlights it.
 * OnInitDialog moves the view into the dialog and fills the list, Choose keeps m_pChosen and the
 * view's selection in step with the list, OnOK stores the choice in the part, and OnDestroy gives
 * the view back. The caller sets the public members before the dialog opens.
 */
#include "DlgChooseVariant.h"

#include "DataExchange.h"
#include "Lib/DisplayList.h"
#include "drawings/DlgPresentationGroups.h"
#include "Lib/Element.h"
#include "FrameWnd.h"
#include "Lib/Id.h"
#include "KitModel.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "drawings/PresentationDrawing.h"
#include "stone/StoneAttr.h"
#include "TemporaryModel.h"

#include <algorithm>

namespace {

constexpr int kList = 4601;
// The embedded view's place in dialog units.
constexpr RECT kViewPlace = {7, 7, 264, 207};

}  // namespace

BEGIN_MESSAGE_MAP(CDlgChooseVariant, CDialog)
    ON_WM_DESTROY()
    ON_NOTIFY(NM_CLICK, kList, OnListClick)
END_MESSAGE_MAP()

CDlgChooseVariant::CDlgChooseVariant(CWnd* pParent) : CDialog(kTemplate, pParent) {}

void CDlgChooseVariant::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kList, m_list);
}

BOOL CDlgChooseVariant::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_pView) {
        RECT place = kViewPlace;
        // Turns dialog units into pixels, so the place follows the dialog's font; it works on a
        // copy because the constant cannot be written.
        MapDialogRect(&place);
        m_pHome = EmbedView(*m_pView, *this, place);
        // The part seen from the project view's direction.
        CCamera camera = m_pView->GetCamera();
        camera.SetViewAngles(m_dHorizontal, m_dVertical, m_dDistance);
        m_pView->SetCamera(camera);
        m_pView->FitToModel();
    }
    m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    InsertPartsTableColumns(m_list, true);
    if (m_pRow) {
        // The part itself comes first, so item 0 is there whatever the output flags hide.
        std::vector<const CStoneAttr*> records = {m_pRow};
        for (const auto& variant : m_pRow->m_aChildren)
            if (RowIsOutput(*variant, m_pMirror)) records.push_back(variant.get());
        for (const CStoneAttr* pRecord : records) {
            const int item = m_list.InsertItem(m_list.GetItemCount(), "");
            WritePartsTableRow(m_list, item, *pRecord, m_pMirror);
            // The item carries the record's bare address, from which ItemOf and Choose find it
            // again; the records must outlive the list.
            m_list.SetItemData(item, DWORD_PTR(pRecord));
        }
        // A null representing part, or one whose row is not output, is not found and falls back to
        // row 0, the part itself.
        const int item = ItemOf(m_pRow->m_pRightPart);
        Choose(item >= 0 ? item : 0);
        m_list.SetItemState(item >= 0 ? item : 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    m_list.SetFocus();
    // FALSE tells the dialog manager that the focus is already set, so it leaves it on the list.
    return FALSE;
}

int CDlgChooseVariant::ItemOf(const CStoneAttr* pRecord) const
{
    if (!pRecord) return -1;
    for (int item = 0; item < m_list.GetItemCount(); ++item)
        if (reinterpret_cast<const CStoneAttr*>(m_list.GetItemData(item)) == pRecord) return item;
    return -1;
}

void CDlgChooseVariant::Choose(int item)
{
    if (!m_pRow || item < 0 || item >= m_list.GetItemCount()) return;
    m_pChosen = reinterpret_cast<CStoneAttr*>(m_list.GetItemData(item));
    // Row k of the part stands for its k-th shell: the part itself for the first, variant k - 1 for the others.
    std::size_t shell = 0;
    // The shell is counted in m_aChildren and not in the list, which leaves out variants without
    // output. With three variants of which the second is hidden, item 2 is the third variant and
    // its shell is 3.
    for (std::size_t i = 0; i < m_pRow->m_aChildren.size(); ++i)
        if (m_pRow->m_aChildren[i].get() == m_pChosen) shell = i + 1;
    // A shell without a copied body is still chosen; only the selection in the view is skipped.
    if (!m_pView || shell >= m_aBodies.size()) return;
    CModelerDoc* pModel = m_pView->GetDocument();
    pModel->DeselectElements();
    pModel->SelectElement(CId(ELEM_BODY, pModel->GetKernelModel(), m_aBodies[shell], 0, 0));
    pModel->RedrawViews();
}

void CDlgChooseVariant::OnListClick(NMHDR*, LRESULT* pResult)
{
    // After a click on empty space no row may be selected, and the earlier choice then stands.
    const int item = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (item >= 0) Choose(item);
    *pResult = 0;
}

void CDlgChooseVariant::OnOK()
{
    // Null stands for the part itself, the same meaning that OnInitDialog reads back.
    if (m_pRow) m_pRow->m_pRightPart = m_pChosen == m_pRow ? nullptr : m_pChosen;
    CDialog::OnOK();
}

void CDlgChooseVariant::OnDestroy()
{
    // The view must leave before the dialog goes, since Windows destroys child windows together
    // with their parent.
    if (m_pView) ReleaseView(*m_pView, m_pHome, m_pFrame);
    CDialog::OnDestroy();
}
