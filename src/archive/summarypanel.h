#pragma once

#include <QString>

class QAbstractButton;
class QLineEdit;
class QListView;
class QWidget;

// The results panel the search and offers windows share (833 x 529): logo and instructions,
// the find row (`txtTrova`, `btnTrova`), the list `lstRecords` with its crimson hint line,
// and the bottom row `btnChiudi` and `btnStampa`. Each window sets its own tab order.
struct SummaryPanel {
    QLineEdit* findText;
    QAbstractButton* findButton;
    QListView* list;
    QAbstractButton* close;
    QAbstractButton* print;

    static SummaryPanel build(QWidget* panel, const QString& logo, const QString& instructions, const QString& hint);
};
