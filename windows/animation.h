// The animations of the win screen and the top-20 table: GIFs of the program's folder.
#pragma once

#include <QString>

class QLabel;

// Plays the GIF in the place; one that is missing or unreadable leaves the place empty.
void playAnimation(QLabel* place, const QString& fileName);
