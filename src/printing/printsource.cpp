#include "printsource.h"

#include "ui/imageview.h"

#include <QLabel>
#include <QVariant>

namespace PrintSource {

QString trimmed(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

QString text(const QWidget* window, const QString& name)
{
    const QWidget* control = window ? window->findChild<QWidget*>(name) : nullptr;
    return control ? trimmed(control->property("text").toString()) : QString();
}

QImage image(const QWidget* window, const QString& name)
{
    if (!window)
        return {};
    if (const auto* view = window->findChild<ImageView*>(name))
        return view->image();
    if (const auto* label = window->findChild<QLabel*>(name))
        return label->pixmap().toImage();
    return {};
}

bool setImage(QWidget* window, const QString& name, const QImage& image)
{
    if (auto* view = window ? window->findChild<ImageView*>(name) : nullptr) {
        view->setImage(image);
        return true;
    }
    return false;
}

} // namespace PrintSource
