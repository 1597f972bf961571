// Draws list rows with their tab characters expanded to the list box's standard tab stops.
#pragma once

#include <QStyledItemDelegate>

class TabStopDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // Every eight average characters of the list's font, as a standard list box sets them.
    static qreal tabStop(const QFont& font);
};
