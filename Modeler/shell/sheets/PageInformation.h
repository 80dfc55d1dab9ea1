// CPageInformation: the first page of the element property sheet, a read-only text report of one element:
// names, the kernel's description of faces, edges, guide lines and points, positions, a shell's exact volume and
// centre of gravity, and the stone data of shells and bodies (part number, material, finish, outlines, block
// volumes, the cut counts before and after the joints). The report is built once, when the page opens.
#pragma once

#include "Lib/Id.h"
#include "PropertySheet.h"

#include <memory>

class CElement;
class CFont;
class CModelerDoc;
struct dbCurve;
struct dbSurface;

class CPageInformation : public CPropertyPage {
    DECLARE_DYNAMIC(CPageInformation)
public:
    static constexpr UINT IDD = 1138;
    static constexpr UINT kReportId = 4101;

    CPageInformation();
    ~CPageInformation() override;

    BOOL OnInitDialog() override;

    // The report of the element of the reference (the page's document and volume record as set); the lines each
    // end with CR LF; empty for a kind without a report.
    CString BuildReport(const CId& id, CElement* element);
    void AppendLine(const CString& text);

    CModelerDoc* m_pDocument = nullptr;
    CId m_id;
    CElement* m_pElement = nullptr;
    double m_volume[4] = {};   // cubic millimetres, then the centre of gravity in millimetres
    bool m_bVolumeFailed = false;   // the kernel could not measure the shell: no volume lines
    CString m_strReport;

private:
    void ReportModel();
    void ReportFrame();
    void ReportBody();
    void ReportShell();
    void ReportFace();
    void ReportSurface(const dbSurface& surface);
    void ReportEdge();
    void ReportCurve(const dbCurve& curve);
    void ReportVertex();
    void ReportGuideLine();
    void ReportGuidePoint();
    // The outline of the shell, each size in the display unit formatted and read back; 0 when not measured.
    int MeasuredSizes(int joint, bool display, double sizes[3]);
    CString OwnerName() const;

    std::unique_ptr<CFont> m_font;
};
