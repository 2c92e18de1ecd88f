/*
 * Draws column headings on up to two lines and sizes the header to fit them. lines() does the
 * wrapping and shortening for three callers: sizeHint() counts its lines, paintSection() draws
 * them, and viewportEvent() asks only whether something was cut. All three pass the section's
 * current width, so a column resize changes the result, and the constructor's connection makes the
 * layout ask for the height again.
 */
#include "WrappingHeader.h"

#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QToolTip>

namespace {
constexpr int maxLines = 2;
}

WrappingHeader::WrappingHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    connect(this, &QHeaderView::sectionResized, this, [this] { updateGeometry(); });
}

// The style decides how much of a section its margins take, so the room for text is asked for, not
// computed.
QRect WrappingHeader::labelRect(const QRect& section) const {
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.rect = section;
    return style()->subElementRect(QStyle::SE_HeaderLabel, &opt, this);
}

// Fills lines greedily: a word joins the last line while the two fit the label's width, otherwise
// it starts a new one. Once maxLines lines exist, the remaining words join the last line whatever
// its width, and the second loop shortens it. With room for ten characters of equal width, "Time
// per question" gives "Time per" and "question". A heading without words, or no model, gives an
// empty list.
QStringList WrappingHeader::lines(int logicalIndex, int width, const QFont& font, bool* cut) const {
    const QString text = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    const QFontMetrics fm(font);
    // Only the width is read back; the height of 100 merely makes a valid rectangle.
    const int room = labelRect(QRect(0, 0, width, 100)).width();
    QStringList out;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        const QString joined = out.isEmpty() ? word : out.last() + QLatin1Char(' ') + word;
        if (!out.isEmpty() && (fm.horizontalAdvance(joined) <= room || out.size() == maxLines))
            out.last() = joined;
        else
            out << word;
    }
    // A line may use the section's air beside the label before it is cut short.
    const int most = width - 2;
    bool anyCut = false;
    for (QString& line : out) {
        if (fm.horizontalAdvance(line) > most) {
            anyCut = true;
            line = fm.elidedText(line, Qt::ElideRight, most);
        }
    }
    if (cut)
        *cut = anyCut;
    return out;
}

QSize WrappingHeader::sizeHint() const {
    QSize hint = QHeaderView::sizeHint();
    if (!model())
        return hint;
    // Starts at one, so empty headings never shrink the height; a two-line heading adds one line
    // spacing.
    int most = 1;
    for (int i = 0; i < count(); ++i)
        if (!isSectionHidden(i))
            most = qMax(most, int(lines(i, sectionSize(i), font()).size()));
    hint.rheight() += (most - 1) * QFontMetrics(font()).lineSpacing();
    return hint;
}

void WrappingHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid())
        return;
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.rect = rect;
    opt.section = logicalIndex;
    if (isEnabled())
        opt.state |= QStyle::State_Enabled;
    if (window()->isActiveWindow())
        opt.state |= QStyle::State_Active;
    // A partly selected column is marked On, a fully selected one Sunken as well.
    if (highlightSections() && selectionModel()) {
        if (selectionModel()->columnIntersectsSelection(logicalIndex, rootIndex()))
            opt.state |= QStyle::State_On;
        if (selectionModel()->isColumnSelected(logicalIndex, rootIndex()))
            opt.state |= QStyle::State_Sunken;
    }
    const int visual = visualIndex(logicalIndex);
    if (count() == 1)
        opt.position = QStyleOptionHeader::OnlyOneSection;
    else if (visual == 0)
        opt.position = QStyleOptionHeader::Beginning;
    else if (visual == count() - 1)
        opt.position = QStyleOptionHeader::End;
    else
        opt.position = QStyleOptionHeader::Middle;
    // The section's frame and shading as the style draws them, the heading's lines over it.
    opt.text.clear();
    style()->drawControl(QStyle::CE_HeaderSection, &opt, painter, this);
    const QStringList text = lines(logicalIndex, rect.width(), painter->font());
    painter->save();
    painter->setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const QRect label = labelRect(rect);
    // One pixel is left free on each side, which matches the limit of width - 2 in lines().
    painter->drawText(QRect(rect.left() + 1, label.top(), rect.width() - 2, label.height()),
                      int(defaultAlignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter,
                      text.join(QLatin1Char('\n')));
    painter->restore();
}

bool WrappingHeader::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int section = logicalIndexAt(help->pos());
        bool cut = false;
        if (section >= 0)
            lines(section, sectionSize(section), font(), &cut);
        // Without a model lines() yields no text, so cut can be true only when there is a model to
        // ask.
        if (cut)
            QToolTip::showText(help->globalPos(), model()->headerData(section, orientation()).toString(),
                               this);
        else
            QToolTip::hideText();
        return true;
    }
    return QHeaderView::viewportEvent(event);
}
