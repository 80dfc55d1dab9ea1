// Models made from the shapes of another program's file: one body a shape group, each body with a work frame on
// the world axes (the first one current) as bodies made in the program have, and a history that starts there.
#pragma once

#include <vector>

#include <TopoDS_Shape.hxx>

namespace kit {

// A new model of one body for each entry's shells; its number. The current model stays.
int createReadModel(const std::vector<std::vector<TopoDS_Shape>>& bodyShells);

}  // namespace kit
