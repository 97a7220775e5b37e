#pragma once
// Side interface of a canvas that paints on a surface of known size. The
// drawing layer asks it which logical rectangle can receive pixels at all and
// skips figures that lie wholly outside, which is what keeps a large sketch
// cheap when most of it is panned out of view. Canvases without it (the
// recording canvas, pictures, printers) are given every figure.
class VisibleArea {
public:
    virtual ~VisibleArea() = default;
    // The rectangle in logical coordinates (right and bottom exclusive) that
    // can receive pixels under the current origin and clip; false when the
    // canvas cannot tell.
    virtual bool VisibleRect(int& left, int& top, int& right, int& bottom) const = 0;
};
