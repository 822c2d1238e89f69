#pragma once

#include "modalwatcher.h"

#include <QAbstractButton>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <functional>

// What a test saw of the showings of a dialog window that its opener makes for each use.
struct Showings {
    int shown = 0;       // showings that came up as modal windows
    QStringList classes; // the class of each of them
    int overOwner = 0;   // of them, those owned by the opener
    int leftBehind = 0;  // windows still owned by the opener once a showing was over
};

// Opens a dialog window `rounds` times through `open`, which returns once the window is
// closed, as its opener does; `inspect` looks at each showing (recording what it finds),
// and then the user closes it with its "Chiudi" button.
inline Showings showAndClose(QWidget& owner, int rounds, const std::function<void()>& open,
                             const std::function<void(QWidget*)>& inspect)
{
    Showings seen;
    for (int round = 0; round < rounds; ++round) {
        ModalWatcher watcher([&](QWidget* window) {
            seen.overOwner += window->parentWidget() == &owner;
            seen.classes << QString::fromLatin1(window->metaObject()->className());
            inspect(window);
            if (auto* close = window->findChild<QAbstractButton*>(QStringLiteral("btnChiudi")))
                QTest::mouseClick(close, Qt::LeftButton);
        });
        open();
        seen.shown += watcher.count();
        for (QWidget* child : owner.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            seen.leftBehind += child->isWindow();
    }
    return seen;
}

// Each of the `rounds` showings was a `windowClass` that came up over its owner and was
// discarded after use.
#define VERIFY_FRESH_SHOWINGS(seen, rounds, windowClass)                                                               \
    do {                                                                                                               \
        QCOMPARE((seen).shown, rounds);                                                                                \
        QCOMPARE((seen).classes, QStringList(rounds, QStringLiteral(windowClass)));                                    \
        QCOMPARE((seen).overOwner, rounds);                                                                            \
        QCOMPARE((seen).leftBehind, 0);                                                                                \
    } while (false)
