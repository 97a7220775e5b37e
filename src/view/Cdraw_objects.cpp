// Rendering of the sketch objects, their handles and drag previews.
#include "view/Cdraw.h"

#include "sketch/Cobjectlist.h"

void cDraw::AddObject(int, const cVector3D&, const cVector3D&, const std::string&) {}
void cDraw::MoveSelectedObjects(float, float) {}
void cDraw::DrawObjects(Canvas&) {}
void cDraw::DrawObject(Canvas&, int) {}
void cDraw::DrawPrimitive(Canvas&, int, const cVector3D&, const cVector3D&, PenMode, bool, int, int) {}
void cDraw::DrawHandle(Canvas&, int, int, int) {}
void cDraw::DrawSelectionPreview(Canvas&, float, float, cSizeTexts&) {}
void cDraw::DrawObjectPreview(Canvas&, int, double, double, cSizeTexts&) {}
void cDraw::ShowPreviewSize(cVector2D&, cVector2D&, double, double, cSizeTexts&) {}
float cDraw::DirectionAngle(const cVector2D&, const cVector2D&) const { return 0; }
