// A picture of the window's design in a label of its own.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QString>

inline QLabel* pictureLabel(QWidget* parent, const QString& name, const QString& resource,
                            const QRect& place) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setPixmap(QPixmap(resource));
    label->setScaledContents(true);
    return label;
}
