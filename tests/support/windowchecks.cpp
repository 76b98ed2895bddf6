/*
 * Inspects a live widget tree and reports what it finds as lines of text, so that a test can
 * compare the result with an empty list and print the rest. The checks on access keys, screen fit
 * and captions read properties and geometry without changing the window. TabOrder is the
 * exception: it activates the window, moves the focus and sends real Tab presses. It builds on
 * TabStops, which walks the same focus chain passively, and both rest on IsTabStop.
 */
#include "windowchecks.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QPushButton>
#include <QRect>
#include <QTableView>
#include <QTest>
#include <QWidget>

namespace {

bool IsTabStop(const QWidget &window, const QWidget &widget)
{
    // A widget with a focus proxy hands the focus on: the proxy is the stop.
    return (widget.focusPolicy() & Qt::TabFocus) && !widget.focusProxy() && widget.isVisibleTo(&window)
           && widget.isEnabled();
}

QString Name(const QWidget &widget)
{
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                         : widget.objectName();
}

QString Describe(const QWidget &widget, const QString &text)
{
    return QStringLiteral("%1 \"%2\"").arg(widget.objectName(), text);
}

} // namespace

QStringList AccessKeyProblems(const QWidget &window)
{
    QStringList problems;
    // Maps a key sequence such as "Alt+S" to the description of the control or menu that had it
    // last.
    QMap<QString, QString> owners;
    const auto check = [&](const QWidget &widget, const QString &text, const QKeySequence &key) {
        if (key.isEmpty()) {
            problems << Describe(widget, text) + QStringLiteral(" has no access key");
            return;
        }
        // The missing-key test above comes first on purpose: hidden controls need a key too, but
        // they cannot clash with what is shown.
        if (!widget.isVisibleTo(&window))
            return;
        const QString name = key.toString();
        if (owners.contains(name))
            problems << Describe(widget, text)
                            + QStringLiteral(" shares %1 with %2").arg(name, owners.value(name));
        // The later owner replaces the earlier one, so three controls on one key give two lines,
        // the second naming the second control.
        owners.insert(name, Describe(widget, text));
    };
    // Menus go in before any control, so that a control clashing with a menu is the one reported.
    for (const QMenuBar *menus : window.findChildren<QMenuBar *>()) {
        for (const QAction *menu : menus->actions())
            owners.insert(QKeySequence::mnemonic(menu->text()).toString(), menu->text());
    }
    for (const QPushButton *button : window.findChildren<QPushButton *>()) {
        if (!button->text().isEmpty())
            check(*button, button->text(), button->shortcut());
    }
    for (const QCheckBox *box : window.findChildren<QCheckBox *>()) {
        if (!box->text().isEmpty())
            check(*box, box->text(), box->shortcut());
    }
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        // A caption beside a read-only value has a buddy too, but nothing to go to.
        if (label->buddy() && label->buddy()->focusPolicy() != Qt::NoFocus)
            check(*label, label->text(), QKeySequence::mnemonic(label->text()));
    }
    return problems;
}

QStringList ScreenFitProblems(const QWidget &window, const QSize &screen)
{
    QStringList problems;
    if (window.width() > screen.width() || window.height() > screen.height())
        problems << QStringLiteral("%1 is %2x%3")
                        .arg(window.objectName())
                        .arg(window.width())
                        .arg(window.height());
    for (const QPushButton *button : window.findChildren<QPushButton *>()) {
        if (!button->isVisible())
            continue;
        // Positions are taken relative to the window, as if it stood in the screen's top left
        // corner. On a screen 1024 wide, a button at x 1000 and 80 wide is reported, because the
        // whole rectangle must fit.
        const QRect place(button->mapTo(&window, QPoint(0, 0)), button->size());
        if (!QRect(QPoint(0, 0), screen).contains(place))
            problems << Describe(*button, button->text()) + QStringLiteral(" lies off the screen");
    }
    return problems;
}

QStringList TabStops(const QWidget &window)
{
    QStringList stops;
    // The focus chain is a ring, so the walk ends on coming back to the window, which is not
    // listed itself.
    for (QWidget *widget = window.nextInFocusChain(); widget && widget != &window;
         widget = widget->nextInFocusChain()) {
        if (IsTabStop(window, *widget))
            stops << Name(*widget);
    }
    return stops;
}

QStringList TabOrder(QWidget &window)
{
    QWidget *first = window.nextInFocusChain();
    while (first && first != &window && !IsTabStop(window, *first))
        first = first->nextInFocusChain();
    if (!first || first == &window)
        return {};
    // Without an active window the application has no focus widget, and the walk below would stop
    // at its first step.
    QApplication::setActiveWindow(&window);
    first->setFocus(Qt::TabFocusReason);
    QStringList visited;
    QWidget *current = first;
    // The bound ends a walk that circles without meeting the first stop again: with 3 stops, at
    // most 7 presses are made.
    for (int step = 0; step <= 2 * TabStops(window).size(); ++step) {
        visited << Name(*current);
        QTest::keyClick(current, Qt::Key_Tab);
        QWidget *next = QApplication::focusWidget();
        if (next == current || !next) {
            visited.last() += QStringLiteral(" keeps Tab");
            break;
        }
        if (next == first)
            break;
        current = next;
    }
    return visited;
}

QStringList CaptionOverColumnsProblems(const QLabel &caption, const QTableView &grid, int first, int last)
{
    const QWidget &window = *caption.window();
    // The text is taken to start at the left edge of the label's contents.
    const int textLeft = caption.mapTo(&window, caption.contentsRect().topLeft()).x();
    const int textRight = textLeft + caption.fontMetrics().horizontalAdvance(caption.text());
    const auto columnLeft = [&](int column) {
        return grid.viewport()->mapTo(&window, QPoint(grid.columnViewportPosition(column), 0)).x();
    };
    // With columns from 100 to 240, a text at 104 that is 130 wide ends at 234 and passes.
    const int left = columnLeft(first);
    const int right = columnLeft(last) + grid.columnWidth(last);
    if (textLeft >= left && textRight <= right)
        return {};
    return {QStringLiteral("%1 \"%2\" stands at %3 to %4, its columns at %5 to %6")
                .arg(caption.objectName(), caption.text())
                .arg(textLeft)
                .arg(textRight)
                .arg(left)
                .arg(right)};
}
