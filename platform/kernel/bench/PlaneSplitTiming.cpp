/*
 * Times a single splitter run that divides the shells of one body by a plane, and counts the
 * solids that come out. The shells are gathered before the clock starts and the solids are counted
 * after it stops, so neither adds to the result.
 */
#include "PlaneSplitTiming.h"

#include <chrono>

#include <BRepAlgoAPI_Splitter.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <gp_Pln.hxx>

#include "Lookup.h"
#include "Model.h"

double PlaneSplitSeconds(int body, const double plane[9], int* pieces)
{
    const kit::Body* b = kit::bodyIfLive(kit::currentModel(), body);
    TopTools_ListOfShape arguments, tools;
    for (const kit::Shell& shell : b->shells)
        arguments.Append(shell.shape);
    const gp_Pln cut(gp_Ax3(gp_Pnt(plane[0], plane[1], plane[2]), gp_Dir(plane[3], plane[4], plane[5]),
                            gp_Dir(plane[6], plane[7], plane[8])));
    const auto start = std::chrono::steady_clock::now();
    // Making the bounded face from the plane belongs to the measured time, as the splitter needs a
    // face for its tool.
    tools.Append(BRepBuilderAPI_MakeFace(cut, -1e5, 1e5, -1e5, 1e5).Face());
    BRepAlgoAPI_Splitter splitter;
    splitter.SetArguments(arguments);
    splitter.SetTools(tools);
    splitter.Build();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    *pieces = 0;
    for (TopExp_Explorer s(splitter.Shape(), TopAbs_SOLID); s.More(); s.Next())
        ++*pieces;
    return seconds;
}
