/*
 * Exercises the small building blocks the windows share, each in a bare window: Enter moving focus
 * round a cycle, field highlighting, status-line hints and what they give screen readers, picture
 * and lettered buttons that leave the focus where it was, buttons built from a ButtonRow table, a
 * panel centred on its window, and a ShellLink whose text changes colour while pressed and asks
 * the desktop to open its target on release. A FakeDesktopServices records what the link asks to
 * open.
 */
#include "core/palette.h"
#include "ui/controltable.h"
#include "ui/entercycle.h"
#include "ui/fieldhighlight.h"
#include "ui/letteredbutton.h"
#include "ui/picturebutton.h"
#include "ui/shelllink.h"
#include "ui/statusline.h"
#include "ui/windowbackground.h"

#include "fakedesktopservices.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// The pieces every window is built from, used the way the windows use them.
class TestSharedWidgets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void enterMovesAroundTheCycle();
    void highlightFollowsTheFocus();
    void statusLineShowsHintsAndBlanks();
    void hintsTellAScreenReaderWhatAControlDoes();
    void pictureButtonsNeverTakeTheFocus();
    void tableWithoutStatusLineNamesAndColoursItsButtons();
    void panelStaysCentred();
    void linkTurnsOrangeWhilePressedAndOpensOnRelease_data();
    void linkTurnsOrangeWhilePressedAndOpensOnRelease();
};

namespace {

// The named colours darkblue and orange, the link's resting and pressed colours.
const QColor DarkBlue(0x00, 0x00, 0x8B);
const QColor Orange(0xFF, 0xA5, 0x00);

// A link as the help, about and credits windows show one: the text, and an icon beside it.
struct LinkWindow {
    QWidget window;
    ShellLink* link;
    PictureButton* icon;

    explicit LinkWindow(DesktopServices* desktop)
        : link(new ShellLink(&window, QStringLiteral("lnkWeb"), QStringLiteral("Visualizza guida in formato PDF"),
                             desktop, QStringLiteral("\"/opt/Velmora/Guida.pdf\""), QPoint(44, 10)))
        , icon(new PictureButton(&window, QStringLiteral("imgPDF"), QString(), QRect(8, 6, 27, 27)))
    {
        // After this, pressing the icon acts on the link as pressing its text does, as the icon
        // row below checks.
        link->addIcon(icon);
        window.resize(400, 60);
    }
};

// A window without a status line whose buttons come from a table: each notes its clicks.
struct TableWindow : QWidget {
    // Each handler appends its name, so the order of the list is the order of the clicks that
    // reached it.
    QList<QString> clicked;
    void help() { clicked << QStringLiteral("help"); }
    void cancel() { clicked << QStringLiteral("cancel"); }
    void go() { clicked << QStringLiteral("go"); }
};

} // namespace

void TestSharedWidgets::enterMovesAroundTheCycle()
{
    QWidget window;
    auto* a = new QLineEdit(&window);
    auto* b = new QLineEdit(&window);
    auto* c = new QLineEdit(&window);
    // Both Return and the keypad Enter advance, and from the last field the focus wraps to the
    // first.
    EnterCycle::install(&window, {a, b, c});
    window.show();
    // hasFocus is only true inside the active window, so the test waits for activation first.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Return);
    QVERIFY(b->hasFocus());
    QTest::keyClick(b, Qt::Key_Enter);
    QVERIFY(c->hasFocus());
    QTest::keyClick(c, Qt::Key_Return);
    QVERIFY(a->hasFocus());
}

void TestSharedWidgets::highlightFollowsTheFocus()
{
    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* price = new QLineEdit(&window);
    FieldHighlight::install(field);
    FieldHighlight::install(price, FieldHighlight::White);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Samples the centre pixel of a rendered copy of the field, where the fill shows.
    const auto fill = [](QLineEdit* e) { return e->grab().toImage().pixelColor(e->width() / 2, e->height() / 2); };
    const QColor yellow(0xFF, 0xFF, 0x00);
    // The fill of an unfocused field installed without White, alice blue.
    const QColor light(0xF0, 0xF8, 0xFF);
    price->setFocus();
    QCOMPARE(fill(price), yellow);
    QCOMPARE(fill(field), light);
    field->setFocus();
    QCOMPARE(fill(field), yellow);
    // price was installed with White, so unfocused it shows white instead of the light blue.
    QCOMPARE(fill(price), QColor(Qt::white));
    // The leftmost pixel differs from the fill, showing a sky-blue edge on the focused field.
    QCOMPARE(field->grab().toImage().pixelColor(0, field->height() / 2), QColor(0x87, 0xCE, 0xEB)); // sky blue
}

