// The game's fonts, by the names its windows were drawn with, with fallbacks for this desktop.
#pragma once

#include <QFont>
#include <QString>

inline QFont gameFont(const QString& family, qreal points, bool bold = false) {
    QFont f(family);
    f.setFamilies({family, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}
