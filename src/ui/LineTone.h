#pragma once
// LineTone: how a line of the log is coloured: as text, or as a line the
// program sent, in a colour of its own (ui/SentLineColour.h). Toolkit-free,
// so that whatever spells log lines can say which were sent.

enum class LineTone : unsigned char { Plain, Sent };
