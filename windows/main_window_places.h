// Where the main window's controls stand, by name, in pixels within their containers.
#pragma once

#include <QRect>
#include <QStringView>

// The place of a control of the main window's design; an unknown name has no place.
QRect placeOf(QStringView control);
