#include "PictureFit.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextTable>
#include <QtMath>
#include <numeric>

namespace {
// The picture's own resource; the format may name a copy scaled down for the room.
const int kSourceName = QTextFormat::UserProperty + 1;

QImage imageOf(QTextBrowser* browser, const QString& name) {
    QVariant data = browser->document()->resource(QTextDocument::ImageResource, QUrl(name));
    if (!data.isValid())
        data = browser->loadResource(QTextDocument::ImageResource, QUrl(name));
    if (data.type() == QVariant::Image)
        return data.value<QImage>();
    if (data.type() == QVariant::Pixmap)
        return data.value<QPixmap>().toImage();
    return QImage::fromData(data.toByteArray());
}

// A figure may also be stored at twice its size beside itself, "@2x" before its
// extension: scaled down from that copy its digits stay sharp.
QImage largeCopy(QTextBrowser* browser, const QString& name) {
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= name.lastIndexOf(QLatin1Char('/')))
        return QImage();
    const QString large = name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
    const QUrl url(large);
    QVariant data = browser->document()->resource(QTextDocument::ImageResource, url);
    if (!data.isValid() && (large.startsWith(QLatin1String(":/")) || url.scheme() == QLatin1String("qrc"))) {
        QImage image(large.startsWith(QLatin1Char(':')) ? large : QLatin1Char(':') + url.path());
        if (image.isNull())
            return QImage();
        browser->document()->addResource(QTextDocument::ImageResource, url, image);
        return image;
    }
    return data.type() == QVariant::Image ? data.value<QImage>() : QImage();
}

// Shows the picture `width` wide, never wider than drawn: a narrower picture is a copy
// scaled smoothly, since the document would scale it pixel by pixel and break its
// digits and thin lines.
void setShownWidth(QTextBrowser* browser, QTextImageFormat& format, const QString& source,
                   const QImage& small, qreal width, int position) {
    format.setProperty(kSourceName, source);
    const qreal ratio = browser->devicePixelRatioF();
    const int pixels = qRound(width * ratio);
    const QImage large = largeCopy(browser, source);
    const QImage& image = large.width() > small.width() ? large : small;
    if (pixels >= qRound(small.width() * ratio / small.devicePixelRatioF())) {
        format.setName(source);
        format.setWidth(small.width() / small.devicePixelRatioF());
        format.setHeight(small.height() / small.devicePixelRatioF());
        return;
    }
    // One copy for each place of a picture, replaced as the room changes.
    const QString scaledName = QStringLiteral("%1#fit-%2").arg(source).arg(position);
    QImage scaled = image.scaledToWidth(pixels, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    browser->document()->addResource(QTextDocument::ImageResource, QUrl(scaledName), scaled);
    format.setName(scaledName);
    format.setWidth(pixels / ratio);
    format.setHeight(qRound(image.height() * double(pixels) / image.width()) / ratio);
}

// The room a table keeps with smaller type: its widest words are what it cannot wrap.
const qreal kSmallestTablePoints = 11;

// How a table is set: its type size, and its columns' widths (none: its own).
struct TableSetting {
    qreal points;
    QVector<qreal> columns;
};
const int kTablePoints = QTextFormat::UserProperty + 2;
// The room and type size a table was last fitted to: fitted again to the same, its
// trial settings would lay it out anew, show and hide the scroll bar and start over.
const int kFittedRoom = QTextFormat::UserProperty + 3;
const int kFittedPoints = QTextFormat::UserProperty + 4;

void setTable(QTextTable* table, const TableSetting& setting) {
    QTextTableFormat tableFormat = table->format();
    QVector<QTextLength> widths;
    for (const qreal width : setting.columns)
        widths << QTextLength(QTextLength::FixedLength, width);
    if (tableFormat.hasProperty(kTablePoints) && tableFormat.doubleProperty(kTablePoints) == setting.points &&
        tableFormat.columnWidthConstraints() == widths)
        return;
    tableFormat.setProperty(kTablePoints, setting.points);
    tableFormat.setColumnWidthConstraints(widths);
    table->setFormat(tableFormat);
    QTextCharFormat size;
    size.setFontPointSize(setting.points);
    QTextCursor cursor(table->document());
    cursor.setPosition(table->firstPosition());
    cursor.setPosition(table->lastPosition(), QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(size);
}

void markFitted(QTextTable* table, qreal room, qreal points) {
    QTextTableFormat format = table->format();
    format.setProperty(kFittedRoom, room);
    format.setProperty(kFittedPoints, points);
    table->setFormat(format);
}

struct Picture {
    int position;
    int length;
    QTextImageFormat format;
};
} // namespace

QVector<QTextTable*> PictureFit::tablesIn(QTextFrame* frame) {
    QVector<QTextTable*> tables;
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child))
            tables << table;
        tables << tablesIn(child);
    }
    return tables;
}

