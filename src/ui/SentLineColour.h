#pragma once
// SentLineColour: the colour the log gives the lines the program sent, so
// that they stand apart from what was received whatever colours the log has
// been given. It is the first of a few clearly different colours that reads
// well on the background (a contrast of at least 4.5 : 1, as for body text)
// and is plainly not the text colour; where none does, the one with the
// most contrast. Toolkit-free; painted by the log window.

namespace sentline {

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
  constexpr bool operator==(const Rgb&) const = default;
};

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double contrast(Rgb a, Rgb b);

// The colour of sent lines on `background` beside received `text`.
Rgb colourFor(Rgb background, Rgb text);

}  // namespace sentline
