/*
 * Ties the numeric ids of the creation commands to factories for their command classes. It has to
 * run before a command with one of these ids can be made through that registration.
 */
#include "2D/CreationCommands.h"

#include "ArcCommands.h"
#include "EllipseCommands.h"
#include "HatchCommands.h"
#include "LineCommands.h"
#include "TextCommands.h"

void RegisterCreationCommands()
{
    RegisterDrawingCommandClass(37561, &CreateDrawingCommand<CReg_Line>);
    RegisterDrawingCommandClass(37631, &CreateDrawingCommand<CReg_Rect>);
    RegisterDrawingCommandClass(37562, &CreateDrawingCommand<CReg_Lines>);
    // Two ids share this class.
    RegisterDrawingCommandClass(37632, &CreateDrawingCommand<CReg_Lines>);
    RegisterDrawingCommandClass(37565, &CreateDrawingCommand<CReg_Curve>);
    RegisterDrawingCommandClass(37583, &CreateDrawingCommand<CReg_Hatching1>);
    RegisterDrawingCommandClass(37660, &CreateDrawingCommand<CReg_Hatching2>);
    RegisterDrawingCommandClass(37563, &CreateDrawingCommand<CReg_Circle>);
    RegisterDrawingCommandClass(37564, &CreateDrawingCommand<CReg_Arc>);
    RegisterDrawingCommandClass(37619, &CreateDrawingCommand<CReg_Ellipse1>);
    // 37619 and 37621 share a class as well; IsArcCommand checks the id and adds the two angle
    // steps for 37621, as it does for 37620 below.
    RegisterDrawingCommandClass(37621, &CreateDrawingCommand<CReg_Ellipse1>);
    RegisterDrawingCommandClass(37618, &CreateDrawingCommand<CReg_Ellipse2>);
    RegisterDrawingCommandClass(37620, &CreateDrawingCommand<CReg_Ellipse2>);
    RegisterDrawingCommandClass(37566, &CreateDrawingCommand<CReg_Text>);
}
