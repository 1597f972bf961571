// Reading the top-20 window's grid as the player sees it: a cell's text, a row shown in red.
#pragma once

#include <QColor>
#include <QString>
#include <QTableWidget>

inline QString cell(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

// The new entry's row: every one of its five cells red.
inline bool isRed(const QTableWidget* grid, int row) {
    for (int column = 0; column < 5; ++column) {
        const QTableWidgetItem* item = grid->item(row, column);
        if (!item || item->foreground().color() != QColor(255, 0, 0))
            return false;
    }
    return true;
}
