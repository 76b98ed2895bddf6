// What a user of the keyboard and of a small screen meets in a window.
#pragma once

#include <QSize>
#include <QStringList>

class QLabel;
class QTableView;
class QWidget;

/// Push buttons and check boxes (their shortcut) and labels with a buddy that takes the focus of `window`
/// that have no access key (hidden ones too: they show on other pages or in other states), and access keys
/// that two of those shown, or one of them and a menu of the window's menu bar, share; one line each, empty
/// when none.
QStringList AccessKeyProblems(const QWidget &window);

/// When `window` (shown) is larger than `screen` or one of its visible push
/// buttons lies outside it, a line saying so (empty when it fits).
QStringList ScreenFitProblems(const QWidget &window, const QSize &screen);

/// The controls that Tab should reach in `window`: visible, enabled and
/// taking the focus by Tab, each by its object name, in focus-chain order.
QStringList TabStops(const QWidget &window);

/// The controls that Tab visits in `window` (shown), starting from the first
/// of TabStops and ending when Tab comes back to it; a control that keeps
/// the focus on Tab ends the walk too, marked " keeps Tab".
QStringList TabOrder(QWidget &window);

/// When the text of `caption` does not stand over columns `first` to `last`
/// of `grid` (both in the same window), a line saying where it stands.
QStringList CaptionOverColumnsProblems(const QLabel &caption, const QTableView &grid, int first, int last);
