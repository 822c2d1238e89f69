#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QMimeData;
class QWidget;

// Files dropped from the file manager on an area of a window, the area's controls
// included: one file is taken, as if chosen in the open dialog; several files or a folder
// are refused with a message. Drags of anything but local files pass on to the controls.
class FileDrop : public QObject {
    Q_OBJECT
public:
    using Take = std::function<void(const QString& path)>;
    using Refuse = std::function<void(const QString& message)>;

    // Lives as long as `area`.
    static FileDrop* install(QWidget* area, const QString& severalFiles, const QString& folder, Take take,
                             Refuse refuse);

    // The local files a drag carries.
    static QStringList localFiles(const QMimeData* mime);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FileDrop(QWidget* area, const QString& severalFiles, const QString& folder, Take take, Refuse refuse);
    void dropped(const QStringList& files);

    QString m_severalFiles;
    QString m_folder;
    Take m_take;
    Refuse m_refuse;
};
