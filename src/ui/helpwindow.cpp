#include "helpwindow.h"

#include "core/fonts.h"
#include "core/palette.h"
#include "ui/picturebutton.h"
#include "ui/shape.h"
#include "ui/shelllink.h"
#include "ui/svgpicture.h"
#include "ui/textbutton.h"
#include "ui/windowbackground.h"
#include "ui/windowframe.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

HelpWindow::HelpWindow(const AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_context(context)
{
    setObjectName(QStringLiteral("frmGuida"));
    setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));
    setFixedSize(670, 572);
    WindowFrame::fixBorder(this);
    QWidget* panel = WindowBackground::install(this, QSize(642, 540), Qt::white, Palette::HelpBottom);

    (new Shape(panel, QRect(8, 8, 625, 89), Qt::white, Palette::Wheat))->named(QStringLiteral("shpSfondo"));
    new SvgPicture(panel, QStringLiteral("imgLogo"), QStringLiteral(":/ui/help_logo.svg"), QRect(24, 16, 587, 69));

    m_title = new QLabel(QStringLiteral("Argomento della guida."), panel);
    m_title->setObjectName(QStringLiteral("lblTitolo"));
    m_title->setTextFormat(Qt::PlainText);
    QFont titleFont(QStringLiteral("Arial"), 16);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    QPalette titlePalette = m_title->palette();
    titlePalette.setColor(QPalette::WindowText, Palette::Crimson);
    m_title->setPalette(titlePalette);
    m_title->move(8, 104);
    m_title->adjustSize();

    m_text = new QPlainTextEdit(panel);
    m_text->setObjectName(QStringLiteral("txtGuida"));
    m_text->setGeometry(8, 128, 625, 350);
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_text->setFont(Fonts::verdana(12, true));
    m_text->setTabChangesFocus(true);

    auto* pdfIcon =
        new PictureButton(panel, QStringLiteral("imgPDF"), QStringLiteral(":/ui/help_pdf.svg"), QRect(8, 496, 27, 27));
    auto* link = new ShellLink(panel, QStringLiteral("lnkWeb"), QStringLiteral("Visualizza guida in formato PDF"),
                               m_context.desktop, guideCommand(m_context.folder), QPoint(44, 500));
    link->addIcon(pdfIcon);

    QPushButton* close =
        textButton(panel, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), QRect(472, 490, 161, 38), 10);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    setTabOrder(close, m_text);
    close->setFocus();
}

QString HelpWindow::guideCommand(const QString& programFolder)
{
    return u'"' + programFolder + QStringLiteral("Guida.pdf") + u'"';
}

void HelpWindow::setTopic(const HelpTopic& topic)
{
    m_title->setText(topic.title);
    m_title->adjustSize();
    m_text->setPlainText(topic.text());
    // Start at the first paragraph, whatever the length of the text.
    m_text->moveCursor(QTextCursor::Start);
    m_text->ensureCursorVisible();
}

void HelpWindow::showTopic(const AppContext& context, QWidget* parent, const HelpTopic& topic)
{
    HelpWindow window(context, parent);
    window.setTopic(topic);
    window.exec();
}

void HelpWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The help window sits in the middle of the screen, not of its opener.
    WindowFrame::centreOnScreen(this);
}
