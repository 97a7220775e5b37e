#pragma once
// The sketch of a plan (metres) to and from the object list (display units).
#include <vector>

#include "plan/PlanState.h"

class cObjectList;

// toMetres: metres per display unit (1, or Units::MetresPerFoot in feet).
std::vector<SketchItem> SketchFromObjects(const cObjectList& objects, double toMetres);
// Replaces every object of the list; fromMetres is display units per metre.
void ObjectsFromSketch(cObjectList& objects, const std::vector<SketchItem>& sketch, double fromMetres);
