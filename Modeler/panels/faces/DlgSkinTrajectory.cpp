/*
 * Shows three picture buttons and closes with IDOK as soon as one is clicked, leaving 1, 2 or 3 in
 * m_nChoice.
 */
#include "panels/DlgSkinTrajectory.h"

#include "AfxException.h"
#include "DataExchange.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

namespace {

constexpr int kFirstButton = 4201;
// The normal picture comes first and the pressed one second, in the order of the button ids from
// kFirstButton on.
constexpr UINT kPictures[3][2] = {{IDB_SKIN_ONE_SHELL, IDB_SKIN_ONE_SHELL_PRESSED},
                                  {IDB_SKIN_TRAJECTORY, IDB_SKIN_TRAJECTORY_PRESSED},
                                  {IDB_SKIN_TWO_SHELLS, IDB_SKIN_TWO_SHELLS_PRESSED}};

}  // namespace

BEGIN_MESSAGE_MAP(CDlgSkinTrajectory, CDialog)
    ON_BN_CLICKED(4201, OnOneShell)
    ON_BN_CLICKED(4202, OnTrajectory)
    ON_BN_CLICKED(4203, OnTwoShells)
END_MESSAGE_MAP()

CDlgSkinTrajectory::CDlgSkinTrajectory(CWnd* pParent) : CDialog(IDD_SKIN_TRAJECTORY, pParent) {}

void CDlgSkinTrajectory::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Attaches the button objects to their windows. The base OnInitDialog runs this exchange, so
    // it has to come before the bitmaps are loaded and the buttons resized.
    for (int i = 0; i < 3; ++i) DDX_Control(pDX, kFirstButton + i, m_buttons[i]);
}

BOOL CDlgSkinTrajectory::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    for (int i = 0; i < 3; ++i) {
        // A picture that cannot be loaded raises a resource exception, so the panel does not open
        // with a blank button.
        if (!m_buttons[i].LoadBitmaps(kPictures[i][0], kPictures[i][1])) AfxThrowResourceException();
        m_buttons[i].SizeToContent();
    }
    return TRUE;
}

void CDlgSkinTrajectory::OnOneShell()
{
    Choose(1);
}

void CDlgSkinTrajectory::OnTrajectory()
{
    Choose(2);
}

void CDlgSkinTrajectory::OnTwoShells()
{
    Choose(3);
}

void CDlgSkinTrajectory::Choose(int choice)
{
    // The choice is stored before the dialog ends, and a cancelled panel leaves m_nChoice as it
    // was.
    m_nChoice = choice;
    EndDialog(IDOK);
}
