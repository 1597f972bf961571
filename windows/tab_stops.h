// Draws list rows with their tab characters expanded to the list box's standard tab stops, each
// field in one column for the whole list.
#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <memory>

class QAbstractItemView;

class TabStopDelegate final : public QStyledItemDelegate {
  public:
    explicit TabStopDelegate(QAbstractItemView* view);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // Every eight average characters of the list's font, as a standard list box sets them.
    static qreal tabStop(const QFont& font);
    // Where each field after the first starts: the furthest tab stop that any row's field reaches
    // there, so that a price stands in one column however long the names before it are.
    static QList<qreal> fieldColumns(const QStringList& rows, const QFont& font);

  private:
    // A row's text laid out once, not at every paint.
    const QTextLayout& layoutOf(const QString& text, const QFont& font) const;
    // The list's columns, worked out again when its rows have changed.
    void lineUp(const QAbstractItemModel& model, const QFont& font) const;

    mutable QFont layoutFont_;
    mutable QHash<QString, std::shared_ptr<QTextLayout>> layouts_;
    mutable QList<QTextOption::Tab> tabs_;
    mutable bool rowsChanged_ = true;
};
