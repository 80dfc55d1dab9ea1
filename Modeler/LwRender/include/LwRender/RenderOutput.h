// Opening and closing the kit's output drivers for a render. While a window render runs, the callbacks
// installed on the window driver copy every scan line into the render image buffer, move a progress
// bar and answer the interrupt poll with an abort when one was requested; each then calls the driver's
// own callback. Closing an output that includes the window driver sends "RENDERING_DONE" to that
// driver's window. Only one output is open at a time.
#pragma once

#include "AfxTypes.h"
#include "WinMessages.h"
#include "lw/li.h"

class CWnd;

// Output types: 1 BMP, 2 TIFF, 5 JPEG, 6 JPEG reopened for a QuickTime VR movie, -1 the window.
enum RenderOutputType {
    kRenderOutputWindow = -1,
    kRenderOutputBmp = 1,
    kRenderOutputTiff = 2,
    kRenderOutputLwi = 3,
    kRenderOutputJpeg = 5,
    kRenderOutputMovie = 6,
};

// Opens the driver of the type (window: the given window; file: the path) at the size; with a window
// the callbacks of this module are installed. Unless the keep-buffer flag is set the buffer is
// resized to the size when it differs and, unless keepContents, filled with 255. 1, the output open,
// or 0 when the file cannot be opened or the buffer not allocated.
int OpenRenderOutput(int type, HWND window, int width, int height, const char* path, BOOL keepContents,
                     CWnd* progressBar);
// A BMP file and the window driver at once: the BMP driver current, the window driver enabled beside
// it. The buffer is sized and filled whatever the keep-buffer flag.
int OpenRenderFileWindowOutput(HWND window, int width, int height, const char* path, BOOL keepContents,
                               CWnd* progressBar);
LtFile GetRenderOutputFile();
// Closes the output file; when the output includes the window driver, sends "RENDERING_DONE" to its
// window; 1.
int CloseRenderOutput();
int IsRenderOutputOpen();
// The next interrupt poll answers an abort (once).
void RequestRenderAbort();
void ClearRenderAbort();
// While set, driver set-ups neither resize nor clear the buffer (a render over a prepared picture).
void SetRenderKeepBuffer(BOOL keep);
BOOL GetRenderKeepBuffer();
// The callback this module installs on the window driver for the id (each does its work on the render
// image buffer, then calls the driver's own); null for the flush, which it leaves to the driver.
LtCallback RenderOutputCallback(int32_t id);
// TRUE once the window driver's own callbacks were fetched in this run of the kit.
BOOL HaveWindowDriverCallbacks();
// Forgets the fetched callbacks and every output state: the kit has stopped.
void ResetRenderOutput();
