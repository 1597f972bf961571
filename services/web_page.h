// Opening a web page in the player's browser.
#pragma once

#include <QString>

class QWidget;

// Starts the program that the desktop opens web pages with, as its desktop entry says, giving it
// address; a browser that cannot be found or started is reported in a message box owned by owner.
void OpenWebPage(const QString& address, QWidget* owner);
