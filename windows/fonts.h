// The game's fonts. Its windows name the faces they were drawn with; each is mapped to a
// family that the game installs, so that it looks the same on every machine.
#pragma once

#include <QFont>
#include <QString>

// MS Sans Serif and Arial share one sans-serif with Arial's widths; Arial Black a heavy one.
inline QFont gameFont(const QString& family, qreal points, bool bold = false) {
    const bool heavy = family == QLatin1String("Arial Black");
    QFont f(heavy ? QStringLiteral("Roboto") : QStringLiteral("Liberation Sans"));
    f.setPointSizeF(points);
    f.setWeight(heavy ? QFont::Black : bold ? QFont::Bold : QFont::Normal);
    return f;
}

// What every text without a font of its own is written in.
inline QFont applicationFont() {
    return gameFont(QStringLiteral("MS Sans Serif"), 8.25);
}
