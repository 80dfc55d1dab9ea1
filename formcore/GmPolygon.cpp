#include "GmPolygon.h"

CGmPolygon::CGmPolygon() = default;

CGmPolygon::~CGmPolygon() = default;
