#pragma once

#include <QList>
#include <QObject>

class QWidget;

// Enter-to-next: Enter in one of the edits moves the focus to the next edit of the
// cycle, and from the last back to the first.
class EnterCycle : public QObject {
    Q_OBJECT
public:
    static EnterCycle* install(QObject* owner, const QList<QWidget*>& cycle);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EnterCycle(QObject* owner, const QList<QWidget*>& cycle);

    QList<QWidget*> m_cycle;
};
