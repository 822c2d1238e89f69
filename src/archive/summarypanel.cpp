/*
 * Builds the shared results panel on a given widget at fixed pixel positions and returns pointers
 * to its live controls in a SummaryPanel. The parent widget owns the widgets; the struct only
 * refers to them. Each framing Shape is created before the controls on it, since later siblings
 * are drawn above earlier ones.
 */
#include "summarypanel.h"

#include "archive/archivepicture.h"
#include "archive/summarylist.h"
#include "core/fonts.h"
#include "core/palette.h"
#include "ui/letteredbutton.h"
#include "ui/shape.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>

SummaryPanel SummaryPanel::build(QWidget* p, const QString& logo, const QString& instructions, const QString& hint)
{
    // Value-initialised, so every pointer starts null until its widget is made.
    SummaryPanel panel{};

    new Shape(p, QRect(8, 8, 817, 84), Qt::white, Palette::Ink);
    ArchivePicture::place(p, QStringLiteral("imgLogo"), logo, QRect(12, 12, 200, 76));
    ArchivePicture::place(p, QStringLiteral("imgIstruzioni"), instructions, QRect(220, 12, 601, 76));

    new Shape(p, QRect(8, 100, 60, 46), Qt::white, Palette::Ink);
    ArchivePicture::place(p, QStringLiteral("imgLente"), QStringLiteral(":/archive/search_magnifier.svg"),
                          QRect(16, 104, 44, 38));
    (new Shape(p, QRect(76, 100, 749, 46), Palette::BoxTop, Palette::Ink))->gradient(Palette::BoxTop, Qt::white);
    panel.findText = new QLineEdit(p);
    panel.findText->setObjectName(QStringLiteral("txtTrova"));
    panel.findText->setGeometry(88, 112, 593, 22);
    panel.findText->setFont(Fonts::verdana(12, true));
    // This button gets its focus policy and Enter handling from the SummaryList constructor, which
    // calls makeFocusable on it.
    panel.findButton =
        new LetteredButton(p, QStringLiteral("btnTrova"), QStringLiteral("Trova"), QRect(706, 108, 105, 30));

    (new Shape(p, QRect(8, 154, 817, 318), Palette::BoxTop, Palette::Ink))->gradient(Palette::BoxTop, Qt::white);
    panel.list = new QListView(p);
    panel.list->setObjectName(QStringLiteral("lstRecords"));
    panel.list->setGeometry(16, 162, 801, 273);
    auto* hintLine = new QLabel(hint, p);
    hintLine->setGeometry(16, 440, 801, 24);
    hintLine->setFont(Fonts::verdana(10, true));
    hintLine->setAlignment(Qt::AlignCenter);
    QPalette crimson = hintLine->palette();
    crimson.setColor(QPalette::WindowText, Palette::Crimson);
    hintLine->setPalette(crimson);

    panel.close = new LetteredButton(p, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), QRect(8, 482, 150, 30),
                                     Palette::Cancel);
    panel.print =
        new LetteredButton(p, QStringLiteral("btnStampa"), QStringLiteral("Stampa"), QRect(675, 482, 150, 30));
    // Lets Tab reach the two bottom buttons and Enter click them.
    SummaryList::makeFocusable(panel.close);
    SummaryList::makeFocusable(panel.print);
    return panel;
}
