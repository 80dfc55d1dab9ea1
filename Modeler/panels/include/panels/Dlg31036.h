// The type conversion's panels: CDlg31036 (1129) for a face, radios 5707-5718 of the target codes and the
// present kind's name in 5720; CDlg31036Curve (1128) for an edge, radios 5700-5706 and the name in 5719. The
// present kind decides which targets (and OK) are enabled; a click stores its code. The owning command sets
// both codes, runs DoModal and reads m_nCode on IDOK.
#pragma once

#include "Dialog.h"

class CDlgTypeConversion : public CDialog {
public:
    // A target button and its code.
    struct Target {
        int radio;
        int code;
    };

    int m_nCode = 0;
    int m_nType = 0;

protected:
    CDlgTypeConversion(UINT nIDTemplate, CWnd* pParent, const Target* targets, int count, int nameControl);
    BOOL OnInitDialog() override;
    void OnTarget(UINT nID);
    // The string of the present kind's name and whether the target button may be chosen for it.
    virtual UINT NameString(int type) const = 0;
    virtual bool Allows(int type, int radio) const = 0;
    // The code the radios show for a proposed one.
    virtual int ShownCode(int code) const = 0;

    const Target* m_pTargets;
    int m_nTargets;
    int m_nNameControl;
};

class CDlg31036 : public CDlgTypeConversion {
public:
    explicit CDlg31036(CWnd* pParent = nullptr);

protected:
    UINT NameString(int type) const override;
    bool Allows(int type, int radio) const override;
    int ShownCode(int code) const override;

    DECLARE_MESSAGE_MAP()
};

class CDlg31036Curve : public CDlgTypeConversion {
public:
    explicit CDlg31036Curve(CWnd* pParent = nullptr);

protected:
    UINT NameString(int type) const override;
    bool Allows(int type, int radio) const override;
    int ShownCode(int code) const override;

    DECLARE_MESSAGE_MAP()
};
