#pragma once

#include <QAbstractListModel>
#include <QObject>
#include <QSize>
#include <QStringList>

class DesktopServices;
class QAbstractButton;
class QLineEdit;
class QListView;

// The lines of a summary list. A plain read-only model, so a list of a hundred thousand
// lines is shown by a view with uniform rows instead of one widget item per line.
class SummaryListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setLines(QStringList lines, QSize itemSize);
    const QStringList& lines() const { return m_lines; }
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QStringList m_lines;
    QSize m_itemSize;
};

// The results part shared by the search and offers windows: the list `lstRecords` of
// summary lines, the find in the list (`txtTrova`, `btnTrova`) and the double click.
class SummaryList : public QObject {
    Q_OBJECT
public:
    static const QString EmptyListMessage;

    SummaryList(QListView* list, QLineEdit* findText, QAbstractButton* findButton, DesktopServices* desktop,
                QWidget* window);

    // Shows `lines` (already in list order) with Courier New 12; lines wider than the
    // list scroll horizontally.
    void setLines(QStringList lines);
    const QStringList& lines() const { return m_model->lines(); }
    void clear() { m_model->clear(); }

    // What each showing of the window starts from: no last find text, an empty find edit.
    void resetFind();
    void find();

    // A focusable lettered button that Enter clicks, as Space does.
    static void makeFocusable(QAbstractButton* button);

Q_SIGNALS:
    // A double click in the list: the selected line, trimmed, or a null string when no
    // line is selected.
    void lineChosen(const QString& trimmedLine);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int selectedRow() const;
    void selectRow(int row);

    QListView* m_list;
    QLineEdit* m_findText;
    QAbstractButton* m_findButton;
    DesktopServices* m_desktop;
    QWidget* m_window;
    SummaryListModel* m_model;
    QString m_lastFind;
};
