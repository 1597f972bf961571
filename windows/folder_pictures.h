// Pictures and animations of the program's folder, opened as the files the game keeps are, so
// that a pipe or a device in a picture's place is a picture that cannot be read, not a wait.
#pragma once

class QMovie;
class QObject;
class QPixmap;
class QString;

// The picture, decoded for the window that shows it and kept out of Qt's pixmap cache; a null
// one when it is missing, unreadable or no file.
QPixmap folderPicture(const QString& path);
// The animation, reading from the file it opened; nullptr when there is no file to read.
QMovie* folderAnimation(const QString& path, QObject* parent);
