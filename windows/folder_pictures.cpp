// Pictures read from a file opened without waiting on what is no file.
#include "folder_pictures.h"

#include "regular_file.h"

#include <QFile>
#include <QImageReader>
#include <QMovie>
#include <QPixmap>
#include <memory>

QPixmap folderPicture(const QString& path) {
    QFile file(path);
    if (openRegularFile(file, QIODevice::ReadOnly) != Found::File)
        return {};
    return QPixmap::fromImage(QImageReader(&file).read());
}

QMovie* folderAnimation(const QString& path, QObject* parent) {
    auto file = std::make_unique<QFile>(path);
    if (openRegularFile(*file, QIODevice::ReadOnly) != Found::File)
        return nullptr;
    auto* movie = new QMovie(file.get(), QByteArray(), parent);
    file.release()->setParent(movie); // read for as long as the movie plays
    return movie;
}
