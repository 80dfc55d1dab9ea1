/*
 * Routes the registered rendering-done message to the window's counting handler.
 */
#include "BridgeFixture.h"

BEGIN_MESSAGE_MAP(CRenderTargetWnd, CWnd)
    ON_REGISTERED_MESSAGE(g_nRenderingDone, OnRenderingDone)
END_MESSAGE_MAP()
