#pragma once

#include <QHeaderView>

// A table's column headings: one that does not fit its column's width wraps between words
// onto a second line, and the header grows to two lines only while some heading needs it.
// A word longer than its column is cut short with "…" and shown whole in its tooltip.
class WrappingHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit WrappingHeader(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    bool viewportEvent(QEvent* event) override;

private:
    // The heading as it is drawn in `font` in a section `width` px wide: at most two lines,
    // each cut short where it is still too long; `cut` tells whether any was.
    QStringList lines(int logicalIndex, int width, const QFont& font, bool* cut = nullptr) const;
    QRect labelRect(const QRect& section) const;
};
