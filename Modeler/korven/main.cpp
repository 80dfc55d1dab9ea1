// The main program: its program-wide objects, made before the application starts and gone after it
// ends, and the run of the application object.
#include "Formcore.h"
#include "Meshlane.h"
#include "korven/ModelerApp.h"
#include "plugins/PlugInManager.h"
#include "Shelfbook.h"

namespace {

CShelfbook s_shelfbook;
CPlugInManager s_plugInManager;
CFormcore s_formcore;
CMeshlane s_meshlane;
CModelerApp s_application;

}  // namespace

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
