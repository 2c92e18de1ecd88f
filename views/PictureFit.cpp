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

// Shows the picture `width` wide, never wider than drawn: a narrower picture is a copy
// scaled smoothly, since the document would scale it pixel by pixel and break its
// digits and thin lines.
void setShownWidth(QTextBrowser* browser, QTextImageFormat& format, const QString& source,
                   const QImage& image, qreal width, int position) {
    format.setProperty(kSourceName, source);
    const qreal ratio = browser->devicePixelRatioF();
    const int pixels = qRound(width * ratio);
    if (pixels >= qRound(image.width() * ratio / image.devicePixelRatioF())) {
        format.setName(source);
        format.setWidth(image.width() / image.devicePixelRatioF());
        format.setHeight(image.height() / image.devicePixelRatioF());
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

struct Picture {
    int position;
    int length;
    QTextImageFormat format;
};
} // namespace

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
    if (watched == owner->viewport() && event->type() == QEvent::Resize)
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
}
