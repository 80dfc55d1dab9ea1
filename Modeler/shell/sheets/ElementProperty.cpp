/*
 * Shows the properties of one display-list element in a modal sheet. SetElement finds the element,
 * AddPages builds the pages for its kind, and DoModal runs the sheet, where OnInitDialog sets the
 * title and button texts. The sheet owns its pages through unique pointers, and the information
 * page gets the element, the document and a shell's volume figures before the dialog opens.
 */
#include "shell/ElementProperty.h"

#include "Lib/DisplayList.h"
#include "Lib/Element.h"
#include "Helper.h"
#include "KitCore.h"
#include "KitModel.h"
#include "shell/ModelerDoc.h"
#include "PageInformation.h"
#include "shell/PageMaterial.h"

IMPLEMENT_DYNAMIC(CElementProperty, CPropertySheet)

namespace {

constexpr UINT kOkTextId = 20203;
constexpr UINT kCancelTextId = 20204;
constexpr int kVolumeDivisions = 5;

}  // namespace

CElementProperty::CElementProperty(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage), m_nCaptionId(nIDCaption)
{
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.dwFlags &= ~PSH_HASHELP;
}

CElementProperty::~CElementProperty() = default;

const char* CElementProperty::TitleOfKind(int kind)
{
    switch (kind) {
    case ELEM_MODEL: return "プロパティ －　モデル";
    case ELEM_FRAME: return "プロパティ －　作業平面";
    case ELEM_BODY: return "プロパティ －　グループ";
    case ELEM_LOOP: return "プロパティ －　面";
    case ELEM_EDGE: return "プロパティ －　稜線";
    case ELEM_VERTEX: return "プロパティ －　頂点";
    case ELEM_GUIDESEAM: return "プロパティ －　補助線";
    case ELEM_GUIDEPOINT: return "プロパティ －　補助点";
    case ELEM_SHELL: return "プロパティ －　シェル";
    default: return "プロパティ";
    }
}

int CElementProperty::SetElement(CId id, CDisplayList* pDisplayList, CModelerDoc* pDocument)
{
    m_pDisplayList = pDisplayList;
    m_pElement = pDisplayList ? pDisplayList->FindElementById(id) : nullptr;
    // 2 is also the value of IDCANCEL, so a caller sees a missing element like a cancelled dialog.
    if (!m_pElement) return 2;
    m_id.Assign(id);
    m_pDocument = pDocument;
    AddPages();
    return int(DoModal());
}

void CElementProperty::AddPages()
{
    m_pInformation = std::make_unique<CPageInformation>();
    m_pInformation->m_pDocument = m_pDocument;
    m_pInformation->m_id = m_id;
    m_pInformation->m_pElement = m_pElement;
    AddPage(m_pInformation.get());
    const int kind = m_id.kind;
    if (kind == ELEM_BODY || kind == ELEM_LOOP || kind == ELEM_EDGE || kind == ELEM_VERTEX || kind == ELEM_SHELL) {
        m_pMaterial = std::make_unique<CPageMaterial>();
        AddPage(m_pMaterial.get());
        // The material comes from the element's layer; without a display list or a matching layer
        // the page keeps its starting values.
        const CLayer* layer = m_pDisplayList ? m_pDisplayList->layers.FindByNumber(m_pElement->GetLayer()) : nullptr;
        if (layer) {
            m_pMaterial->m_material.Copy(layer->attribute.material);
            m_pMaterial->m_material.number = layer->number;
            m_pMaterial->m_material.name = layer->name;
        }
        m_pMaterial->m_bEditable = FALSE;
    }
    if (kind != ELEM_SHELL) return;
    // raShVolume is given a body and an entity but no model, so the document's own model must be
    // current around the call.
    if (m_pDocument) m_pDocument->PushOwnModel();
    // The error word is set aside and zeroed so that this call alone decides m_bVolumeFailed. Low
    // bits of 2 or 3 count as failure, and ReportShell then leaves the volume out. The earlier
    // word is restored afterwards.
    const int errorBefore = dbErrCode;
    dbErrCode = 0;
    raShVolume(m_id.body, m_id.entity, kVolumeDivisions, nullptr, m_pInformation->m_volume);
    m_pInformation->m_bVolumeFailed = (dbErrCode & 3) >= 2;
    dbErrCode = errorBefore;
    if (m_pDocument) m_pDocument->PopOwnModel();
}

BOOL CElementProperty::OnInitDialog()
{
    CPropertySheet::OnInitDialog();
    PlaceWindowNearCursor(this, -1);
    SetWindowText(TitleOfKind(m_id.kind));
    CString text;
    // A button whose string cannot be loaded keeps the text it has.
    if (CWnd* ok = GetDlgItem(IDOK); ok && LoadStringFirstLine(kOkTextId, text)) ok->SetWindowText(text.c_str());
    if (CWnd* cancel = GetDlgItem(IDCANCEL); cancel && LoadStringFirstLine(kCancelTextId, text))
        cancel->SetWindowText(text.c_str());
    return TRUE;
}
