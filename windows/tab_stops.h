// Draws list rows with their tab characters expanded to the list box's standard tab stops.
#pragma once

#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <memory>

class TabStopDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // Every eight average characters of the list's font, as a standard list box sets them.
    static qreal tabStop(const QFont& font);

  private:
    // A row's text laid out once, not at every paint.
    const QTextLayout& layoutOf(const QString& text, const QFont& font) const;

    mutable QFont layoutFont_;
    mutable QHash<QString, std::shared_ptr<QTextLayout>> layouts_;
};
