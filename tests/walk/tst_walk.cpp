#include "BaseView.h"
#include "Database.h"
#include "GreTest.h"
#include "MainMenu.h"
#include "PictureFit.h"
#include "WalkDriver.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractTextDocumentLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QFrame>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QStyleOptionSlider>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QtTest>
#include <memory>

// A student visits every page of the program on the screens it is made for, with the
// bank's longest question, passage, option and figure: each visible widget lies within
// its parent and the window, its text fits, content taller than its page scrolls with a
// bar that can be seen and grabbed, and the window never asks for more than its minimum.
// The pictures of every page go to screenshots/walk/ in the build folder.
namespace {

const QSize minimum(1000, 600);

QString describe(const QWidget* w, const QWidget* top) {
    if (w != top && !top->isAncestorOf(w))
        top = w->window();
    const QRect at(w->mapTo(top, QPoint()), w->size());
    return QStringLiteral("%1 \"%2\" at %3,%4 %5x%6")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
        .arg(at.x())
        .arg(at.y())
        .arg(at.width())
        .arg(at.height());
}

// The viewport of the nearest scroll area the widget scrolls in, if any.
const QWidget* scrollingViewport(const QWidget* w, const QWidget* top) {
    for (const QWidget* up = w->parentWidget(); up && up != top; up = up->parentWidget()) {
        auto* area = qobject_cast<const QAbstractScrollArea*>(up->parentWidget());
        if (area && area->viewport() == up)
            return up;
    }
    return nullptr;
}

QString plainText(QString text) {
    return text.remove(QLatin1Char('&'));
}

// Why the widget's own text does not fit into it, or "".
QString textCut(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty() || label->hasScaledContents())
            return QString();
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            return needed > label->height() ? QStringLiteral("needs %1 px high").arg(needed) : QString();
        }
        const QSize needed = label->minimumSizeHint();
        if (needed.width() > label->width() || needed.height() > label->height())
            return QStringLiteral("needs %1x%2").arg(needed.width()).arg(needed.height());
        return QString();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        if (button->text().isEmpty())
            return QString();
        const QSize needed = button->minimumSizeHint().expandedTo(
            QSize(button->fontMetrics().horizontalAdvance(plainText(button->text())),
                  button->fontMetrics().height()));
        if (needed.width() > button->width() || needed.height() > button->height())
            return QStringLiteral("needs %1x%2").arg(needed.width()).arg(needed.height());
        return QString();
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        const int needed = combo->fontMetrics().horizontalAdvance(combo->currentText());
        return needed > field.width()
                   ? QStringLiteral("text needs %1 px, shows %2").arg(needed).arg(field.width())
                   : QString();
    }
    return QString();
}

// A handle a student sees and can grab: at least 8 px across, plainly darker or lighter
// than the groove beside it.
bool standsOut(QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    const QRect handle =
        bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const QRect groove =
        bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
    const QImage image = bar->grab().toImage();
    const int x = handle.center().x();
    QPoint free;
    if (handle.bottom() + 4 < groove.bottom())
        free = QPoint(x, groove.bottom() - 2);
    else if (handle.top() - 4 > groove.top())
        free = QPoint(x, groove.top() + 2);
    else
        return true; // the handle fills the groove
    const int grooveGray = qGray(image.pixel(free));
    int across = 0;
    for (int i = 0; i < image.width(); ++i)
        if (qAbs(qGray(image.pixel(i, handle.center().y())) - grooveGray) >= 60)
            ++across;
    return across >= 8;
}

// The deepest widget under `w` that asks for more than `limit`.
const QWidget* deepestAsking(const QWidget* w, QSize limit) {
    for (const QWidget* child : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QSize asked = child->minimumSizeHint();
        if (!child->isWindow() && (asked.width() > limit.width() || asked.height() > limit.height()))
            return deepestAsking(child, limit);
    }
    return w;
}

