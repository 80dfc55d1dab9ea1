// The first two pages of the presentation drawing's settings: the paper (kind, orientation, sizes, the table on
// sheets of its own) and the views (one or two, their kinds, parts moved apart, shell hiding, balloons). The view
// page writes each setting into the parts list's settings at once.
#pragma once

#include "Controls.h"
#include "Dialog.h"
#include "panels/PictureButton.h"

// End code of a page that goes back to the previous one.
constexpr int kPageBack = 4;

// The paper kinds: portrait width and height in millimetres and the paper code of the drawing; kind 6 is free.
struct PaperKind {
    double width, height;
    int code;
};
constexpr int kFreePaper = 6;
const PaperKind& PaperKindOf(int kind);
// The code handed to the generator: kind + 3 for A3 to A5, kind + 6 for B3 to B5 and the free size.
int PaperCodeOf(int kind);

class CDlgPresentationPaper : public CDialog {
public:
    explicit CDlgPresentationPaper(CWnd* pParent = nullptr);

    double m_dWidth = 297.0;
    double m_dHeight = 420.0;
    int m_nOrientation = 0;   // 0 portrait, 1 landscape
    int m_nKind = 0;
    int m_bOption = 0;        // the parts table on sheets of its own

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnKind(UINT id);
    void OnFree();
    void OnOrientation(UINT id);
    void OnSizeChanged();
    DECLARE_MESSAGE_MAP()

private:
    void ShowSizes();
};

// The view codes of the page in menu order, their labels and their pictures.
struct PresentationViewKind {
    int view;
    const char* label;
};
// The kind of the code, null for a code the page does not offer.
const PresentationViewKind* PresentationViewKindOf(int view);
// Plan, front, right side, left side, isometric and round again; any other code goes to the plan.
int PresentationNextView(int view);

class CDlgPresentationViews : public CDialog {
public:
    explicit CDlgPresentationViews(CWnd* pParent = nullptr);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnSecondView();
    void OnCheck(UINT id);
    void OnViewMenu(UINT id);
    void OnViewChosen(UINT id);
    void OnNextView(UINT id);
    void OnBack();
    DECLARE_MESSAGE_MAP()

private:
    void ShowView(int which);
    void EnableSecond();

    CPictureButton m_pictures[2];
};
