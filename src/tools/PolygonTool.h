#pragma once
// Polygons: every click adds a corner (a press, a drag and a release add
// two), a right click ends the polygon. A corner on the one before is not
// added, and a polygon of its first corner alone is dropped.
#include "tools/ShapeTool.h"

class PolygonTool : public ShapeTool {
public:
    PolygonTool();
    std::string HintKey(ToolHost& host) const override;

protected:
    void Begin(ToolHost& host, const Vector3D& at) override;
    void Continue(ToolHost& host, const Vector3D& at) override;
    void Finish(ToolHost& host) override;
};
