/*
 * Runs the modeller inside a temporary folder so that preset models can be built by kernel texts
 * and saved. The constructor starts the program and the destructor takes it down, so callers check
 * Started before asking for documents. AddBlock builds on AddBody and BlockText, and AddBody sends
 * its texts through RunTexts.
 */
#include "PresetProgram.h"

#include "FileReplace.h"
#include "FrameWnd.h"
#include "Helper.h"
#include "KitModel.h"
#include "Wnd.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "shell/PackedImage.h"
#include "shell/SplashWnd.h"

#include <cstdlib>

PresetProgram::PresetProgram()
{
    char pattern[] = "/tmp/kiravel-presets-XXXXXX";
    if (!mkdtemp(pattern)) return;
    m_root = pattern;
    // Both variables are set before the program starts, so that settings and data looked up
    // through them land in the temporary folder.
    setenv("XDG_CONFIG_HOME", (m_root / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (m_root / "data").c_str(), 1);
    if (!AfxWinInit()) return;
    CSplashWnd::EnableSplashScreen(FALSE);
    m_started = m_app.InitInstance() != FALSE;
}

PresetProgram::~PresetProgram()
{
    // The window goes first, then its pending messages, then the application; the folder is
    // removed after them.
    if (m_started) {
        if (m_app.m_pMainWnd) m_app.m_pMainWnd->DestroyWindow();
        AfxPumpMessage();
        m_app.ExitInstance();
    }
    std::error_code error;
    if (!m_root.empty()) std::filesystem::remove_all(m_root, error);
}

CModelerDoc* PresetProgram::NewDocument()
{
    CModelerAppServices* services = GetModelerAppServices();
    return services ? services->NewModelDocument() : nullptr;
}

void PresetProgram::Close(CModelerDoc* document)
{
    // Clearing the flag before WM_CLOSE keeps the close from asking about unsaved changes.
    document->SetModifiedFlag(FALSE);
    POSITION at = document->GetFirstViewPosition();
    CView* view = at ? document->GetNextView(at) : nullptr;
    if (CFrameWnd* frame = view ? view->GetParentFrame() : nullptr) frame->SendMessage(WM_CLOSE);
    AfxPumpMessage();
}

bool RunTexts(CModelerDoc& document, const std::vector<CString>& texts)
{
    // Texts that ran before the failing one are not undone.
    for (const CString& text : texts)
        if (!document.ExecuteCommand(text, 1, 0)) return false;
    return true;
}

int AddBody(CModelerDoc& document, double x, double y, double z, const CString& shapes)
{
    // A new frame is placed in the current one: frame 1 first, so that every body's place is in the model's.
    const CString frame = FormatString(
        "#F{FID[1]} $selfrm $pop #h{Plane[[%f,%f,%f],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;", x, y, z);
    return RunTexts(document, {frame, shapes}) ? rbBCurrent() : 0;
}

int AddBlock(CModelerDoc& document, double x, double y, double z, double width, double depth, double height)
{
    // The new frame already carries the place, so the block sits at that frame's origin.
    return AddBody(document, x, y, z, BlockText(0, 0, 0, width, depth, height) + ";");
}

CString BlockText(double x, double y, double z, double width, double depth, double height)
{
    // No closing ";" here, so that a caller can append a further operation, such as a cut, before
    // ending the text.
    return FormatString("#c{Coord[%f,%f,%f]} #l{%f} #l{%f} #l{%f} $Block", x, y, z, width, depth, height);
}

bool WritePicture(CModelerDoc& document, const CString& path, int size)
{
    const std::vector<BYTE> bytes = PackedImageFileBytes(document.RenderPreviewImage(size, size));
    return !bytes.empty() && AfxWriteFileReplacing(path.c_str(), bytes.data(), bytes.size());
}
