#pragma once

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QWidget>

// What reaches a window from outside it: files dropped from the file manager, and the
// clipboard pasted with Ctrl+V.
namespace PictureDrop {

// Local files, as the file manager drags or copies them.
inline QMimeData* files(const QStringList& paths)
{
    auto* mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    mime->setUrls(urls);
    return mime;
}

// Picture data, as a browser or an image editor copies it.
inline QMimeData* data(const QString& type, const QByteArray& bytes)
{
    auto* mime = new QMimeData;
    mime->setData(type, bytes);
    return mime;
}

// Drags `mime` over `target` and drops it in its middle; true when the target took the
// drag. What the drop starts runs once the drop has ended, as after a real one.
inline bool drop(QWidget* target, QMimeData* mime)
{
    const QPointF middle = QRectF(target->rect()).center();
    QDragEnterEvent enter(middle.toPoint(), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    bool accepted = enter.isAccepted();
    if (accepted) {
        QDropEvent dropped(middle, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        accepted = dropped.isAccepted();
    }
    delete mime;
    QCoreApplication::processEvents();
    return accepted;
}

// Puts `mime` on the clipboard, gives `target` the focus as a click does, and presses
// Ctrl+V. Keyboard shortcuts reach the active window only.
inline void paste(QWidget* target, QMimeData* mime)
{
    QApplication::clipboard()->setMimeData(mime);
    target->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(target->window()));
    target->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
}

} // namespace PictureDrop
