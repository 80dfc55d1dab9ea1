// The camera sheet (36002): the view's camera kept, then set by numbers in the modeless camera sheet while the
// other documents' frames are disabled; the view's mouse turns, zooms and pans follow into the sheet. Ended
// without OK, the view gets the kept camera back.
#pragma once

#include "framework/ModelCommand.h"

#include <memory>

class CDocument;
class CSheetCamera;

class CCommand36002 : public CModelCommand {
public:
    explicit CCommand36002(int id = 36002);
    ~CCommand36002() override;

    int OnCommand() override;
    int HandleEvent(CModelerView* view, unsigned code, long a, long b, long c) override;
    void OnCancel() override;

    CSheetCamera* GetCameraSheet() const { return m_pCameraSheet.get(); }

private:
    void CloseSheet();

    std::unique_ptr<CSheetCamera> m_pCameraSheet;
    CModelerView* m_pSheetView = nullptr;
};
