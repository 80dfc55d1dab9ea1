// CSheetSystemEnvironment: the modal options sheet of the application: folders, autosave, editing, the mouse
// wheel, saving, OpenGL, the parts catalogue, compatibility and rendering. The pages never touch the settings:
// each control writes straight into the sheet's members as it changes, and the command that runs the sheet
// copies the members from and back to the settings.
#pragma once

#include "widgets/ColorButton.h"
#include "PropertySheet.h"

#include <array>
#include <span>

class CSheetSystemEnvironment;

// A page of the sheet whose controls are tables over the sheet's members: radios giving a member a value,
// check boxes giving it one of two values or one bit, edits copying text or a decimal, buttons choosing a
// folder or a file for an edit.
class CSystemEnvironmentPage : public CPropertyPage {
    DECLARE_DYNAMIC(CSystemEnvironmentPage)
public:
    using IntMember = int CSheetSystemEnvironment::*;
    using TextMember = CString CSheetSystemEnvironment::*;

    struct Radio {
        UINT id;
        IntMember member;
        int value;
        bool fallback;   // shown checked when the member holds no value of its group
    };
    struct Check {
        UINT id;
        IntMember member;
        int checked;     // the value when checked (1 or 0); with a bit, the bit set
        int bit;
        std::array<UINT, 4> enables;   // controls usable while checked
    };
    struct TextEdit {
        UINT id;
        TextMember member;
    };
    struct NumberEdit {
        UINT id;
        IntMember member;
    };
    // A folder chooser when filter is null, else a file-open dialog of that filter.
    struct Browse {
        UINT id;
        UINT edit;
        TextMember member;
        const char* filter;
        const char* defaultExtension;
    };

    CSystemEnvironmentPage(UINT nIDTemplate);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    CSheetSystemEnvironment* Sheet() const;
    // The controls from the sheet's members.
    void ShowValues();
    // After a radio or check box changed its member.
    virtual void OnValueChanged(UINT) {}

    std::span<const Radio> m_radios;
    std::span<const Check> m_checks;
    std::span<const TextEdit> m_texts;
    std::span<const NumberEdit> m_numbers;
    std::span<const Browse> m_browses;

private:
    bool IsChecked(const Check& check) const;
    void EnableFollowers();
    void OnBrowse(const Browse& browse);

    bool m_bFilling = false;
};

class CPageSystemEnvironmentFolder : public CSystemEnvironmentPage {
    DECLARE_DYNCREATE(CPageSystemEnvironmentFolder)
public:
    CPageSystemEnvironmentFolder();
};

class CPageSystemEnvironmentAutosave : public CSystemEnvironmentPage {
    DECLARE_DYNCREATE(CPageSystemEnvironmentAutosave)
public:
    CPageSystemEnvironmentAutosave();
};

class CPageSystemEnvironmentEdit : public CSystemEnvironmentPage {
    DECLARE_DYNCREATE(CPageSystemEnvironmentEdit)
public:
    CPageSystemEnvironmentEdit();
};

class CPageSystemEnvironmentMouse : public CSystemEnvironmentPage {
    DECLARE_DYNCREATE(CPageSystemEnvironmentMouse)
public:
    CPageSystemEnvironmentMouse();

protected:
    BOOL OnInitDialog() override;
    void OnValueChanged(UINT) override;

private:
    void ShowPicture();
    CBitmap m_pictures[2];   // 10829 and 10830
};

class CPageSystemEnvironmentOther : public CSystemEnvironmentPage {
    DECLARE_DYNCREATE(CPageSystemEnvironmentOther)
public:
    CPageSystemEnvironmentOther();

protected:
    BOOL OnInitDialog() override;
};

class CPageSystemEnvironmentOpenGL : public CSystemEnvironmentPage {
    DECLARE_DYNCREATE(CPageSystemEnvironmentOpenGL)
public:
    CPageSystemEnvironmentOpenGL();
};

class CPageSystemEnvironmentShelfbook : public CSystemEnvironmentPage {
    DECLARE_DYNCREATE(CPageSystemEnvironmentShelfbook)
public:
    CPageSystemEnvironmentShelfbook();
};

class CPageSystemEnvironmentCompatibility : public CSystemEnvironmentPage {
    DECLARE_DYNCREATE(CPageSystemEnvironmentCompatibility)
public:
    CPageSystemEnvironmentCompatibility();
};

class CPageSystemEnvironmentRender : public CSystemEnvironmentPage {
    DECLARE_DYNCREATE(CPageSystemEnvironmentRender)
public:
    CPageSystemEnvironmentRender();

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CColorButton m_colorButton;
};

class CSheetSystemEnvironment : public CPropertySheet {
    DECLARE_DYNAMIC(CSheetSystemEnvironment)
public:
    explicit CSheetSystemEnvironment(CWnd* pParentWnd = nullptr);

    CString m_strDataFolder;
    CString m_strTempFolder;
    CString m_strPartsFolder;
    CString m_strConfigurationFile;
    CString m_strCustomizeFile;
    CString m_strEstimateProgram;
    CString m_strAutosaveFolder;
    int m_nAutosaveRequest = 1;
    int m_nAutosaveValid = 1;
    int m_nAutosaveCommand = 100;
    int m_nAutosaveTime = 0;
    int m_bCreateBackup = 1;
    int m_bSaveHistory = 1;
    int m_bSaveWjb = 1;
    int m_nCoordinate = 0;
    int m_nKeyState = 0;
    int m_nUnitType = 1;
    int m_bShellOrgGroup = 1;
    int m_bQ3dScale = 1;
    int m_bThingCompatibility = 1;
    int m_bIgnoreForeground = 1;
    COLORREF m_crBackColor = 0xFFFFFF;
    int m_bLWAntialias = 0;
    int m_nAASampling = 3;
    int m_nSimulation = 1;
    int m_nWheelFactor = 1;
    int m_bPartsBrowser = 0;
    int m_bPartsSort = 0;
    int m_nPartsSortA = 0;
    int m_nPartsSortB = 0;
    int m_nPartsIconType = 2;
    // The OpenGL switches of "View\\OpenGL".
    int m_bGLAccelerator = 0;
    int m_bGLShareList = 1;
    int m_bGLVertexArray = 1;
    int m_bGLTriangleStrip = 1;
    int m_bGLPixelBlend = 0;
    int m_bGLAntialias = 0;

    CPageSystemEnvironmentFolder m_pageFolder;
    CPageSystemEnvironmentAutosave m_pageAutosave;
    CPageSystemEnvironmentEdit m_pageEdit;
    CPageSystemEnvironmentMouse m_pageMouse;
    CPageSystemEnvironmentOther m_pageOther;
    CPageSystemEnvironmentOpenGL m_pageOpenGL;
    CPageSystemEnvironmentShelfbook m_pageShelfbook;
    CPageSystemEnvironmentCompatibility m_pageCompatibility;
    CPageSystemEnvironmentRender m_pageRender;

protected:
    BOOL OnInitDialog() override;
};