QStringList problemsOf(QWidget* shown, MainMenu* mainWindow, QSize size) {
    QStringList found;
    const auto add = [&found, shown](const QWidget* w, const QString& text) {
        found << describe(w, shown) + QLatin1Char(' ') + text;
    };
    // The stack asks for what its neediest page asks for, whichever page is shown.
    QStackedWidget* stack = mainWindow->pageStack();
    for (int i = 0; i < stack->count(); ++i) {
        const QSize asked = stack->widget(i)->minimumSizeHint();
        if (asked.width() > minimum.width() || asked.height() > minimum.height())
            add(deepestAsking(stack->widget(i), minimum),
                QStringLiteral("makes %1 and the main window ask for %2x%3")
                    .arg(QString::fromLatin1(stack->widget(i)->metaObject()->className()))
                    .arg(asked.width())
                    .arg(asked.height()));
    }
    const QSize asked = mainWindow->minimumSizeHint();
    if (found.isEmpty() && (asked.width() > minimum.width() || asked.height() > minimum.height()))
        add(mainWindow, QStringLiteral("asks for %1x%2").arg(asked.width()).arg(asked.height()));
    if (mainWindow->size() != size)
        add(mainWindow, QStringLiteral("grew"));
    if (shown != mainWindow && (shown->width() > minimum.width() || shown->height() > minimum.height()))
        add(shown, QStringLiteral("is larger than the main window's minimum"));

    for (QWidget* w : shown->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->isWindow())
            continue;
        const QRect at(w->mapTo(shown, QPoint()), w->size());
        if (const QWidget* viewport = scrollingViewport(w, shown)) {
            // Scrolled content only needs to fit across.
            const QRect view(viewport->mapTo(shown, QPoint()), viewport->size());
            if (at.left() < view.left() || at.right() > view.right())
                add(w, QStringLiteral("is wider than its scroll area"));
        } else {
            const QWidget* parent = w->parentWidget();
            const QRect inParent(parent->mapTo(shown, QPoint()), parent->size());
            if (!inParent.contains(at))
                add(w, QStringLiteral("leaves its parent ") + describe(parent, shown));
            else if (!shown->rect().contains(at))
                add(w, QStringLiteral("leaves the window"));
        }
        // A stack needs what its neediest page needs, checked page by page.
        if (w->layout() && !qobject_cast<QStackedWidget*>(w)) {
            QSize needed = w->minimumSizeHint();
            // Wrapped text needs the height it takes at the width it has.
            if (w->layout()->hasHeightForWidth())
                needed.setHeight(0);
            if (needed.width() > w->width() || needed.height() > w->height())
                add(w, QStringLiteral("is squeezed below the %1x%2 it needs")
                           .arg(needed.width())
                           .arg(needed.height()));
        }
        // Every column heading is shown whole, on as many lines as its header is high.
        if (const auto* header = qobject_cast<const QHeaderView*>(w)) {
            for (int i = 0; header->model() && i < header->count(); ++i) {
                if (header->orientation() != Qt::Horizontal || header->isSectionHidden(i))
                    continue;
                const QString text = header->model()->headerData(i, Qt::Horizontal).toString();
                QStyleOptionHeader opt;
                opt.initFrom(header);
                opt.rect = QRect(0, 0, header->sectionSize(i), header->height());
                // Lines wrap at the label's width; a line may use the air beside it, within the
                // section's borders.
                const QRect room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, header);
                const QRect needed =
                    header->fontMetrics().boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
                if (needed.width() > opt.rect.width() - 2 || needed.height() > room.height())
                    add(w, QStringLiteral("cuts the heading \"%1\", %2x%3 px, at %4x%5")
                               .arg(text)
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(room.width())
                               .arg(room.height()));
            }
        }
        // A box with nothing in it is a glitch a student sees.
        if (const auto* frame = qobject_cast<const QFrame*>(w)) {
            if (frame->metaObject() == &QFrame::staticMetaObject && frame->frameShape() != QFrame::NoFrame &&
                frame->frameShape() != QFrame::HLine && frame->frameShape() != QFrame::VLine &&
                frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty())
                add(w, QStringLiteral("is an empty outlined box"));
        }
        // Text needs a little air from the window's right edge.
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (!label->text().isEmpty()) {
                const int right = label->alignment() & Qt::AlignRight
                                      ? at.right()
                                      : at.left() + qMin(label->width(), label->sizeHint().width()) - 1;
                if (right >= shown->width() - 3)
                    add(w, QStringLiteral("has its text at the window's edge"));
                // Wrapped words on a band of the label's own colour keep off the band's edges.
                const QString sheet = label->styleSheet();
                if (label->wordWrap() && sheet.contains(QLatin1String("background")) &&
                    !sheet.contains(QLatin1Char('{')) && !sheet.contains(QLatin1String("transparent"))) {
                    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                                      -label->margin(), -label->margin());
                    if (room.left() < 4 || room.right() > label->width() - 5 || room.top() < 2 ||
                        room.bottom() > label->height() - 3)
                        add(w, QStringLiteral("has its text at the edge of its own background"));
                }
            }
        }
        const QString cut = textCut(w);
        if (!cut.isEmpty())
            add(w, QStringLiteral("cuts its text: ") + cut);

        if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
            if (area->horizontalScrollBar()->maximum() > 0)
                add(w, QStringLiteral("scrolls sideways"));
            QScrollBar* bar = area->verticalScrollBar();
            if (bar->maximum() > 0 && !bar->isVisible())
                add(w, QStringLiteral("hides content below without a scroll bar"));
            if (bar->isVisible() && bar->width() < 12)
                add(w, QStringLiteral("has a scroll bar %1 px wide").arg(bar->width()));
            if (bar->isVisible() && bar->maximum() > 0 && !standsOut(bar))
                add(w, QStringLiteral("has a scroll bar whose handle does not stand out"));
            // A bar is there only for content taller than the pane, and scrolls no further than it.
            if (auto* scroll = qobject_cast<QScrollArea*>(area); scroll && scroll->widget()) {
                QWidget* content = scroll->widget();
                const auto neededAt = [content](int width) {
                    return content->hasHeightForWidth() ? content->heightForWidth(width)
                                                        : content->minimumSizeHint().height();
                };
                const QSize room = scroll->maximumViewportSize();
                const int needed = neededAt(room.width());
                if (bar->isVisible() && needed <= room.height())
                    add(w, QStringLiteral("shows a scroll bar over %1 px of content in a %2 px high pane")
                               .arg(needed)
                               .arg(room.height()));
                const int below = content->height() -
                                  qMax(neededAt(scroll->viewport()->width()), scroll->viewport()->height());
                if (below > 1)
                    add(w, QStringLiteral("scrolls %1 px past its content").arg(below));
            }
        }
    }
    return found;
}

