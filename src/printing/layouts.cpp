#include "layouts.h"

namespace Layouts {

TReportObject* add(TObjectList& list, const ObjectDef& s)
{
    const QString name = QString::fromLatin1(s.name);
    TReportObject* object = nullptr;
    switch (s.kind) {
    case ObjectDef::Memo: {
        auto* memo = list.add<TMemoView>(name);
        memo->font = {QStringLiteral("Arial"), s.fontSize, s.bold, s.colour};
        memo->wordWrap = false;
        memo->hAlign = s.hAlign;
        memo->vAlign = s.vAlign;
        memo->color = s.fill;
        memo->setText(QString::fromUtf8(s.text));
        object = memo;
        break;
    }
    case ObjectDef::Shape: {
        auto* shape = list.add<TShapeView>(name);
        shape->color = s.fill;
        shape->frameColor = s.colour;
        object = shape;
        break;
    }
    case ObjectDef::Picture: {
        auto* picture = list.add<TPictureView>(name);
        picture->center = s.hAlign == THAlign::Center;
        object = picture;
        break;
    }
    }
    object->setBounds(Units::fromMm(s.left), Units::fromMm(s.top), Units::fromMm(s.width), Units::fromMm(s.height));
    return object;
}

} // namespace Layouts
