#pragma once

// What the user finds in a print preview as it opens, recorded while it is open and checked
// once it is closed.

#include "printwindows/previewwindow.h"

#include <QAbstractButton>
#include <QStringList>
#include <QTest>

struct PreviewLook {
    QString title;
    bool maximized = false;
    bool modal = false;
    double zoom = 0;
    QStringList buttons; // object names, sorted

    static PreviewLook of(const PreviewWindow* preview)
    {
        PreviewLook look;
        look.title = preview->windowTitle();
        look.maximized = preview->windowState() & Qt::WindowMaximized;
        look.modal = preview->isModal();
        look.zoom = preview->zoom();
        for (auto* button : preview->findChildren<QAbstractButton*>())
            look.buttons.append(button->objectName());
        look.buttons.sort();
        return look;
    }
};

// With VELMORA_GRAB=<folder>, keeps a picture of the preview for a person to look at, at
// `size` when one is given.
inline void grabPreview(PreviewWindow* preview, const QString& name, QSize size = {})
{
    if (!qEnvironmentVariableIsSet("VELMORA_GRAB"))
        return;
    if (size.isValid())
        preview->resize(size);
    preview->grab().save(qEnvironmentVariable("VELMORA_GRAB") + u'/' + name);
}

// The preview came up maximised and modal, at 100%, with its four toolbar buttons.
#define VERIFY_PREVIEW_OPENED(look, caption)                                                                           \
    do {                                                                                                               \
        QCOMPARE((look).title, QString(caption));                                                                      \
        QVERIFY((look).maximized);                                                                                     \
        QVERIFY((look).modal);                                                                                         \
        QCOMPARE((look).zoom, 1.0);                                                                                    \
        QCOMPARE((look).buttons, (QStringList{"pbClose", "pbFullScreen", "pbPrint", "pbZoom"}));                       \
    } while (false)
