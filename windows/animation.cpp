// Animated GIFs through QMovie.
#include "animation.h"

#include "folder_pictures.h"
#include "shell.h"

#include <QDir>
#include <QLabel>
#include <QMovie>

void playAnimation(QLabel* place, const QString& fileName) {
    const QString path = QDir(Shell::current().programFolder()).filePath(fileName);
    QMovie* movie = folderAnimation(path, place);
    if (!movie)
        return;
    if (!movie->isValid() || !movie->jumpToFrame(0)) {
        delete movie;
        return;
    }
    // A picture bigger than its place is shrunk to fit; a smaller one keeps its size.
    const QSize frame = movie->currentImage().size();
    if (frame.width() > place->width() || frame.height() > place->height())
        movie->setScaledSize(frame.scaled(place->size(), Qt::KeepAspectRatio));
    place->setMovie(movie);
    movie->start();
}
