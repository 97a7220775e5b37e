#pragma once
// The planner core: owns the crane holder and the drawing layer, puts the view
// transform on a canvas and composes the whole scene. The screen bitmap and
// the printed page are drawn by the same ComposeScene.
#include <memory>
#include <string>

#include "app/PlanerForm.h"
#include "crane/Ccranes.h"
#include "geometry/Cvector3d.h"
#include "view/Cdraw.h"

class QImage;
class QPaintDevice;
class QPicture;
class QPrinter;

struct cRect {
    int L = 0;
    int T = 0;
    int R = 0;
    int B = 0;
};

class cPlaner {
public:
    cPlaner();
    ~cPlaner();
    cPlaner(const cPlaner&) = delete;
    cPlaner& operator=(const cPlaner&) = delete;

    void AttachForm(cPlanerForm* form);
    void SelectCraneType(int type);
    // Sets the transform on the canvas (scale, origin) and returns the visible
    // rectangle in the canvas's new logical coordinates.
    cRect ApplyView(Canvas& canvas, int L, int T, int R, int B);
    void ComposeScene(Canvas& canvas, int L, int T, int R, int B);
    void ForwardPrimitive(Canvas& canvas, int type, const cVector3D& P1, const cVector3D& P2, PenMode mode,
                          bool selected, int handleMode, int colour);
    // The printed page (mode 0: into the preview picture, whose size is the
    // page's size in preview pixels; mode 1: one page on the printer, the
    // job titled jobTitle). Nothing happens without a printer.
    void RenderPage(int mode, QPrinter* printer, QImage* preview, const std::string& jobTitle);
    // Records the scene for a drawing area of width x height target pixels;
    // fonts given in points come out at their physical size on the target.
    void CreatePageMetafile(QPaintDevice& target, QPicture& metafile, int width, int height);
    // The view span in display units (feet while the unit is imperial).
    float Span() const;

    cPlanerForm* Form = nullptr;
    std::unique_ptr<cDraw> Draw;
    std::unique_ptr<cCranes> Cranes;
    cVector3D ViewOffset{-15, 0, 0};
};
