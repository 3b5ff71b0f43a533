#pragma once
// TopBar: builds Panel1, the bar across the top of the main window, with the
// port settings (BTConnect .. ComStopBits, AutoConnect), the separation time
// (TimeOutRx, TimeOutAns), the log filter, the font size arrows and the log,
// colour, mode and about buttons, each at its design geometry with its design
// caption and hint. It stores every control in its named member of the form
// and connects nothing: the controllers do. Called once by TForm1's
// constructor, after the form has its font.

class TForm1;

void buildTopBar(TForm1& form);
