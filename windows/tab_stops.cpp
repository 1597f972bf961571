// Tab-expanded list rows.
#include "tab_stops.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>

namespace {
// More rows than all five lists hold, with every job offer spelt both ways.
constexpr qsizetype keptLayouts = 256;
} // namespace

// With an average width of 6 pixels the stops lie at 48, 96, 144 and so on.
qreal TabStopDelegate::tabStop(const QFont& font) {
    return 8 * QFontMetricsF(font).averageCharWidth();
}

const QTextLayout& TabStopDelegate::layoutOf(const QString& text, const QFont& font) const {
    // The cache serves one font at a time; another font, or a full cache, empties it. That frees
    // every layout, so a returned reference must not be kept across another call.
    if (font != layoutFont_ || layouts_.size() >= keptLayouts) {
        layouts_.clear();
        layoutFont_ = font;
    }
    // For a new text this inserts an empty pointer, which is then filled in place through the
    // reference.
    std::shared_ptr<QTextLayout>& kept = layouts_[text];
    if (!kept) {
        kept = std::make_shared<QTextLayout>(text, font);
        QTextOption option;
        option.setTabStopDistance(tabStop(font));
        option.setWrapMode(QTextOption::NoWrap);
        kept->setTextOption(option);
        kept->beginLayout();
        kept->createLine();
        kept->endLayout();
    }
    return *kept;
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // The style draws the background and selection without the text, which is drawn below with its
    // tabs expanded.
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const QTextLayout& layout = layoutOf(text, opt.font);
    const QTextLine line = layout.lineAt(0);
    if (!line.isValid())
        return;
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    painter->save();
    const bool selected = opt.state & QStyle::State_Selected;
    painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    // Centres the line vertically: 13 pixels high in an area of 17, it starts 2 below the top.
    const qreal y = area.top() + (area.height() - line.height()) / 2;
    line.draw(painter, QPointF(area.left() + 2, y));
    painter->restore();
}
