/*
 * Routes WM_CHAR to OnChar, which records each character message.
 */
#include "CharParent.h"

BEGIN_MESSAGE_MAP(CharParent, CFrameWnd)
    ON_WM_CHAR()
END_MESSAGE_MAP()
