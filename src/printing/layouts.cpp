#include "layouts.h"

namespace Layouts {

TReportObject* add(TObjectList& list, const ObjectDef& s)
{
    const QString name = QString::fromLatin1(s.name);
    TReportObject* object = nullptr;
    switch (s.kind) {
    case ObjectDef::Memo: {
        auto* memo = list.add<TMemoView>(name);
        memo->Font = {QStringLiteral("Arial"), s.fontSize, s.bold, s.colour};
        memo->WordWrap = false;
        memo->HAlign = s.hAlign;
        memo->VAlign = s.vAlign;
        memo->Color = s.fill;
        memo->setText(QString::fromUtf8(s.text));
        object = memo;
        break;
    }
    case ObjectDef::Shape: {
        auto* shape = list.add<TShapeView>(name);
        shape->Color = s.fill;
        shape->FrameColor = s.colour;
        object = shape;
        break;
    }
    case ObjectDef::Picture: {
        auto* picture = list.add<TPictureView>(name);
        picture->Center = s.hAlign == THAlign::Center;
        object = picture;
        break;
    }
    }
    object->setBounds(Units::fromMm(s.left), Units::fromMm(s.top), Units::fromMm(s.width), Units::fromMm(s.height));
    return object;
}

} // namespace Layouts
