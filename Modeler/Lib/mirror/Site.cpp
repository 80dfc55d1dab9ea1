#include "Site.h"

#include "Archive.h"

IMPLEMENT_SERIAL(CSite, CFrame, 0)

CSite::CSite() : CFrame(1)
{
    name = "敷地";
}