// Where the passage column of a data set stood, by the set's figures and the view's width.
struct SplitSeen {
    QString page;
    QRect column;
    qreal points;
};

// What a student reads in a passage: each figure no smaller than drawn, or with its
// smallest text still 11 px high; each table within the pane. Returns what identifies the
// passage's data (its figures and tables), "" for a passage without any.
QString passageProblems(QTextBrowser* browser, const std::function<void(const QString&)>& add) {
    QStringList data;
    QTextDocument* document = browser->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            if (!it.fragment().charFormat().isImageFormat())
                continue;
            const QTextImageFormat format = it.fragment().charFormat().toImageFormat();
            // A copy fitted to the room is named after its picture.
            const QString source = format.name().section(QLatin1Char('#'), 0, 0);
            data << source;
            QImageReader reader(source);
            const QSize drawn = reader.size();
            const int smallest = reader.text(QStringLiteral("SmallestText")).toInt();
            const qreal shown = format.width() > 0 ? format.width() : drawn.width();
            if (drawn.isEmpty() || shown >= drawn.width())
                continue;
            // A picture that does not say its smallest text is taken to be drawn at 11 px.
            const qreal text = (smallest > 0 ? smallest : 11) * shown / drawn.width();
            if (text < 11 - 0.05)
                add(QStringLiteral("shows %1 at %2 of its %3 px, its smallest text %4 px high")
                        .arg(source)
                        .arg(qRound(shown))
                        .arg(drawn.width())
                        .arg(text, 0, 'f', 1));
        }
    }
    for (QTextTable* table : PictureFit::tablesIn(document->rootFrame())) {
        // The frame's margins are room around the table, not the table.
        QRectF at = document->documentLayout()->frameBoundingRect(table);
        at.adjust(table->format().leftMargin(), 0, -table->format().rightMargin(), 0);
        data << QTextCursor(table->cellAt(0, 0).firstCursorPosition()).block().text();
        if (at.right() > browser->viewport()->width())
            add(QStringLiteral("cuts a table %1 px wide at %2 px")
                    .arg(qRound(at.width()))
                    .arg(browser->viewport()->width()));
        else if (PictureFit::breaksWords(table))
            add(QStringLiteral("breaks words inside a table's cells"));
    }
    return data.join(QLatin1Char(' '));
}

