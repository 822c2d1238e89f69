#include "buttontable.h"

#include "letteredbutton.h"
#include "picturebutton.h"
#include "statusline.h"

namespace ButtonTable {

QAbstractButton* make(QWidget* panel, StatusLine* status, const char* name, const char* picture, const char* caption,
                      const QRect& geometry, const char* hint)
{
    const QString objectName = QString::fromLatin1(name);
    QAbstractButton* button = nullptr;
    if (picture)
        button = new PictureButton(panel, objectName, QString::fromLatin1(picture), geometry);
    else
        button = new LetteredButton(panel, objectName, QString::fromUtf8(caption), geometry);
    status->hint(button, QString::fromUtf8(hint));
    return button;
}

} // namespace ButtonTable