bool PictureFit::breaksWords(QTextTable* table) {
    for (int row = 0; row < table->rows(); ++row) {
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            for (QTextBlock block = cell.firstCursorPosition().block();
                 block.isValid() && block.position() < cell.lastPosition(); block = block.next()) {
                const QString text = block.text();
                QTextLayout* lines = block.layout();
                for (int i = 0; i + 1 < lines->lineCount(); ++i) {
                    const int end = lines->lineAt(i).textStart() + lines->lineAt(i).textLength();
                    if (end > 0 && end < text.size() && !text.at(end - 1).isSpace() &&
                        text.at(end - 1) != QLatin1Char('-') && !text.at(end).isSpace())
                        return true;
                }
            }
        }
    }
    return false;
}

void PictureFit::keepFitted(QTextBrowser* browser) {
    PictureFit* fit = browser->findChild<PictureFit*>(QString(), Qt::FindDirectChildrenOnly);
    if (!fit) {
        fit = new PictureFit(browser);
        browser->viewport()->installEventFilter(fit);
    }
    fit->schedule();
}

PictureFit::PictureFit(QTextBrowser* browser) : QObject(browser), owner(browser) {}

bool PictureFit::eventFilter(QObject* watched, QEvent* event) {
    // Watches the browser's viewport alone; asks nothing of the browser, which may be
    // half destroyed when its viewport's last events come.
    if (event->type() == QEvent::Resize)
        schedule();
    return QObject::eventFilter(watched, event);
}

void PictureFit::schedule() {
    // The browser lays its text out for the new width only after the filter has run.
    if (scheduled)
        return;
    scheduled = true;
    QMetaObject::invokeMethod(this, &PictureFit::fit, Qt::QueuedConnection);
}

void PictureFit::fit() {
    scheduled = false;
    QTextDocument* document = owner->document();
    // Room as if the vertical scroll bar were shown, so that a picture never makes the
    // bar come and go.
    const qreal right = owner->contentsRect().width() - owner->verticalScrollBar()->sizeHint().width() -
                        document->documentMargin() - 2;
    // First each picture gets the room from where it starts; then a picture glued to the
    // word before it (no break between them) gives up what its line still sticks out.
    for (const bool byOverflow : {false, true}) {
        QVector<Picture> pictures;
        for (QTextBlock block = document->begin(); block != document->end(); block = block.next()) {
            const qreal blockLeft = document->documentLayout()->blockBoundingRect(block).left();
            const qreal blockRight = right - block.blockFormat().rightMargin();
            for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (!fragment.charFormat().isImageFormat())
                    continue;
                QTextImageFormat format = fragment.charFormat().toImageFormat();
                const QString source =
                    format.hasProperty(kSourceName) ? format.stringProperty(kSourceName) : format.name();
                const QImage image = imageOf(owner, source);
                const QSizeF natural = image.size() / image.devicePixelRatioF();
                const int inBlock = fragment.position() - block.position();
                const QTextLine line = block.layout()->lineForTextPosition(inBlock);
                if (natural.isEmpty() || !line.isValid())
                    continue;
                qreal width = 0;
                if (byOverflow) {
                    const qreal overflow = blockLeft + line.x() + line.naturalTextWidth() - blockRight;
                    if (overflow <= 0)
                        continue;
                    width = format.width() - overflow;
                } else {
                    width = qMin<qreal>(natural.width(), blockRight - blockLeft - line.cursorToX(inBlock));
                    if (qRound(format.width()) == qRound(width) && format.hasProperty(kSourceName))
                        continue;
                }
                if (width <= 0)
                    continue;
                setShownWidth(owner, format, source, image, width, fragment.position());
                pictures << Picture{fragment.position(), fragment.length(), format};
            }
        }
        for (const Picture& picture : qAsConst(pictures)) {
            QTextCursor cursor(document);
            cursor.setPosition(picture.position);
            cursor.setPosition(picture.position + picture.length, QTextCursor::KeepAnchor);
            cursor.setCharFormat(picture.format);
        }
    }
    fitTables(right);
}

