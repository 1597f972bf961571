// Tab-expanded list rows.
#include "tab_stops.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

qreal TabStopDelegate::tabStop(const QFont& font) {
    return 8 * QFontMetricsF(font).averageCharWidth();
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    QTextOption layoutOption;
    layoutOption.setTabStopDistance(tabStop(opt.font));
    layoutOption.setWrapMode(QTextOption::NoWrap);
    QTextLayout layout(text, opt.font);
    layout.setTextOption(layoutOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return;
    painter->save();
    const bool selected = opt.state & QStyle::State_Selected;
    painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const qreal y = area.top() + (area.height() - line.height()) / 2;
    line.draw(painter, QPointF(area.left() + 2, y));
    painter->restore();
}
