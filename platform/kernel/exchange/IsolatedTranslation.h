// Translations of other programs' files, run by Open CASCADE in a child process.
//
// The translators trust their input: a damaged file makes them follow empty handles, read past arrays or loop. A
// signal turned into an exception would leave the library's half-built objects, locks and heap behind in the
// program, and no handler stops a loop or a stack overflow; so the translation runs apart, bounded in time, and only
// the shapes it made come back, as checked shape set bytes.
#pragma once

#include <chrono>
#include <functional>

#include <TopoDS_Shape.hxx>

namespace kit {

// Runs translate in a child process and hands back the compound it returned. A null shape when it returned none or
// no compound, threw, ended by a signal or ran longer than limit (the child is then killed). The messages Open
// CASCADE's default messenger took in the child are sent to it again here, in their order, unless the child ended
// by a signal or was killed.
TopoDS_Shape translateIsolated(const std::function<TopoDS_Shape()>& translate, std::chrono::milliseconds limit);

}  // namespace kit
