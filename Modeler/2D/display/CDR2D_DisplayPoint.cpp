/*
 * Gives the display point its MFC run-time class and dynamic creation.
 */
#include "2D/CDR2D_DisplayPoint.h"

IMPLEMENT_DYNCREATE(CDR2D_DisplayPoint, CObject)
