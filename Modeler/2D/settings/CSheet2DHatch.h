// CSheet2DHatch: how a hatch looks, a line hatch (kind, two spacings, angle, pen type) on the line page or one
// of the fifteen patterns with its size on the pattern page; the page showing at OK decides which. The pages
// start from the program run's remembered values (CDr2dObj::m_hatch), which OK updates; "初期値" recalls and
// registers the showing page's keys of section "Hatch".
#pragma once

#include "2D/Dr2dSheet.h"
#include "panels/ImageComboBox.h"

class CSheet2DHatch;

class CPage2DHatch1 : public CPropertyPage {
    DECLARE_DYNCREATE(CPage2DHatch1)
public:
    CPage2DHatch1();

    void Recall();
    void Register();
    // The kind from the checks: 1 cross, 2 brick, 3 triple, else 0.
    int LineKind() const;

    double m_spacing1 = 0.0;
    double m_spacing2 = 0.0;
    double m_angle = 0.0;   // degrees
    int m_anglePreset = 0;
    int m_cross = 0;
    int m_brick = 0;
    int m_triple = 0;
    int m_penTypeIndex = 0;
    double m_usedSpacing2 = 0.0;   // the spacing the sheet passes on

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnApply() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnAnglePreset(UINT nId);
    void OnCrossOrBrick(UINT nId);
    void OnTriple();
    void OnPenType();
    DECLARE_MESSAGE_MAP()

private:
    void ShowKind();
    bool Refuse(const char* message, int nIdFocus);
};

class CPage2DHatch2 : public CPropertyPage {
    DECLARE_DYNCREATE(CPage2DHatch2)
public:
    CPage2DHatch2();

    void Recall();
    void Register();

    int m_patternIndex = 0;
    double m_patternSize = 0.0;
    // Combo 4501: each pattern's picture beside its name.
    CImageComboBox m_patternList;

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnApply() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnPatternChange();
    DECLARE_MESSAGE_MAP()

private:
    void ShowPicture();
};

// What the sheet hands the hatch commands on OK.
struct HatchChoice {
    int page = 0;   // 1 pattern, 0 lines
    int patternIndex = 0;
    double patternSize = 0.0;
    double spacing1 = 0.0;
    double spacing2 = 0.0;   // the smallest positive normal double for kind 0, which ignores it
    double angle = 0.0;      // radians in [0, 2π)
    int kind = 0;
    int penType = 0;
};

class CSheet2DHatch : public CDr2dSheet {
public:
    // Made with the command id as its caption and no parent, on the remembered page.
    explicit CSheet2DHatch(UINT nIDCaption);

    // 1 with the choice filled on OK, 2 when the user cancels.
    int EditHatchSettings(HatchChoice& choice);

    CPage2DHatch1 m_linePage;
    CPage2DHatch2 m_patternPage;
    int m_nShownPage = 0;

protected:
    void OnRecall() override;
    void OnRegister() override;
};

// The pen type of the hatch lines for an index of the pen type dialog (0 ... 7).
int HatchPenTypeOf(int penTypeIndex);
