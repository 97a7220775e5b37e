#pragma once
// The planner core: owns the crane holder and the drawing layer, puts the view
// transform on a canvas and composes the whole scene. The screen bitmap and
// the printed page (app/PlanerPage) are drawn by the same ComposeScene.
#include <memory>
#include <optional>
#include <string>

#include "app/PlanerForm.h"
#include "crane/Ccranes.h"
#include "geometry/Cvector3d.h"
#include "platform/PixelRect.h"
#include "view/Cdraw.h"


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
    // The device pixels ComposeScene puts the watermark into for the same
    // canvas and rectangle; none without a watermark. Leaves the view as it
    // is (it sets the canvas's font, as composing does), so the watermark can
    // be made ready for a scene before it is composed.
    std::optional<cRect> WatermarkBox(Canvas& canvas, int L, int T, int R, int B) const;
    void ForwardPrimitive(Canvas& canvas, int type, const cVector3D& P1, const cVector3D& P2, PenMode mode,
                          bool selected, int handleMode, int colour);
    // The view span in display units (feet while the unit is imperial).
    float Span() const;

    cPlanerForm* Form = nullptr;
    std::unique_ptr<cDraw> Draw;
    std::unique_ptr<cCranes> Cranes;
    cVector3D ViewOffset{-15, 0, 0};

private:
    // The scene's origin on the canvas and its pixels per display unit.
    struct ViewPlacement {
        int x = 0;
        int y = 0;
        float scale = 0;
    };
    ViewPlacement PlaceView(Canvas& canvas, int L, int T, int R, int B) const;
};
