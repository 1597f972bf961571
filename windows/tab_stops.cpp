// Tab-expanded list rows.
#include "tab_stops.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {
// More rows than all five lists hold, with every job offer spelt both ways.
constexpr qsizetype keptLayouts = 256;
} // namespace

// Paints list rows whose tab-separated fields line up in columns shared by the whole list. A
// change in the model only sets a flag; the next paint then measures all rows, turns the widest
// fields into tab positions and drops the cached layouts if those positions moved. Each row's text
// is laid out once and reused until the columns or the font change or the cache is full. The model
// watched is the one the view has at construction, so it must be set before.
TabStopDelegate::TabStopDelegate(QAbstractItemView* view) : QStyledItemDelegate(view) {
    const QAbstractItemModel* model = view->model();
    const auto changed = [this] { rowsChanged_ = true; };
    connect(model, &QAbstractItemModel::modelReset, this, changed);
    connect(model, &QAbstractItemModel::rowsInserted, this, changed);
    connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(model, &QAbstractItemModel::dataChanged, this, changed);
}

qreal TabStopDelegate::tabStop(const QFont& font) {
    return 8 * QFontMetricsF(font).averageCharWidth();
}

QList<qreal> TabStopDelegate::fieldColumns(const QStringList& rows, const QFont& font) {
    const qreal stop = tabStop(font);
    const QFontMetricsF metrics(font);
    QList<QStringList> fields;
    for (const QString& row : rows)
        fields << row.split(QLatin1Char('\t'));
    QList<qreal> columns;
    qreal previous = 0; // where the field before starts
    // Works from left to right, since each column starts from the one before. It ends at the first
    // field number that no row has, where column is still -1.
    for (qsizetype k = 1;; ++k) {
        qreal column = -1;
        for (const QStringList& f : fields) {
            if (f.size() <= k)
                continue;
            const qreal end = previous + metrics.horizontalAdvance(f[k - 1]);
            // The next stop strictly after the field's end. With stops every 40, ends at 30 and 85
            // give 40 and 120, so the column is 120; an end at exactly 80 also gives 120.
            column = std::max(column, (std::floor(end / stop) + 1) * stop);
        }
        if (column < 0)
            return columns;
        columns << column;
        previous = column;
    }
}

void TabStopDelegate::lineUp(const QAbstractItemModel& model, const QFont& font) const {
    rowsChanged_ = false;
    QStringList rows;
    for (int r = 0; r < model.rowCount(); ++r)
        rows << model.index(r, 0).data(Qt::DisplayRole).toString();
    QList<QTextOption::Tab> tabs;
    for (const qreal column : fieldColumns(rows, font))
        tabs << QTextOption::Tab(column, QTextOption::LeftTab);
    // The same columns keep the rows laid out, as when a list opens again.
    if (tabs != tabs_) {
        tabs_ = tabs;
        layouts_.clear();
    }
}

const QTextLayout& TabStopDelegate::layoutOf(const QString& text, const QFont& font) const {
    // The cache is emptied as a whole, so a returned reference holds only until the next call.
    if (font != layoutFont_ || layouts_.size() >= keptLayouts) {
        layouts_.clear();
        layoutFont_ = font;
    }
    std::shared_ptr<QTextLayout>& kept = layouts_[text];
    if (!kept) {
        kept = std::make_shared<QTextLayout>(text, font);
        QTextOption option;
        option.setTabStopDistance(tabStop(font));
        option.setTabs(tabs_);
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
    // With its text removed, the style draws just the background, selection and focus; the text
    // follows below with its tabs expanded.
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    // Must come before layoutOf, which builds its layouts from tabs_ and stores the new font that
    // this test compares against.
    if (rowsChanged_ || opt.font != layoutFont_)
        lineUp(*index.model(), opt.font);
    const QTextLayout& layout = layoutOf(text, opt.font);
    const QTextLine line = layout.lineAt(0);
    if (!line.isValid())
        return;
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    painter->save();
    const bool selected = opt.state & QStyle::State_Selected;
    painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    // Centres the line vertically: a 14 pixel line in a 20 pixel area starts 3 pixels down.
    const qreal y = area.top() + (area.height() - line.height()) / 2;
    line.draw(painter, QPointF(area.left() + 2, y));
    painter->restore();
}
