#pragma once
// LogViews: builds the two log views of the main window in the same
// rectangle: MainWindow, the live log (read-only), and SecondWindow, the
// editable pause view on the tooltip colour, hidden at start. Both carry the
// double-click hint and an always-shown vertical scroll bar. Their heights
// follow the window through the layout applier. Called once by TForm1's
// constructor.

class TForm1;

void buildLogViews(TForm1& form);