// A click on an option's text chooses it as its button would, and the pointer shows it.
void optionProblems(BaseView* view, const std::function<void(const QWidget*, const QString&)>& add) {
    for (QAbstractButton* button : view->findChildren<QAbstractButton*>()) {
        if (!button->isVisible())
            continue;
        if (auto* cell = qobject_cast<QPushButton*>(button)) {
            if (cell->isCheckable() && cell->cursor().shape() != Qt::PointingHandCursor)
                add(cell, QStringLiteral("is an answer without the pointing hand"));
            continue;
        }
        if (!qobject_cast<QRadioButton*>(button) && !qobject_cast<QCheckBox*>(button))
            continue;
        QWidget* text = nullptr;
        for (QFormLayout* f : button->parentWidget()->findChildren<QFormLayout*>()) {
            int row = -1;
            QFormLayout::ItemRole role;
            f->getWidgetPosition(button, &row, &role);
            if (row >= 0 && f->itemAt(row, QFormLayout::FieldRole))
                text = f->itemAt(row, QFormLayout::FieldRole)->widget();
            if (text)
                break;
        }
        if (!text) {
            add(button, QStringLiteral("is an option without its text beside it"));
            continue;
        }
        if (text->cursor().shape() != Qt::PointingHandCursor ||
            button->cursor().shape() != Qt::PointingHandCursor)
            add(text, QStringLiteral("is an option's text without the pointing hand"));
        const bool was = button->isChecked();
        QButtonGroup* group = button->group();
        QAbstractButton* before = group ? group->checkedButton() : nullptr;
        const auto* label = qobject_cast<QLabel*>(text);
        const int across = label ? qMin(text->width() - 1,
                                        label->fontMetrics().horizontalAdvance(
                                            QTextDocumentFragment::fromHtml(label->text()).toPlainText()) /
                                            2)
                                 : text->width() / 2;
        QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(qMax(1, across), text->height() / 2));
        const bool chosen =
            qobject_cast<QCheckBox*>(button) ? button->isChecked() != was : button->isChecked();
        if (!chosen)
            add(text, QStringLiteral("is an option's text that a click does not choose"));
        // Back to what the student had chosen.
        if (group && group->exclusive()) {
            group->setExclusive(false);
            button->setChecked(false);
            if (before)
                before->setChecked(true);
            group->setExclusive(true);
        } else {
            button->setChecked(was);
        }
    }
}

} // namespace

class TestWalk : public QObject {
    Q_OBJECT

    std::unique_ptr<MainMenu> window;
    QString shots;
    QHash<QString, SplitSeen> splits;