// A picture is named by its hint; a control with a caption keeps its caption as its name,
// and the hint becomes its description.
void TestSharedWidgets::hintsTellAScreenReaderWhatAControlDoes()
{
    QWidget window;
    auto* text = new QLabel(QStringLiteral("Pronto"), &window);
    auto* picture = new PictureButton(&window, QStringLiteral("cmdSalva"), QString(), QRect(0, 30, 40, 40));
    auto* lettered = new LetteredButton(&window, QStringLiteral("cmdStampa"), QStringLiteral("Stampa"));
    StatusLine status(text);
    status.hint(picture, QStringLiteral("Salva la scheda corrente."));
    status.hint(lettered, QStringLiteral("Stampa la scheda corrente."));
    // Reads the text a screen reader would get from the accessibility interface Qt provides for
    // the widget.
    const auto said = [](QWidget* w, QAccessible::Text kind) {
        return QAccessible::queryAccessibleInterface(w)->text(kind);
    };
    QCOMPARE(said(picture, QAccessible::Name), QStringLiteral("Salva la scheda corrente."));
    QCOMPARE(said(picture, QAccessible::Description), QStringLiteral("Salva la scheda corrente."));
    QCOMPARE(said(lettered, QAccessible::Name), QStringLiteral("Stampa"));
    QCOMPARE(said(lettered, QAccessible::Description), QStringLiteral("Stampa la scheda corrente."));
}

void TestSharedWidgets::statusLineShowsHintsAndBlanks()
{
    QWidget window;
    window.resize(300, 100);
    auto* text = new QLabel(QStringLiteral("Pronto"), &window);
    auto* button = new PictureButton(&window, QStringLiteral("cmdSalva"), QString(), QRect(0, 30, 40, 40));
    auto* box = new QWidget(&window);
    box->setGeometry(50, 30, 40, 40);
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(100, 30, 80, 24);
    StatusLine status(text);
    status.hint(button, QStringLiteral("Salva la scheda."));
    // Hovering box empties the status line rather than leaving the last hint.
    status.blank(box);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::mouseMove(button, QPoint(5, 5));
    QTRY_COMPARE(text->text(), QStringLiteral("Salva la scheda."));
    QTest::mouseMove(edit, QPoint(5, 5));
    // A widget given neither hint nor blank leaves the last hint in place; a plain QCOMPARE is
    // enough since nothing is expected to change.
    QCOMPARE(text->text(), QStringLiteral("Salva la scheda."));
    QTest::mouseMove(box, QPoint(5, 5));
    // QTRY_COMPARE waits for the hover to be delivered before the text empties.
    QTRY_COMPARE(text->text(), QString());
}

