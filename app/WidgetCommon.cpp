/*
 * Wraps question texts in HTML, supplies the indicator style sheets and centres free windows. The
 * HTML helpers insert the text unescaped, so markup in it takes effect.
 */
#include "WidgetCommon.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStringList>

QString formatPassageHtml(QString text) {
    // Only newlines are replaced, so the first paragraph gets no indent here: "a\nb" puts an empty
    // line and four hard spaces before "b".
    text.replace(QStringLiteral("\n"), QStringLiteral("<br/><br/>&nbsp;&nbsp;&nbsp;&nbsp;"));
    return QStringLiteral(
               "<div style=\"margin-top:20px;margin-left:25px;margin-right:25px;margin-bottom:15px;"
               "line-height:110%;\"><br/>") +
           text + QStringLiteral("<br /><br />&nbsp;&nbsp;&nbsp;&nbsp;</div>");
}

QString formatIntroHtml(QString text) {
    return QStringLiteral(
               "<div style=\"margin-top:20px;margin-left:80px;margin-right:80px;margin-bottom:20px;"
               "line-height:100%;\">") +
           text + QStringLiteral("</div>");
}

QString checkBoxStyleSheet() {
    return QStringLiteral("QCheckBox::indicator {width: 16px;height: 16px;}"
                          "QCheckBox::indicator:unchecked {image: url(:/ui/ui/checkbox_uncheck.png);}"
                          "QCheckBox::indicator:checked {image: url(:/ui/ui/checkbox_check.png);}");
}

QString radioButtonStyleSheet() {
    return QStringLiteral("QRadioButton::indicator {width: 26px;height: 16px;}"
                          "QRadioButton::indicator::unchecked {image: url(:/ui/ui/radiobox_uncheck.png);}"
                          "QRadioButton::indicator::checked {image: url(:/ui/ui/radiobox_check.png);}");
}

void centreOverMainWindow(QWidget* window) {
    // The search runs on after a match, so with several visible main windows the last one listed
    // is used.
    const QWidget* over = nullptr;
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top != window && top->isVisible() && qobject_cast<const QMainWindow*>(top))
            over = top;
    }
    QScreen* screen = over ? over->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QPoint centre = over ? over->frameGeometry().center() : area.center();
    QRect placed(QPoint(0, 0), window->frameGeometry().size());
    placed.moveCenter(centre);
    // QRect::right() is left + width - 1, hence the + 1: on a screen from 0 to 1919 a window 400
    // wide may start at 1520 at most. qMax keeps the upper bound from falling below the lower one,
    // so a window wider than the screen starts at its left edge.
    placed.moveLeft(qBound(area.left(), placed.left(), qMax(area.left(), area.right() - placed.width() + 1)));
    placed.moveTop(qBound(area.top(), placed.top(), qMax(area.top(), area.bottom() - placed.height() + 1)));
    window->move(placed.topLeft());
}
