// CDlgCompanyBoxSetup: the facade of the company box dialog: the company data and further texts
// offered for the box's five lines, the box's place and writing, the size unit and resolution, and
// each line's font, alignment and text. DoModal runs the dialog: 1 after OK, with the company data,
// place, fonts, alignments, texts and unit copied back; 2 otherwise, nothing changed.
// GetFrameRects sizes the five lines as text frames for the caller to place.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "SetupRecords.h"

class CDC;

class CDlgCompanyBoxSetup {
public:
    // The lines start with the font facade's font, aligned left, empty.
    CDlgCompanyBoxSetup();
    CDlgCompanyBoxSetup(const CDlgCompanyBoxSetup&) = default;
    CDlgCompanyBoxSetup& operator=(const CDlgCompanyBoxSetup&) = default;
    virtual ~CDlgCompanyBoxSetup();

    int DoModal();

    // The company data, the box's layout and the six further texts.
    void SetFrameData(const tagCampanyInfo* info, const tagTextSetup* boxSetup, const CString* candidates);
    void GetFrameData(tagCampanyInfo* info, tagTextSetup* boxSetup) const;
    // The five lines' fonts and alignments (both skipped for a null font pointer) and texts (skipped
    // for a null text pointer).
    void SetTextData(const tagFontSetup* fonts, const int* aligns, const CString* lines);
    void GetTextData(tagFontSetup* fonts, int* aligns, CString* lines) const;
    int GetUnit() const { return m_nUnit; }
    void SetQuality(int quality, int unit)
    {
        m_nQuality = quality;
        m_nUnit = unit;
    }
    int GetPixelOnly() const { return m_bPixelOnly; }
    void SetPixelOnly(int pixelOnly) { m_bPixelOnly = pixelOnly; }

    // The outer rectangles of the five lines as text frames sized to their text with the DC, all at
    // (0, 0): in a box written horizontally all as wide as the widest, each as high as its text; in
    // one written vertically all as high as the highest.
    void GetFrameRects(CDC* pDC, CRect* rects) const;

    CString m_strCandidate[kCompanyBoxCandidates];
    tagCampanyInfo m_info;
    tagTextSetup m_boxSetup = {0, 0, 0};   // place in the picture (0 to 2 each way) and writing
    int m_nUnit = 1;
    int m_nQuality = 0;
    int m_bPixelOnly = 0;
    tagFontSetup m_font[kCompanyBoxLines];
    int m_nAlign[kCompanyBoxLines] = {};   // 0 left, 1 centre, 2 right
    CString m_strLine[kCompanyBoxLines];
};
