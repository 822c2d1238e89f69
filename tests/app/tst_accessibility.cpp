#include "app/frmavvio.h"
#include "app/frmcambiapassword.h"
#include "app/frminfo.h"
#include "app/frmpassword.h"
#include "app/frmsplash.h"
#include "archive/frmallegacartella.h"
#include "archive/frmcat_camere.h"
#include "archive/frmexpcat_camere.h"
#include "archive/frmofferte_cat_camere.h"
#include "archive/frmtrovacat_camere.h"
#include "archive/frmzoom.h"
#include "catalogue/frmapricatalogo.h"
#include "catalogue/frmcreacatalogo.h"
#include "catalogue/frmlistinoprezzi.h"
#include "printing/frmanteprimaprodotto.h"
#include "printing/frmstampacat_camere.h"
#include "printing/frmstampaprodotto.h"
#include "ui/frmguida.h"
#include "ui/imageview.h"

#include "fakedesktopservices.h"
#include "testfolder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QTest>

#include <functional>
#include <memory>

// A screen reader names every button and every picture that can be clicked, in Italian.
class TestAccessibility : public QObject {
    Q_OBJECT

    using Make = std::function<QWidget*(const AppContext&, QWidget* owner)>;
    static const QList<std::pair<const char*, Make>>& windows() {
        static const QList<std::pair<const char*, Make>> all = {
            {"TfrmPassword", [](const AppContext& c, QWidget*) { return new TfrmPassword(c); }},
            {"TfrmCambiaPassword", [](const AppContext& c, QWidget*) { return new TfrmCambiaPassword(c); }},
            {"TfrmAvvio", [](const AppContext& c, QWidget*) { return new TfrmAvvio(c); }},
            {"TfrmInfo", [](const AppContext& c, QWidget* o) { return new TfrmInfo(c, o); }},
            {"TfrmSplash", [](const AppContext& c, QWidget* o) { return new TfrmSplash(c, o); }},
            {"TfrmGuida", [](const AppContext& c, QWidget* o) { return new TfrmGuida(c, o); }},
            {"TfrmCat_Camere", [](const AppContext& c, QWidget*) { return new TfrmCat_Camere(c); }},
            {"TfrmAllegaCartella", [](const AppContext& c, QWidget* o) { return new TfrmAllegaCartella(c, o); }},
            {"TfrmTrovaCat_Camere", [](const AppContext& c, QWidget* o) { return new TfrmTrovaCat_Camere(c, o); }},
            {"TfrmOfferte_Cat_Camere",
             [](const AppContext& c, QWidget* o) { return new TfrmOfferte_Cat_Camere(c, o); }},
            {"TfrmExpCat_Camere", [](const AppContext& c, QWidget* o) { return new TfrmExpCat_Camere(c, o); }},
            {"TfrmZoom", [](const AppContext& c, QWidget* o) { return new TfrmZoom(c, o); }},
            {"TfrmCreaCatalogo", [](const AppContext& c, QWidget*) { return new TfrmCreaCatalogo(c); }},
            {"TfrmApriCatalogo", [](const AppContext& c, QWidget*) { return new TfrmApriCatalogo(c); }},
            {"TfrmListinoPrezzi", [](const AppContext& c, QWidget*) { return new TfrmListinoPrezzi(c); }},
            {"TfrmStampaCat_Camere", [](const AppContext& c, QWidget* o) { return new TfrmStampaCat_Camere(c, o); }},
            {"TfrmStampaProdotto", [](const AppContext& c, QWidget* o) { return new TfrmStampaProdotto(c, o); }},
            {"TfrmAnteprimaProdotto", [](const AppContext& c, QWidget* o) { return new TfrmAnteprimaProdotto(c, o); }},
        };
        return all;
    }

private Q_SLOTS:
    void everyClickableControlHasAName_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < windows().size(); ++i)
            QTest::newRow(windows()[i].first) << i;
    }

    void everyClickableControlHasAName() {
        QFETCH(int, index);
        FakeDesktopServices desktop;
        TestFolder folder;
        QWidget owner;
        std::unique_ptr<QWidget> window(windows()[index].second(AppContext{&desktop, folder.path()}, &owner));

        QList<QWidget*> clickable;
        for (auto* button : window->findChildren<QAbstractButton*>()) {
            // A table's corner button is Qt's own.
            if (!qobject_cast<QAbstractItemView*>(button->parentWidget()))
                clickable << button;
        }
        for (auto* picture : window->findChildren<ImageView*>()) {
            if (picture->cursor().shape() == Qt::PointingHandCursor)
                clickable << picture;
        }
        QVERIFY(!clickable.isEmpty());
        QStringList unnamed;
        for (QWidget* control : clickable) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
            QVERIFY(face);
            if (face->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << control->objectName();
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u',')));
        window.reset();
        VERIFY_DESKTOP(desktop);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
