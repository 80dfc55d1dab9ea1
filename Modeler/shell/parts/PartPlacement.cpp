/*
 * Reads a part file into a kernel model of its own and builds the command texts that bring its
 * body into the work model. ReadFixedPart fills a ReadPartModel, PartScale and PartImportText use
 * it, and DeleteReadPart gives the model back. The import and frame texts take the current model
 * and frame numbers at the moment they are built, so the work model must be current then.
 */
#include "shell/PartPlacement.h"

#include "FolderEntries.h"
#include "KernelFileMessages.h"
#include "KitErrorMessages.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/PartFiles.h"
#include "stone/StoneFrames.h"
#include "shell/SystemSettings.h"

#include <cstring>

bool ReadFixedPart(const CString& path, ReadPartModel& part)
{
    part = {};
    const CString copy = MakeWorkingCopy(path);
    int model = 0;
    dbErrCode = 0;
    if (!copy.IsEmpty()) {
        utReadModel(copy.c_str(), &model, 1);
        RemovePath(copy.c_str());
    } else {
        // Raised as a read error so that the branch below reports a failed copy too; model stays
        // 0, so the result is false even if the message lets reading go on.
        dbErrWord(2, 0, 3808);
    }
    if ((dbErrCode & 3) == 2) {
        const KernelFileMessage* message = FindKernelReadMessage(KitErrorNumber(dbErrCode));
        AfxMessageBox(message ? message->text : "utReadModel Error code is not defined", MB_OK);
        dbErrCode = 0;
        // A message with opens set only informs: the model is kept and used.
        if (!message || !message->opens) {
            if (model > 0) prDelModel(model);
            dbErrCode = 0;
            return false;
        }
    }
    if (model <= 0) return false;
    part.model = model;
    prPushModel(model);
    int count = 0;
    rbBNumber(&count);
    // The first body with status 1 is taken; later ones are ignored.
    for (int b = 1; b <= count && !part.body; ++b)
        if (rbBInStatus(b) == 1) part.body = b;
    prPopModel();
    if (!part.body) DeleteReadPart(part);
    return part.body != 0;
}

void DeleteReadPart(ReadPartModel& part)
{
    // The current model is not deleted here. The record is cleared in either case, so a second
    // call deletes nothing.
    if (part.model > 0 && rbMInStatus(part.model) == 1 && part.model != rbMCurrent()) prDelModel(part.model);
    dbErrCode = 0;
    part = {};
}

CString PartImportText(const ReadPartModel& part)
{
    // $adapt2 makes the copy's own frame current, and that frame goes along with the copy: the work frame is made
    // current again at once, so that the points, vectors and planes after it are read in the work frame.
    return FormatString("$strdrg #B{BID[%d,%d]} $import2 $enddrg $adapt2 #F{FID[%d,1]} #F{FID[%d,%d]} $posbd2 "
                        "#F{FID[%d,%d]} $selfrm $pop",
                        part.model, part.body, rbMCurrent(), rbMCurrent(), rbFCurrent(), rbMCurrent(), rbFCurrent());
}

CString PartFrameText(const CString& frameText, const double scale[3])
{
    return FormatString(" %s #F{FID[1]} $selfrm $exch $dup #m{2} $F2h #K{4} "
                        "#K{1} $roll #v{Coord[%f,%f,%f]} $SetBMatrix $exch $delfrm $exch $selfrm $pop"
                        // The copy became the current body: the work frame, and with it the user's body, comes back.
                        " #F{FID[%d,%d]} $selfrm $pop",
                        frameText.c_str(), scale[0], scale[1], scale[2], rbMCurrent(), rbFCurrent());
}

void PartScale(const ReadPartModel& part, double scale[3])
{
    scale[0] = scale[1] = scale[2] = 1;
    // The body number counts within the part's model, so that model must be current during the
    // lookup.
    prPushModel(part.model);
    GetBodyPlacementScale(part.body, scale);
    prPopModel();
}

CString OuterFenceText(const CString& path)
{
    // Only the name of the last folder is searched, not the file name or the folders above it.
    return PartFolderName(path).Find("外柵") >= 0 ? " $dup $B2S { #m{1} $SetSGroupID $pop } $map " : "";
}

bool IsScaledOlderPart(const CString& path, const char* olderExtension)
{
    const int length = int(std::strlen(olderExtension));
    return g_cSystemSettings.m_bQ3dScale && path.GetLength() >= length &&
           path.Right(length).CompareNoCase(olderExtension) == 0;
}
