/*
 * Fills the map that leads from a command id to the function creating its command. Only creators
 * are stored, so no command object is built here. Several ids may share one class, and because
 * entries are assigned by index, the last assignment for an id is the one that counts.
 */
#include "AppCommands.h"

#include "AboutCommand.h"
#include "CaptureCommand.h"
#include "framework/ElementPickCommand.h"
#include "FileCommands.h"
#include "FileNewCommand.h"
#include "HelpCommands.h"
#include "HistoryCommands.h"
#include "ImageCommands.h"
#include "LoadImageCommand.h"
#include "PrintCommands.h"
#include "SaveImageCommand.h"

void RegisterAppCommands(std::map<int, CommandCreator>& classes)
{
    // Both ids lead to one class, but its OnCommand goes on only for ID_FILE_NEW, which is 57600
    // in MFC; under another id it ends at once.
    for (int id : {57600, 30000}) classes[id] = &CreateCommandOf<CFileNewCommand>;
    for (int id : {57601, 30010}) classes[id] = &CreateCommandOf<COpenCommand>;
    classes[57603] = &CreateCommandOf<CSaveCommand>;
    classes[57604] = &CreateCommandOf<CSaveAsCommand>;
    classes[30020] = &CreateCommandOf<CLoadStudioCommand>;
    classes[30021] = &CreateCommandOf<CSaveStudioCommand>;
    classes[57606] = &CreateCommandOf<CPrintSetupCommand>;
    classes[57607] = &CreateCommandOf<CPrintCommand>;
    classes[57609] = &CreateCommandOf<CPrintPreviewCommand>;
    classes[57643] = &CreateCommandOf<CUndoCommand>;
    classes[39003] = &CreateCommandOf<CScreenCaptureCommand>;
    classes[57644] = &CreateCommandOf<CRedoCommand>;
    classes[57664] = &CreateCommandOf<CAboutCommand>;
    classes[30058] = &CreateCommandOf<CSaveBmpCommand>;
    classes[30059] = &CreateCommandOf<CSaveTiffCommand>;
    classes[30060] = &CreateCommandOf<CSaveJpegCommand>;
    classes[30061] = &CreateCommandOf<CSaveQtvrCommand>;
    classes[30066] = &CreateCommandOf<CSavePngCommand>;
    classes[30067] = &CreateCommandOf<CCopyImageCommand>;
    classes[30068] = &CreateCommandOf<CSaveImageCommand>;
    classes[30089] = &CreateCommandOf<CLoadImageCommand>;
    classes[31002] = &CreateCommandOf<CElementPickCommand>;
    // Three help ids share one class, while the readme has its own.
    for (int id : {36011, 57666, 57670}) classes[id] = &CreateCommandOf<CHelpCommand>;
    classes[38003] = &CreateCommandOf<CReadmeCommand>;
}
