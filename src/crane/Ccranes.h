#pragma once
// The crane holder: owns the current crane record, knows the main window
// (through a narrow interface) and keeps the boom geometry computed from the
// boom edit fields.
#include <memory>

#include "crane/BoomForm.h"
#include "crane/Ckran.h"

class Canvas;

struct cPoint2 {
    double x = 0;
    double y = 0;
};
struct cPoint3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

class cCranes {
public:
    explicit cCranes(int unitMode = 0);
    ~cCranes();

    void AttachForm(cBoomForm* form);
    void UpdateBoomGeometry();
    void DrawCrane(float scale, Canvas& canvas, float angleOffset);  // scale: pixels per display unit
    void DrawBoom(float scale, Canvas& canvas, float angleOffset);

    cBoomForm* ownerForm = nullptr;
    std::unique_ptr<cKran> crane;
    cPoint3 basePosition;
    cPoint2 boomPivot;
    cPoint2 mainBoomTip;
    cPoint2 extensionBase[2];
    cPoint2 extensionTip;
};
