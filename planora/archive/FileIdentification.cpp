/*
 * Defines the identification table; only its first four entries are 11 bytes long.
 */
#include "FileIdentification.h"

const char* const g_pszFileIdentifications[7] = {
    "QDW.VANTREL",   // drawing
    "QDP.VANTREL",   // parts
    "QDN.VANTREL", "QDK.VANTREL", "NT", "NP", "NP",
};
