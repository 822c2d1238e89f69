#include "controltable.h"

#include "ui/letteredbutton.h"
#include "ui/picturebutton.h"
#include "ui/shape.h"
#include "ui/statusline.h"

namespace ControlTable {

QAbstractButton* button(QWidget* panel, StatusLine* status, const char* name, const char* picture, const char* caption,
                        const QRect& geometry, const char* hint, const QColor& colour)
{
    const QString objectName = QString::fromLatin1(name);
    QAbstractButton* made = nullptr;
    if (picture)
        made = new PictureButton(panel, objectName, QString::fromLatin1(picture), geometry);
    else
        made = new LetteredButton(panel, objectName, QString::fromUtf8(caption), geometry,
                                  colour.isValid() ? colour : LetteredButton::DefaultColour);
    if (status)
        status->hint(made, QString::fromUtf8(hint));
    else if (hint)
        made->setAccessibleName(QString::fromUtf8(hint));
    return made;
}

void boxes(QWidget* panel, StatusLine* status, std::span<const BoxRow> rows)
{
    for (const BoxRow& row : rows) {
        auto* box = new Shape(panel, row.geometry, row.fill, row.border);
        if (row.name)
            box->setObjectName(QString::fromLatin1(row.name));
        status->blank(box);
    }
}

} // namespace ControlTable