    // What the question views on the page show a student.
    void viewProblems(QWidget* shown, const QString& page, QStringList* problems) {
        const auto add = [problems, shown](const QWidget* w, const QString& text) {
            *problems << describe(w, shown) + QLatin1Char(' ') + text;
        };
        for (BaseView* view : shown->findChildren<BaseView*>()) {
            if (!view->isVisible())
                continue;
            for (QTextBrowser* browser : view->findChildren<QTextBrowser*>()) {
                if (!browser->isVisible())
                    continue;
                const QString data =
                    passageProblems(browser, [&](const QString& text) { add(browser, text); });
                if (data.isEmpty() || browser->objectName() != QLatin1String("text_question"))
                    continue;
                // Every question of a data set shows its passage in the same column.
                const QRect column(browser->mapTo(view, QPoint()), browser->size());
                const QString key = QStringLiteral("%1 in %2").arg(data).arg(view->width());
                const auto seen = splits.constFind(key);
                if (seen == splits.constEnd())
                    splits.insert(key, {page, column, browser->font().pointSizeF()});
                else if (qAbs(seen->column.x() - column.x()) > 1 ||
                         qAbs(seen->column.width() - column.width()) > 1 ||
                         seen->points != browser->font().pointSizeF())
                    add(browser,
                        QStringLiteral("shows its data set's passage at %1,%2 %3 px wide in %4 pt, on %5 "
                                       "at %6,%7 %8 px wide in %9 pt")
                            .arg(column.x())
                            .arg(column.y())
                            .arg(column.width())
                            .arg(browser->font().pointSizeF())
                            .arg(seen->page)
                            .arg(seen->column.x())
                            .arg(seen->column.y())
                            .arg(seen->column.width())
                            .arg(seen->points));
            }
            // A label shows a figure at its size, whole only where it has the room.
            static const QRegularExpression picture(QStringLiteral("<img[^>]*src=\"([^\"]+)\""));
            for (QLabel* label : view->findChildren<QLabel*>()) {
                if (!label->isVisible())
                    continue;
                auto it = picture.globalMatch(label->text());
                while (it.hasNext()) {
                    const QString source = it.next().captured(1);
                    const int drawn = QImageReader(source).size().width();
                    if (drawn > label->contentsRect().width())
                        add(label, QStringLiteral("cuts %1, %2 px wide, at %3 px")
                                       .arg(source)
                                       .arg(drawn)
                                       .arg(label->contentsRect().width()));
                }
            }
            optionProblems(view, add);
        }
    }

private slots:
    void initTestCase() {
        GreTest::initApp();
        QDir(Database::bankFolder()).removeRecursively();
        QVERIFY(Database::instance()->isOpen());
        for (const QString& line : WalkDriver::prepareBank())
            qInfo("%s", qPrintable(line));
        shots = GreTest::buildDir() + QStringLiteral("/screenshots/walk");
    }
    void cleanupTestCase() {
        window.reset();
        Database::release();
    }

    void everyPageWhole_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QSize>("size");
        // GRE_WALK_SIZE picks one of the sizes (ctest runs each on its own).
        const QString only = qEnvironmentVariable("GRE_WALK_SIZE");
        for (const QSize& size :
             {QSize(1000, 600), QSize(1024, 768), QSize(1280, 800), QSize(1366, 768), QSize(1920, 1080)}) {
            if (!only.isEmpty() && only != QStringLiteral("%1x%2").arg(size.width()).arg(size.height()))
                continue;
            for (const QString& page : WalkDriver::pages())
                QTest::addRow("%s@%dx%d", qPrintable(page), size.width(), size.height()) << page << size;
        }
    }
    void everyPageWhole() {
        QFETCH(QString, page);
        QFETCH(QSize, size);
        // One window for each size, so every page is also seen after all the ones before it.
        if (!window || window->property("walkSize").toSize() != size) {
            window.reset();
            window = std::make_unique<MainMenu>();
            window->setProperty("walkSize", size);
            splits.clear();
            window->resize(size);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        }
        GreTest::Boxes boxes(QMessageBox::No);
        QStringList problems;
        const QString folder = shots + QStringLiteral("/%1x%2").arg(size.width()).arg(size.height());
        if (page == WalkDriver::pages().first())
            QDir(folder).removeRecursively();
        QString why;
        const bool reached = WalkDriver::visit(
            *window, page,
            [&](QWidget* shown) {
                // Layouts, fitted pictures and scroll ranges settle in posted events; a
                // picture drawn once sends what the student would see after them.
                shown->grab();
                QVERIFY2(GreTest::settle(), "the page keeps laying itself out");
                problems = problemsOf(shown, window.get(), size);
                viewProblems(shown, page, &problems);
                QDir().mkpath(folder);
                shown->grab().save(folder + QLatin1Char('/') + page + QStringLiteral(".png"));
            },
            &why);
        QVERIFY2(reached, qPrintable(why));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestWalk)
#include "tst_walk.moc"
