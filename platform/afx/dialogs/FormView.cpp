#include "FormView.h"

#include "ControlKinds.h"
#include "Font.h"
#include "Gdi.h"
#include "Resources.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstdio>

IMPLEMENT_DYNAMIC(CFormView, CView)

BEGIN_MESSAGE_MAP(CFormView, CView)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CFormView::CFormView(UINT nIDTemplate) : m_nIDTemplate(nIDTemplate) {}

CFormView::~CFormView() = default;

void CFormView::MapDialogRect(RECT& rect) const
{
    rect.left = rect.left * m_nUnitX / 4;
    rect.right = rect.right * m_nUnitX / 4;
    rect.top = rect.top * m_nUnitY / 8;
    rect.bottom = rect.bottom * m_nUnitY / 8;
}

int CFormView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    const AfxDialogTemplate* tmpl = AfxFindDialogTemplate(m_nIDTemplate);
    if (!tmpl) {
        std::fprintf(stderr, "No dialog template %u is registered.\n", m_nIDTemplate);
        return -1;
    }
    QWidget* widget = AfxWidgetOf(m_hWnd);
    m_pFont = std::make_unique<CFont>();
    LOGFONT logFont{};
    logFont.lfHeight = -((tmpl->pointSize > 0 ? tmpl->pointSize : 9) * 96 / 72);
    logFont.lfWeight = FW_NORMAL;
    logFont.lfCharSet = SHIFTJIS_CHARSET;
    const char* face = tmpl->fontFace ? tmpl->fontFace : "ＭＳ Ｐゴシック";
    WriteFaceName(face, logFont.lfFaceName);
    m_pFont->CreateFontIndirect(&logFont);
    const QFont font = AfxQtFontOf(*m_pFont);
    const QFontMetrics metrics(font);
    const int sample = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_nUnitX = std::max(1, (sample / 26 + 1) / 2);
    m_nUnitY = std::max(1, metrics.height());
    RECT size{0, 0, tmpl->cx, tmpl->cy};
    MapDialogRect(size);
    m_sizeTemplate = CSize(size.right, size.bottom);
    for (const AfxDialogControl& control : tmpl->controls) {
        RECT place{control.x, control.y, control.x + control.cx, control.y + control.cy};
        MapDialogRect(place);
        AfxMadeControl made = AfxMakeControl(control.className, control.text, control.style, AfxClientWidget(widget));
        if (!made.widget) {
            std::fprintf(stderr, "Form %u: control %u has the unknown class \"%s\".\n", m_nIDTemplate, control.id,
                         control.className ? control.className : "");
            return -1;
        }
        made.widget->setFont(font);
        AfxPlaceControl(made.widget, place);
        AfxAttachControl(*made.object, made.widget, control.id, control.style);
        made.widget->setVisible(control.style & WS_VISIBLE);
        m_controls.push_back(std::move(made.object));
    }
    return 0;
}

void CFormView::OnInitialUpdate()
{
    if (!m_bBound) {
        m_bBound = TRUE;
        BindControls();
    }
    CView::OnInitialUpdate();
}
