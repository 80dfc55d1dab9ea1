// CDlgPartDirection: the viewing direction of one part of the processing drawings. Copies of the part's shells,
// each moved so that its own placement lies on the world frame, lie in a temporary 3D document whose view is
// embedded in the dialog; the view turns with the right or middle button (or through the view angle panel) and a
// click on one of the four arrows round the shown copy names the part's front side. Several shells of one number
// are stepped through; OK stores the view's angles and distance, the front side and the shown shell in the row.
#pragma once

#include "AfxString.h"
#include "Dialog.h"
#include "Lib/Id.h"

#include <array>
#include <memory>
#include <vector>

class CDlgViewAngle;
class CFrameWnd;
class CModelerDoc;
class CModelerView;
class CPolyline;
class CStoneAttr;

// The side marks round a box (min x, y, z, max x, y, z), in the order -Y, -X, +Y, +X: the tip of each arrow, 0.6
// of the box's extent out from its centre at its lowest z, and the arrow pointing back at the box.
std::array<double, 3> SideMarkPoint(const double box[6], int side);
std::array<std::array<double, 3>, 8> SideMarkArrow(const std::array<double, 3>& tip, double size, int side);
// The characters of the text in their full-width forms (digits, Latin letters, signs and the blank).
CString FullWidthText(const CString& text);

class CDlgPartDirection : public CDialog {
public:
    static constexpr UINT kTemplate = 1624;
    static constexpr UINT kMenu = 174;

    struct Variant {
        int frame = 0;
        int body = 0;
        std::array<CId, 4> marks;                 // the side marks' edges
        std::array<CPolyline*, 4> arrows {};      // owned by the marks' edge elements
    };

    explicit CDlgPartDirection(CWnd* pParent = nullptr);
    ~CDlgPartDirection() override;

    CModelerDoc* m_pDocument = nullptr;   // the temporary document, its view and that view's frame
    CModelerView* m_pView = nullptr;
    CFrameWnd* m_pFrame = nullptr;
    CStoneAttr* m_pRow = nullptr;
    std::vector<Variant> m_aVariants;     // the part's shells in the order of its shells
    int m_nShown = 0;
    int m_nFront = 0;
    double m_dHorizontal = 0, m_dVertical = 0, m_dDistance = 0;
    std::unique_ptr<CDlgViewAngle> m_pViewAngle;

    CModelerView* EmbeddedView() const { return m_pView; }
    // The embedded view's rectangle in dialog pixels.
    RECT ViewPlace() const { return m_viewPlace; }
    // The panel tells its owner it is going.
    void ForgetViewAngle(CDlgViewAngle* pPanel);
    // A click at the point of the dialog's client: the side mark there, when there is one, becomes the front.
    BOOL PickMark(POINT point);

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;
    void OnViewAngle();
    void OnNextVariant();
    void OnPreviousVariant();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void MakeMarks();
    void ShowVariant(int index, bool shown);
    void ColourArrows();
    void WriteVariantText();
    void StepVariant(int step);

    RECT m_viewPlace {7, 7, 264, 207};
    CWnd* m_pHome = nullptr;
};

// The list's command: the part's shells copied into a temporary 3D document, the dialog shown on them, the
// document closed and the project view current again. IDOK when the row took the direction; 0 without a shell,
// document or view.
INT_PTR EditPartDirection(CStoneAttr& row, CModelerDoc* pDocument, CModelerView* pView, CWnd* pParent);
