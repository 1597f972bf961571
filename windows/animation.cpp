// Animated GIFs through QMovie.
#include "animation.h"

#include "shell.h"

#include <QDir>
#include <QLabel>
#include <QMovie>

void playAnimation(QLabel* place, const QString& fileName) {
    const QString path = QDir(Shell::current().programFolder()).filePath(fileName);
    auto* movie = new QMovie(path, QByteArray(), place);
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