void TestSharedWidgets::pictureButtonsNeverTakeTheFocus()
{
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* picture = new PictureButton(&window, QStringLiteral("cmdNuovo"), QString(), QRect(0, 30, 40, 40));
    auto* lettered =
        new LetteredButton(&window, QStringLiteral("cmdFile"), QStringLiteral("Allega file"), QRect(50, 30, 148, 32));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTest::mouseClick(picture, Qt::LeftButton);
    QTest::mouseClick(lettered, Qt::LeftButton);
    QVERIFY(edit->hasFocus());
    QCOMPARE(picture->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(lettered->cursor().shape(), Qt::PointingHandCursor);
}

void TestSharedWidgets::tableWithoutStatusLineNamesAndColoursItsButtons()
{
    TableWindow window;
    window.resize(600, 100);
    // clang-format off
    static const ButtonRow<TableWindow> rows[] = {
        {"imgGuida", ":/ui/guida.svg", nullptr, {0, 0, 29, 28}, "Guida", &TableWindow::help},
        {"btnAnnulla", nullptr, "Annulla", {40, 0, 258, 45}, nullptr, &TableWindow::cancel, Palette::Cancel},
        {"btnApri", nullptr, "Apri", {300, 0, 258, 45}, nullptr, &TableWindow::go},
    };
    // clang-format on
    const QList<QAbstractButton*> made = ControlTable::buttons<TableWindow>(&window, &window, nullptr, rows);
    // Each row gives an object name, a picture resource or a caption, the geometry, a hint, the
    // handler and, for the cancel row, a Palette colour; the buttons are found by that name.
    auto* help = window.findChild<QAbstractButton*>(QStringLiteral("imgGuida"));
    auto* cancel = window.findChild<QAbstractButton*>(QStringLiteral("btnAnnulla"));
    auto* go = window.findChild<QAbstractButton*>(QStringLiteral("btnApri"));
    QVERIFY(help && cancel && go);
    // The returned list follows the table's order.
    QCOMPARE(made, (QList<QAbstractButton*>{help, cancel, go}));

    // With no status line to show it, the hint only names the picture for a screen reader.
    QCOMPARE(help->accessibleName(), QStringLiteral("Guida"));
    // No status line means the hint gives no description.
    QCOMPARE(help->accessibleDescription(), QString());
    // A row with a caption and no hint gets no accessible name of its own; its caption is its
    // text.
    QCOMPARE(cancel->accessibleName(), QString());
    QCOMPARE(cancel->text(), QStringLiteral("Annulla"));

    // The row's colour paints the plate; a row without one keeps the usual blue.
    const auto plate = [](QAbstractButton* b) { return b->grab().toImage().pixelColor(8, b->height() / 2); };
    // Sampled eight pixels in from the left at half height, inside the plate: the Cancel colour is
    // more red than blue.
    QVERIFY2(plate(cancel).red() > plate(cancel).blue(), qPrintable(plate(cancel).name()));
    QVERIFY2(plate(go).blue() > plate(go).red(), qPrintable(plate(go).name()));

    // The colour checks above worked on the hidden window; the clicks come after it is exposed.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(help, Qt::LeftButton);
    QTest::mouseClick(go, Qt::LeftButton);
    QTest::mouseClick(cancel, Qt::LeftButton);
    // The click order differs from the table order, so this proves each button calls its own row's
    // handler.
    QCOMPARE(window.clicked, (QList<QString>{"help", "go", "cancel"}));
}

void TestSharedWidgets::panelStaysCentred()
{
    QWidget window;
    QWidget* panel = WindowBackground::install(&window, QSize(200, 100));
    window.resize(600, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Centred: (600 - 200) / 2 = 200 across and (500 - 100) / 2 = 200 down; QTRY waits for the
    // resize to reach the panel.
    QTRY_COMPARE(panel->geometry(), QRect(200, 200, 200, 100));
    QCOMPARE(panel->size(), QSize(200, 100));
}

// Pressing the left button on the text or on its icon turns the text orange; releasing it
// turns it dark blue again and opens the target, unless the press slid off first.
void TestSharedWidgets::linkTurnsOrangeWhilePressedAndOpensOnRelease_data()
{
    QTest::addColumn<bool>("onIcon");
    QTest::addColumn<bool>("slidOff");
    QTest::newRow("text") << false << false;
    QTest::newRow("icon") << true << false;
    QTest::newRow("press sliding off the text") << false << true;
}
void TestSharedWidgets::linkTurnsOrangeWhilePressedAndOpensOnRelease()
{
    QFETCH(bool, onIcon);
    QFETCH(bool, slidOff);
    FakeDesktopServices desktop;
    LinkWindow w(&desktop);
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QCOMPARE(w.link->colour(), DarkBlue);
    QCOMPARE(w.link->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(w.icon->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(w.link->font().underline(), true);

    QWidget* target = onIcon ? static_cast<QWidget*>(w.icon) : w.link;
    QTest::mousePress(target, Qt::LeftButton, {}, QPoint(5, 5));
    // Pressing alone turns the text orange but opens nothing yet.
    QCOMPARE(w.link->colour(), Orange);
    QVERIFY(desktop.opened.isEmpty());
    // Sliding off means releasing 40 pixels past the link's right edge, in the link's own
    // coordinates.
    QTest::mouseRelease(target, Qt::LeftButton, {}, slidOff ? QPoint(w.link->width() + 40, 5) : QPoint(5, 5));
    QCOMPARE(w.link->colour(), DarkBlue);
    // The desktop gets the target string exactly as given to the link, quotes included, and
    // nothing when the press slid off.
    QCOMPARE(desktop.opened, slidOff ? QStringList{} : QStringList{QStringLiteral("\"/opt/Velmora/Guida.pdf\"")});
    VERIFY_DESKTOP(desktop);
}

QTEST_MAIN(TestSharedWidgets)
#include "tst_sharedwidgets.moc"
