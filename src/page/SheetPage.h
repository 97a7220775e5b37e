#pragma once
// The sheet's page and its scene metafile: the Qt side of the planner core,
// kept out of SceneComposer so that the core needs no Qt. The same page goes to
// the preview, the printer (app/PagePrinting) and the exported files.
#include <string>

#include "sheet/DrawingScale.h"

class QImage;
class QPaintDevice;
class QPicture;
class QtCanvas;
class SceneComposer;
struct CraneData;
struct SheetDrawing;
struct SheetFields;

// Draws the whole page on a canvas attached to device, whose W x H pixels
// stand for a page pageWidthMM millimetres wide: the scene, the sheet block,
// frame, header, logo and footer. The scene goes straight to the device,
// cut to the drawing area, as CreatePageMetafile would record it. Nothing
// happens without the planner's form.
void DrawPage(SceneComposer& planer, QtCanvas& canvas, QPaintDevice& device, int W, int H, int pageWidthMM,
              const SheetFields& fields, const CraneData& crane);
// The page into the preview picture, whose size is the page's in preview pixels.
void RenderPreviewPage(SceneComposer& planer, QImage& preview, int pageWidthMM, const SheetFields& fields,
                       const CraneData& crane);
// Records the scene for a drawing area of width x height target pixels (as
// DrawPage draws it, for a caller that needs it as a picture);
// fonts given in points come out at their physical size on the target.
// Without a sheet's drawing it is the view's scene as on the screen. Returns
// where the scene went.
ScenePlacement CreatePageMetafile(SceneComposer& planer, QPaintDevice& target, QPicture& metafile, int width, int height,
                                  const SheetDrawing* drawing = nullptr);
