// The side windows that the rules open, by name.
#pragma once

#include "screen.h"

#include <QString>

class SideWindow;

// Touches the window: loads it (running its load step) unless it is loaded already.
SideWindow* loadPopup(Popup which);
// Her complaint, for the load step of a complaint pop-up.
QString complaintOf(Popup which);
// Writes a result label of the win screen; the first write loads it.
void setWinLabel(WinLabel which, const QString& text);
