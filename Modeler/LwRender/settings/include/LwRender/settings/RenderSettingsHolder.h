// CRenderSettingsHolder: the base of the modeless windows that a render settings command opens over
// the 3D view. A holder hosts one sheet and tells its owning command of OK, cancel and its own end:
// OK runs the command's Apply and closes; Cancel and the close box close; every close runs the
// command's HideGuides (or what TakeGuidesOff says instead), destroys the window and then tells the
// command OnHolderClosed. Its hooks are
// what the commands and sheets call on the holders that give them meaning.
#pragma once

#include "Dialog.h"

class CDisplayList;
class CModelerView;
class IRenderSettingsTarget;

class CRenderSettingsHolder : public CDialog {
public:
    explicit CRenderSettingsHolder(UINT nIDTemplate, CWnd* pParent = nullptr) : CDialog(nIDTemplate, pParent) {}

    // OK: the command's Apply, the dialog's OK, then the close. Cancel: the dialog's cancel, the close.
    virtual void ConfirmAndClose();
    virtual void CancelAndClose();
    // Makes the window with the view as parent; the base makes none and answers 1.
    using CDialog::Create;
    virtual BOOL Create(CWnd* pParent);
    // The sheet's window repainted at once.
    virtual void UpdateSheet();
    // Every preview of the sheet marked out of date.
    virtual void RepaintSheetPreview();
    // The sheet's pages loaded from (FALSE) or stored into (TRUE) what they edit; the base has none.
    virtual void ExchangePages(BOOL save) {}

    IRenderSettingsTarget* m_pOwner = nullptr;
    CDisplayList* m_pDisplayList = nullptr;
    CModelerView* m_pView = nullptr;

protected:
    void OnOK() override { ConfirmAndClose(); }
    void OnCancel() override { CancelAndClose(); }
    void OnClose();
    // What a close asks of the command before the window goes: its HideGuides.
    virtual void TakeGuidesOff(IRenderSettingsTarget& owner);

    DECLARE_MESSAGE_MAP()
};
