// What the division wizards share: CWizardDiv, the sheet in wizard mode with the fields every division asks
// (method, plane choice, work-plane flag, a spare word carried through, the command id whose name heads the
// pages), and CPageDivPlane, the plane page (template 1072): six plane choices (radios 5207-5212) and the
// work-plane check 4302, available for choices 0-2 only. Each wizard has its own method page and its own
// plane page class on this one.
#pragma once

#include "PropertySheet.h"

class CWizardDiv : public CPropertySheet {
    DECLARE_DYNAMIC(CWizardDiv)
public:
    int m_nMethod = 1;
    int m_nPlane = 0;
    int m_bWorkPlane = 0;
    int m_nSpare = 0;
    int m_nCommandId;

protected:
    CWizardDiv(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage);
    // Adds the two pages in order, runs them in wizard mode and takes them out again; a length given is in the
    // display unit meanwhile and in millimetres again afterwards, whatever the result.
    INT_PTR RunPages(CPropertyPage* mode, CPropertyPage* plane, double* length = nullptr);
    // The same with the wizard's own two pages, which its page pointers name while they run.
    template <class Mode, class Plane>
    INT_PTR RunOwnPages(Mode& mode, Plane& plane, Mode*& modeSlot, Plane*& planeSlot, double* length = nullptr)
    {
        modeSlot = &mode;
        planeSlot = &plane;
        const INT_PTR result = RunPages(&mode, &plane, length);
        modeSlot = nullptr;
        planeSlot = nullptr;
        return result;
    }
};

// A method page: the method radios from 4401, Next for a plane (method 0), else Finish, a disabled Finish
// while the method lacks the value it needs.
class CPageDivMode : public CPropertyPage {
    DECLARE_DYNAMIC(CPageDivMode)
protected:
    CPageDivMode(UINT nIDTemplate, UINT nIDCaption, CWizardDiv* wizard, int methods);

    // The page's title from the command's name.
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnMethod(UINT nID);
    // Checks the method's radio and sets the buttons.
    void ShowMethod();
    // The length in edit 5021 at the display precision, the length kept as given (filling the edit reads it).
    void ShowLength(double& length);
    void SetButtons();
    // Enables the edits of the method; whether it lacks its value.
    virtual void EnableEdits() {}
    virtual bool LacksValue() const { return false; }

    CWizardDiv* m_pDivWizard;
    int m_nMethods;

    DECLARE_MESSAGE_MAP()
};

class CPageDivPlane : public CPropertyPage {
    DECLARE_DYNAMIC(CPageDivPlane)
protected:
    explicit CPageDivPlane(CWizardDiv* wizard);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnPlane(UINT nID);
    void OnWorkPlane();
    void EnableWorkPlane();

    CWizardDiv* m_pWizard;

    DECLARE_MESSAGE_MAP()
};

// The first line of the command's string and the page's suffix as the page's title, when the string exists.
void SetDivisionPageTitle(CWnd* page, int commandId, const char* suffix);
