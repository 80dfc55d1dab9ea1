// Dialog templates: the element property sheet's information page (1138: the report 4101).
#include "DialogStyles.h"

namespace {

const AfxDialogControl kPageInformationControls[] = {
    {4101, "EDIT", "", kResultEdit, 6, 6, 288, 190},
};
const AfxDialogTemplate kPageInformation = {1138, "情報", kPage, 0, 0, 300, 202, kPanelFont, 9,
                                            kPageInformationControls};
const AfxResourceRegistration s_pageInformation("KORVEN", kPageInformation);

}  // namespace
