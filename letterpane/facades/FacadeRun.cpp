#include "FacadeRun.h"

#include "Dialog.h"
#include "LetterpaneResource.h"
#include "Resources.h"

int RunLetterpaneDialog(CDialog& dialog)
{
    const AfxResourceSetScope resources(kLetterpaneResourceSet);
    return dialog.DoModal() == IDOK ? IDOK : IDCANCEL;
}
