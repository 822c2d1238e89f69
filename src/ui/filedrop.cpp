#include "filedrop.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

FileDrop* FileDrop::install(QWidget* area, const QString& severalFiles, const QString& folder, Take take, Refuse refuse)
{
    return new FileDrop(area, severalFiles, folder, std::move(take), std::move(refuse));
}

FileDrop::FileDrop(QWidget* area, const QString& severalFiles, const QString& folder, Take take, Refuse refuse)
    : QObject(area)
    , m_severalFiles(severalFiles)
    , m_folder(folder)
    , m_take(std::move(take))
    , m_refuse(std::move(refuse))
{
    QList<QWidget*> widgets = area->findChildren<QWidget*>();
    widgets.prepend(area);
    for (QWidget* widget : widgets) {
        widget->setAcceptDrops(true);
        widget->installEventFilter(this);
    }
}

QStringList FileDrop::localFiles(const QMimeData* mime)
{
    QStringList files;
    if (!mime)
        return files;
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

bool FileDrop::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (localFiles(drag->mimeData()).isEmpty())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList files = localFiles(drop->mimeData());
        if (files.isEmpty())
            return false;
        drop->acceptProposedAction();
        // The file manager waits until the drop is handled: questions and messages come
        // once it has ended.
        QMetaObject::invokeMethod(
            this, [this, files] { dropped(files); }, Qt::QueuedConnection);
        return true;
    }
    default:
        return false;
    }
}

void FileDrop::dropped(const QStringList& files)
{
    if (files.size() > 1)
        m_refuse(m_severalFiles);
    else if (QFileInfo(files.constFirst()).isDir())
        m_refuse(m_folder);
    else
        m_take(files.constFirst());
}
