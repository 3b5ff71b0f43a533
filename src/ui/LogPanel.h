#pragma once
// LogPanel: builds the strip between the log and the macro panel: the clock
// label TextTime, the output mode box OutMode (VisTime, RBASCII selected,
// RBHEX), the send mode box InputMode (Label1, the four send-mode radio
// buttons with RBManual selected, PeriodTX, SendAsReconn and the hidden
// CiklSend, set in rows at their captions' widths) and the statistics box
// PStats with its counters and BTClrStat. PStats starts at the panel's right
// edge; the layout applier keeps it there. Stores every control in its named
// member of the form and connects nothing. Called once by TForm1's
// constructor.

class TForm1;

void buildLogPanel(TForm1& form);
