#pragma once
// Fast forms of the two number-text round trips every sketch coordinate goes
// through on its way to a pixel: the snap to hundredths through the "0.00"
// text, and the negation of world y through its 15-digit text. Both give
// exactly what the text route gives; where the binary arithmetic cannot
// tell (a value within a hair of a rounding tie or of a whole pixel), they
// take the text route themselves or say so.
namespace PixelSnap {

// The value formatted with "0.00" and read back, as single precision; 0 for
// text that does not read back.
float ToHundredths(double value);

// Sets pixel to TruncToInt(NegateViaText(y) * scale) and returns true when
// that is certain from binary arithmetic alone; returns false (pixel left
// alone) when only the text route can decide.
bool NegatedScaled(float y, float scale, int& pixel);

}  // namespace PixelSnap
