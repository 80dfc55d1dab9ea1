#include "RoundSupport.h"

#include "KitCore.h"
#include "KitErrorMessages.h"
#include "MessageService.h"
#include "ModelerDoc.h"
#include "Resources.h"

namespace {

constexpr int kTemporaryDrawings = 768;

}  // namespace

CString RoundingErrorMessage(int errorNumber, int commandId)
{
    int id = 22800;
    switch (errorNumber) {
    case 3168: id = 22241; break;
    case 3169: id = 22242; break;
    case 3547:
        return commandId == 32700 ? "丸めようとする稜線の両側の面のなす角度が 0 度または 180 度になる点があります。"
                                  : "面取りしようとする稜線の両側の面のなす角度が 0 度または 180 度になる点があります。";
    case 3841: id = 22500; break;
    case 3842: id = 22501; break;
    default: break;
    }
    CString text;
    AfxLoadString(UINT(id), text);
    return text;
}

void ShowRoundingError(CModelerDoc* document, int commandId)
{
    const int number = document ? KitErrorNumber(document->GetErrorCode()) : 0;
    MessageBeep(1);
    AfxMessageBox(RoundingErrorMessage(number, commandId).c_str(), MB_OK);
    if (document) document->ClearStack();
}

void EraseRoundMarks()
{
    if (dr_Erase) dr_Erase(kTemporaryDrawings, 0, 0, 0);
}
