// The enlarged preview frmMagnify: one file of the project large, its name, place, size, times and
// attributes, and the project's record in the chosen length unit; the file opened with its
// associated program or, a document, in the main program. Modeless, one window a file.
#pragma once

#include "Dialog.h"
#include "PictureBox.h"

constexpr int IDC_PIC_MAGNIFY = 4000;
constexpr int IDC_TXT_NAME = 4001;
constexpr int IDC_TXT_PLACE = 4002;
constexpr int IDC_TXT_SIZE = 4003;
constexpr int IDC_CHK_HIDDEN = 4004;
constexpr int IDC_CHK_READ = 4005;
constexpr int IDC_BTN_OPEN = 4006;
constexpr int IDC_BTN_OPEN2 = 4007;
constexpr int IDC_BTN_CLOSE = 4008;
constexpr int IDC_TIME_CREATED = 4010;    // then written, accessed
constexpr int IDC_HEADING = 4020;         // PicInfo's row headings 0..10
constexpr int IDC_LBL_RECORD = 4040;      // LblDonor .. LblUpdate by row

class CMagnifyForm : public CDialog {
public:
    // A preview of AppState().CurrentFilePath in the unit of AppState().DialogParameter.
    explicit CMagnifyForm(CWnd* owner);
    // Makes and shows the window; the object deletes itself when the window goes.
    BOOL CreateForm();
    const CString& Path() const { return m_path; }
    CPictureBox& PictureBox() { return m_picture; }

protected:
    BOOL BuildWindow(CWnd* owner) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override;
    void PostNcDestroy() override { delete this; }

    void OnOpen();
    void OnOpenInMainProgram();
    void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    CString m_path;
    int m_unit = 0;
    CPictureBox m_picture;
};