namespace {
// What each column of a table needs at a type size, from its texts alone (the document
// lays a table out late): `words` for its widest word, `whole` for its texts unwrapped.
struct TableNeeds {
    QVector<qreal> words;
    QVector<qreal> whole;
    qreal outside = 0;
    qreal sum(const QVector<qreal>& widths) const {
        return std::accumulate(widths.begin(), widths.end(), outside);
    }
};

TableNeeds needsOf(QTextTable* table, qreal points) {
    const QTextTableFormat format = table->format();
    const qreal perCell = 2 * format.cellPadding() + format.cellSpacing() + 2 * format.border();
    TableNeeds needs;
    for (int column = 0; column < table->columns(); ++column) {
        qreal word = 0;
        qreal whole = 0;
        for (int row = 0; row < table->rows(); ++row) {
            const QTextTableCell cell = table->cellAt(row, column);
            for (QTextBlock block = cell.firstCursorPosition().block();
                 block.isValid() && block.position() <= cell.lastPosition(); block = block.next()) {
                qreal line = 0;
                for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
                    QFont font = it.fragment().charFormat().font();
                    font.setPointSizeF(points);
                    const QFontMetricsF metrics(font);
                    const QString text = it.fragment().text();
                    line += metrics.horizontalAdvance(text);
                    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                        word = qMax(word, metrics.horizontalAdvance(part));
                }
                whole = qMax(whole, line);
            }
        }
        // A pixel or two more than measured, as the document rounds its own way.
        needs.words << word + perCell + 2;
        needs.whole << whole + perCell + 2;
    }
    needs.outside = 2 * (format.margin() + format.border()) + format.cellSpacing();
    return needs;
}
} // namespace

void PictureFit::fitTables(qreal right) {
    QTextDocument* document = owner->document();
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    const qreal full = owner->font().pointSizeF();
    for (QTextTable* table : tablesIn(document->rootFrame())) {
        // As it is; else across the room with its headers wrapped between words, each column
        // at least as wide as its widest word; else the same a point smaller at a time.
        const QTextTableFormat fitted = table->format();
        if (fitted.hasProperty(kFittedRoom) && fitted.doubleProperty(kFittedRoom) == right &&
            fitted.doubleProperty(kFittedPoints) == full)
            continue;
        const TableNeeds atFull = needsOf(table, full);
        qreal room = right - document->documentMargin();
        if (atFull.sum(atFull.whole) <= room) {
            setTable(table, {full, {}});
            markFitted(table, right, full);
            continue;
        }
        // The document adds borders and padding its own way: what sticks out is measured and
        // taken off the room, twice over for a centred table.
        for (int pass = 0; pass < 3; ++pass) {
            qreal points = full;
            TableNeeds needs = atFull;
            while (points > kSmallestTablePoints && needs.sum(needs.words) > room) {
                points -= 1;
                needs = needsOf(table, points);
            }
            // What is left over goes to the columns by how much more they would take unwrapped.
            const qreal least = needs.sum(needs.words);
            const qreal most = needs.sum(needs.whole);
            const qreal share = most > least ? qBound<qreal>(0, (room - least) / (most - least), 1) : 0;
            QVector<qreal> columns;
            for (int i = 0; i < needs.words.size(); ++i)
                columns << qFloor(needs.words.at(i) + share * (needs.whole.at(i) - needs.words.at(i)));
            setTable(table, {points, columns});
            const qreal over = layout->frameBoundingRect(table).right() - right;
            if (over <= 0)
                break;
            room -= (table->format().alignment() & Qt::AlignHCenter ? 2 : 1) * over + 1;
        }
        markFitted(table, right, full);
    }
}
