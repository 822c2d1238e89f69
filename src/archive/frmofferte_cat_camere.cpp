/*
 * Builds the offers summary dialog: a find box, a list of summary lines, and Stampa and Chiudi
 * buttons, with the list behaviour handled by a SummaryList. Each show resets the find and scans
 * the archive again for the lines of cards on offer, keeping whatever was read if storage fails. A
 * chosen line is matched against the archive, and each matching card is emitted through cardChosen
 * before the dialog accepts. Every way of closing the dialog clears the list. Stampa sends the
 * current lines to a SummaryListPrint that is created with the dialog.
 */
#include "frmofferte_cat_camere.h"

#include "archive/archivepicture.h"
#include "archive/archivescan.h"
#include "archive/summarylist.h"

#include "printing/summarylistprint.h"
#include "storage/storageerror.h"
#include "ui/fonts.h"
#include "ui/letteredbutton.h"
#include "ui/shape.h"
#include "ui/windowbackground.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>

// The title-bar flags leave no system buttons. The print helper is made once, together with the
// dialog.
TfrmOfferte_Cat_Camere::TfrmOfferte_Cat_Camere(const AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_ctx(context)
    , m_listPrint(std::make_unique<SummaryListPrint>(context, this))
{
    setObjectName(QStringLiteral("frmOfferte_Cat_Camere"));
    setWindowTitle(QStringLiteral(" Riepilogo beni di arredo in offerta"));
    setFixedSize(862, 560);
    QWidget* p = WindowBackground::install(this, QSize(833, 529));

    // Outline and gradient-top colours shared by the framed boxes below.
    const QColor outline(0x1F, 0x4E, 0x79);
    const QColor boxTop(0x96, 0xBA, 0xD7);
    new Shape(p, QRect(8, 8, 817, 84), Qt::white, outline);
    ArchivePicture::place(p, QStringLiteral("imgLogo"), QStringLiteral(":/archive/offers_logo.svg"),
                          QRect(12, 12, 200, 76));
    ArchivePicture::place(p, QStringLiteral("imgIstruzioni"), QStringLiteral(":/archive/offers_instructions.svg"),
                          QRect(220, 12, 601, 76));

    new Shape(p, QRect(8, 100, 60, 46), Qt::white, outline);
    ArchivePicture::place(p, QStringLiteral("imgLente"), QStringLiteral(":/archive/search_magnifier.svg"),
                          QRect(16, 104, 44, 38));
    (new Shape(p, QRect(76, 100, 749, 46), boxTop, outline))->gradient(boxTop, Qt::white);
    auto* txtTrova = new QLineEdit(p);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    txtTrova->setGeometry(88, 112, 593, 22);
    txtTrova->setFont(Fonts::verdana(12, true));
    // The find box, this button and the list are all passed to SummaryList below.
    auto* trova = new LetteredButton(p, QStringLiteral("btnTrova"), QStringLiteral("Trova"), QRect(706, 108, 105, 30));

    (new Shape(p, QRect(8, 154, 817, 318), boxTop, outline))->gradient(boxTop, Qt::white);
    m_lstRecords = new QListView(p);
    m_lstRecords->setObjectName(QStringLiteral("lstRecords"));
    m_lstRecords->setGeometry(16, 162, 801, 273);
    // The hint sits under the list inside the lower framed box, which spans y 154 to 472.
    auto* hint = new QLabel(QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda"), p);
    hint->setGeometry(16, 440, 801, 24);
    hint->setFont(Fonts::verdana(10, true));
    hint->setAlignment(Qt::AlignCenter);
    QPalette crimson = hint->palette();
    crimson.setColor(QPalette::WindowText, QColor(0xDC, 0x14, 0x3C));
    hint->setPalette(crimson);

    auto* chiudi = new LetteredButton(p, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"),
                                      QRect(8, 482, 150, 30), QColor(0xC0, 0x39, 0x2B));
    auto* stampa = new LetteredButton(p, QStringLiteral("btnStampa"), QStringLiteral("Stampa"),
                                      QRect(675, 482, 150, 30));
    // Both lettered buttons go through SummaryList::makeFocusable before they are placed in the
    // tab chain below.
    SummaryList::makeFocusable(chiudi);
    SummaryList::makeFocusable(stampa);

    m_list = new SummaryList(m_lstRecords, txtTrova, trova, m_ctx.desktop, this);
    // The tab order runs: find box, list, Stampa, Trova, Chiudi.
    setTabOrder(txtTrova, m_lstRecords);
    setTabOrder(m_lstRecords, stampa);
    setTabOrder(stampa, trova);
    setTabOrder(trova, chiudi);

    // Chiudi rejects; done() below also clears the list on this path.
    connect(chiudi, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(stampa, &QAbstractButton::clicked, this, &TfrmOfferte_Cat_Camere::btnStampaClick);
    // SummaryList reports the chosen line; openChosen emits the matching cards and then closes the
    // dialog.
    connect(m_list, &SummaryList::lineChosen, this, &TfrmOfferte_Cat_Camere::openChosen);
}

// Defined here, where SummaryListPrint is a complete type, so its unique_ptr can be destroyed.
TfrmOfferte_Cat_Camere::~TfrmOfferte_Cat_Camere() = default;

const QStringList& TfrmOfferte_Cat_Camere::lines() const { return m_list->lines(); }

// The list is rebuilt on every show, so a reopened dialog reflects the archive as it is now.
void TfrmOfferte_Cat_Camere::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    buildList();
}

void TfrmOfferte_Cat_Camere::buildList()
{
    // The find is reset before the new lines replace the old ones.
    m_list->resetFind();
    QStringList lines;
    try {
        // lines is filled by reference, which lets the lines found before a failure survive the
        // exception.
        ArchiveScan::offers(m_ctx.folder, lines);
    } catch (const StorageError&) {
        // Silent: the list keeps the cards found before the failure.
    }
    m_list->setLines(std::move(lines));
    // The find box is looked up by object name, so it must keep the name txtTrova given in the
    // constructor.
    findChild<QLineEdit*>(QStringLiteral("txtTrova"))->setFocus(Qt::OtherFocusReason);
}

// accept, reject and Escape all end in done, so the list is cleared however the dialog closes.
void TfrmOfferte_Cat_Camere::done(int result)
{
    m_list->clear();
    QDialog::done(result);
}

void TfrmOfferte_Cat_Camere::openChosen(const QString& trimmedLine)
{
    // A null line means nothing was chosen; the dialog still accepts.
    if (!trimmedLine.isNull()) {
        // Every card whose summary line equals the chosen one is emitted, so duplicate lines
        // produce several signals.
        ArchiveScan::forEachWithLine(m_ctx.folder, trimmedLine, [this](int number, const TSchedaArredo& card) {
            Q_EMIT cardChosen(number, card);
        });
    }
    accept();
}

// Prints the lines the list holds now, under the offers title.
void TfrmOfferte_Cat_Camere::btnStampaClick() { m_listPrint->print(SummaryListPrint::OffersTitle, m_list->lines()); }
