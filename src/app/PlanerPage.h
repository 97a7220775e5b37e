#pragma once
// The printed page and its scene metafile: the Qt side of the planner core,
// kept out of cPlaner so that the core needs no Qt.
#include <string>

class QImage;
class QPaintDevice;
class QPicture;
class QPrinter;
class cPlaner;

// The printed page (mode 0: into the preview picture, whose size is the
// page's size in preview pixels; mode 1: one page on the printer, the job
// titled jobTitle). Nothing happens without a printer.
void RenderPage(cPlaner& planer, int mode, QPrinter* printer, QImage* preview, const std::string& jobTitle);
// Records the scene for a drawing area of width x height target pixels;
// fonts given in points come out at their physical size on the target.
void CreatePageMetafile(cPlaner& planer, QPaintDevice& target, QPicture& metafile, int width, int height);
