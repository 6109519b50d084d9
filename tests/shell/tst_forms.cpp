#include "runningprogram.h"

#include "catalogues/cataloguepane.h"
#include "controls/basic/notification.h"
#include "controls/basic/textfield.h"
#include "controls/basic/updown.h"
#include "controls/calendar/datepicker.h"
#include "controls/images/imagemanager.h"
#include "controls/list/listview.h"
#include "controls/navigation/navigationbar.h"
#include "controls/navigation/treeview.h"
#include "lists/lists.h"
#include "platform/conversions.h"
#include "shell/frames.h"
#include "shell/frmdptask.h"
#include "shell/moduleforms.h"
#include "shell/recordentrybar.h"
#include "shell/spopu.h"
#include "support/drawntext.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QToolButton>

using namespace std::chrono_literals;

namespace {

/// Puts \a text into the field, leaves it with \a key, and gives what it then holds.
QString enter(QLineEdit &field, const QString &text, Qt::Key key = Qt::Key_Tab)
{
    field.setFocus();
    field.setText(text);
    QTest::keyClick(&field, key);
    return field.text();
}

} // namespace

class TestForms : public QObject
{
    Q_OBJECT

private slots:
    void onlyAFutureTreatmentDayIsAnnounced()
    {
        RunningProgram program;
        program.goTo(TabId::Patientenrechnung);
        const RecordEntryBar &bar = *program.window().frmRahm1;
        Notification &notification = *program.window().popCont1;
        const QDate today = QDate::currentDate();
        QCOMPARE(bar.txtDatu1->text(), today.toString("dd.MM.yyyy"));

        QCOMPARE(enter(*bar.txtDatu1, "5.3.10"), "05.03.2010");
        QVERIFY(bar.cmbTypen->hasFocus());
        QCOMPARE(program.state().datBehTag, QList{QDate(2010, 3, 5)});
        QCOMPARE(enter(*bar.txtDatu1, "morgen", Qt::Key_Backtab), "morgen");
        QVERIFY(bar.cmbTypen->hasFocus());
        enter(*bar.txtDatu1, dateText(today) + " 23:59");
        QVERIFY(notification.isHidden());
        QCOMPARE(bar.txtDatu1->cursorPosition(), 0); // Or only the time would show.
        bar.txtDatu1->setFocus();
        QTRY_COMPARE(bar.txtDatu1->selectedText(), bar.txtDatu1->text());
        QCOMPARE(bar.txtDatu1->cursorPosition(), 0);

        const QString tomorrow = enter(*bar.txtDatu1, dateText(today.addDays(1)));
        QVERIFY(notification.isVisible());
        QCOMPARE(notification.windowTitle(), tomorrow + " liegt in der Zukunft!");
        QStringList texts;
        for (const DrawnText &drawn : drawnTexts(notification))
            texts << drawn.text;
        QVERIFY2(texts.join(' ').contains("Der Behandlungstag " + tomorrow + " liegt in der Zukunft"),
                 qPrintable(texts.join('|')));

        // The bar names its controls to a screen reader.
        QStringList names;
        for (const QWidget *control :
             QWidgetList{bar.txtDatu1, bar.btnDatu1, bar.cmbTypen, bar.cmbZiffe, bar.cmbBezei})
            names << control->accessibleName();
        QCOMPARE(names.join('|'), "Behandlungstag|Öffnet den Auswahlkalender|Eintragstyp|Ziffer|Bezeichnung");
    }

    void upDownStepsOnlyADate()
    {
        RunningProgram program;
        program.goTo(TabId::Patientenrechnung);
        const RecordEntryBar &bar = *program.window().frmRahm1;
        const auto buttons = bar.UpDown1->findChildren<QToolButton *>();
        // A button that shows only an arrow says what it does when the pointer rests on it, and to a screen
        // reader.
        for (const auto &[button, name] :
             {std::pair(buttons.at(0), "Einen Tag später"), {buttons.at(1), "Einen Tag früher"}}) {
            QCOMPARE(button->toolTip(), name);
            QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), name);
        }
        // They fill the narrow control, one above the other.
        const QRect up = buttons.at(0)->geometry();
        const QRect down = buttons.at(1)->geometry();
        QVERIFY(bar.UpDown1->width() < bar.txtDatu1->height());
        QCOMPARE(up.topLeft(), QPoint(0, 0));
        QCOMPARE(down.topLeft(), up.bottomLeft() + QPoint(0, 1));
        QCOMPARE(down.bottomRight(), bar.UpDown1->rect().bottomRight());
        QVERIFY(qAbs(up.height() - down.height()) <= 1);
        const auto step = [&](const QString &text, int button) {
            bar.txtDatu1->setText(text);
            QTest::mouseClick(buttons.at(button), Qt::LeftButton);
            return bar.txtDatu1->text();
        };
        QCOMPARE(step("31.12.2019", 0), "01.01.2020");
        QCOMPARE(step("1.3.20", 1), "29.02.2020");
        QCOMPARE(step("kein Datum", 0), "kein Datum");
        // A step out of the four-digit years would leave a date that the field reads no more.
        QCOMPARE(step("31.12.9999", 0), "31.12.9999");
        QCOMPARE(step("31.12.9999", 1), "30.12.9999");
        QCOMPARE(step("01.01.1000 08:00", 1), "01.01.1000 08:00");
        QCOMPARE(step("01.01.1000 08:00", 0), "02.01.1000 08:00:00");

        bar.txtDatu1->setText("31.12.2019");
        QTest::mousePress(buttons.at(0), Qt::LeftButton);
        QTest::qWait(1500); // held, it goes on stepping
        QTest::mouseRelease(buttons.at(0), Qt::LeftButton);
        QVERIFY(QDate::fromString(bar.txtDatu1->text(), "dd.MM.yyyy") > QDate(2020, 1, 2));
    }

    void colourTablesCountFromOneWithRedInTheLowestByte()
    {
        RunningProgram program;
        QCOMPARE(program.state().lngLabFar, (std::array{0, 255, 16711680, 65280}));
        const auto &palette = program.state().lngFarPal;
        QCOMPARE((QList{palette[0], palette[2], palette[17], palette[20]}),
                 (QList{0, 12632319, 25800, 8421440}));
    }

    void combosClearAndOpen()
    {
        RunningProgram program;
        program.goTo(TabId::Patientenrechnung);
        const RecordEntryBar &bar = *program.window().frmRahm1;
        bar.cmbBezei->setEditText("alt");
        bar.cmbZiffe->setFocus();
        QCOMPARE(bar.cmbBezei->currentText(), "");
        QTest::keyClicks(bar.cmbZiffe, "250\t");
        QCOMPARE(bar.cmbZiffe->currentText(), "");

        bar.cmbBezei->addItem("Beratung");
        bar.cmbBezei->setEditText("x");
        QTest::keyClick(bar.cmbBezei, Qt::Key_Down);
        QTRY_VERIFY(bar.cmbBezei->view()->isVisible());
        QCOMPARE(bar.cmbBezei->currentText(), "x");
    }

    void printedFormFieldsAreNormalised()
    {
        RunningProgram program;
        program.goTo(TabId::Belege);
        const PrintedFormFrame &frame = *program.window().frmRahm4;
        QStringList names;
        for (const QWidget *field :
             QWidgetList{frame.txtDaVon, frame.txtDaBis, frame.txtDaNeu, frame.txtSumme, frame.txtReTex})
            names << field->accessibleName();
        QCOMPARE(names.join('|'), "Datum von|Datum bis|Neues Datum|Betrag|Belegtext");
        QCOMPARE(frame.txtSumme->alignment(), Qt::AlignRight);
        QCOMPARE(enter(*frame.txtSumme, "1234567,89", Qt::Key_Return), "1.234.567,89");
        QVERIFY(frame.txtReTex->hasFocus());
        QCOMPARE(enter(*frame.txtSumme, "viel"), "0,00");
        for (QLineEdit *field : {frame.txtDaVon, frame.txtDaBis, frame.txtDaNeu}) {
            QCOMPARE(enter(*field, "1.2.24"), "01.02.2024");
            QCOMPARE(field->cursorPosition(), 0);
            QCOMPARE(enter(*field, "31.2.24"), "31.2.24");
        }
    }

    void invoiceTotalsAreShownNotEntered()
    {
        RunningProgram program;
        QStringList captions;
        for (const QLineEdit *total : program.window().frmRahm2->findChildren<QLineEdit *>()) {
            captions << total->accessibleName();
            QVERIFY(total->isReadOnly());
            QCOMPARE(total->focusPolicy(), Qt::NoFocus);
            QCOMPARE(total->alignment(), Qt::AlignRight);
        }
        QCOMPARE(captions, QStringList({"Gesamt", "Differenz", "Anzahlungen"}));
    }

    void thePrintedFormsTextGivesWayInALowFrame()
    {
        RunningProgram program;
        program.goTo(TabId::Belege);
        PrintedFormFrame &frame = *program.window().frmRahm4;
        const int fields = frame.txtReTex->y();
        // Each caption stands above its field, and nothing covers another.
        const QList<QWidget *> parts = frame.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (const QWidget *part : parts) {
            if (const auto *label = qobject_cast<const QLabel *>(part)) {
                QCOMPARE(label->buddy()->x(), label->x());
                QVERIFY(label->buddy()->y() > label->geometry().bottom());
            }
            const auto covers = [&](const QWidget *other) {
                return other->geometry().intersects(part->geometry());
            };
            QCOMPARE(std::ranges::count_if(parts, covers), 1);
        }
        for (const int height : {frame.height(), fields + 30}) {
            frame.resize(frame.width(), height);
            QCoreApplication::processEvents();
            // The fields above keep their place, and the frame's margin stays below the text.
            QCOMPARE(frame.txtReTex->y(), fields);
            QCOMPARE(height - frame.txtReTex->geometry().bottom() - 1, 12);
        }
    }

    void notificationsTakeTheLowestFreeSlot()
    {
        RunningProgram program({{"System", "PopTim", "40"}});
        program.state().programFolder = "\\nowhere"; // The close button has no picture.
        const auto all = program.window().notifications();
        const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
        for (const char *caption : {"1", "2", "3", "4"})
            SPopu(program.state(), program.window(), caption, "Text", 801);
        for (int slot = 0; const Notification *notification : all) {
            QCOMPARE(notification->displayTime(), 40s);
            QCOMPARE(QRect(notification->pos(), notification->size()),
                     QRect(workArea.width() - 300, workArea.height() - 120 * (slot + 1), 300, 120));
            QCOMPARE(notification->windowTitle(), QString::number(++slot));
        }
        const QList<QLabel *> labels = all[0]->findChildren<QLabel *>();
        const auto label = [&labels](const QString &text) {
            return *std::ranges::find(labels, text, &QLabel::text);
        };
        QCOMPARE(label("1")->geometry(), QRect(10, 20, 280, 20));
        QCOMPARE(label("Text")->geometry(), QRect(80, 50, 210, 50));
        QVERIFY(label("1")->font().bold() && !label("Text")->font().bold());
        QCOMPARE(label("Text")->font().pointSize(), 10);
        QCOMPARE(all[0]->findChild<QToolButton *>()->text(), "Schließen");

        for (QLabel *item : all[0]->findChildren<QLabel *>())
            QTest::mouseClick(item, Qt::LeftButton);
        QVERIFY(all[0]->isVisible());
        QTest::mouseClick(all[0]->findChild<QToolButton *>(), Qt::LeftButton);
        QVERIFY(all[0]->isHidden() && all[1]->isVisible());

        all[0]->setDisplayTime(20ms);
        SPopu(program.state(), program.window(), "5", "Text", 801);
        QCOMPARE(all[0]->windowTitle(), "5");
        QCOMPARE(all[0]->findChildren<QLabel *>().size(), 3);
        QTRY_VERIFY(all[0]->isHidden());

        program.state().blnPopFen = false;
        SPopu(program.state(), program.window(), "6", "Text", 801);
        QVERIFY(all[0]->isHidden());
    }

    void aCatalogueThatFindsNothingNotifies()
    {
        RunningProgram program;
        static_cast<CataloguePane &>(program.forms().form(PanId::PanKatGE)).FSuGr();
        QVERIFY(program.window().popCont1->isVisible());
        QCOMPARE(program.window().popCont1->windowTitle(), "Eintrag nicht gefunden");
    }

    void navigationBarHasItsOwnFontAndToolTips()
    {
        RunningProgram program({{"Layout", "FntGro", "14"}, {"ToolTips", "9004", "Rechnungen"}});
        QCOMPARE(program.moduleItem(ShtId::Finanz)->font().pointSize(), 14);
        QCOMPARE(program.forms().termin().dtpDatu7->font(), QApplication::font());
        QCOMPARE(program.moduleItem(ShtId::Finanz)->toolTip(), "Rechnungen");
        QCOMPARE(program.moduleItem(ShtId::Labor)->toolTip(), "");
        QCOMPARE(program.forms().navigationPane().shtCut01->accessibleName(), "Module");
    }

    void screenReadersNameEachListAndTree()
    {
        RunningProgram program;
        const Lists lists = program.forms().lists();
        const std::pair<ListId, QString> names[] = {
            {ListId::repCont1, "Posten, Buchungen oder Termine"},
            {ListId::repCont2, "Adressen"},
            {ListId::repCont3, "Rechnungen des Patienten"},
            {ListId::repCont4, "Rechnungen"},
            {ListId::repCont5, "Belege, Berichte oder Aufträge"},
            {ListId::repCont6, "Einträge"},
            {ListId::repCont8, "Katalog"},
        };
        for (const auto &[list, name] : names) {
            const auto *table = lists[list].findChild<QAbstractItemView *>();
            QVERIFY(table);
            QCOMPARE(table->accessibleName(), name);
        }
        QCOMPARE(program.forms().adresse().trvList1->accessibleName(), "Adressgruppen");
        QCOMPARE(program.forms().kataloge().trvList2->accessibleName(), "Kataloggruppen");
    }

    void monthPickerStartsThirtyDaysBackIfThereIsRoom()
    {
        frmSC_Termin form;
        const DatePicker &picker = *form.dtpDatu7;
        const QDate today = QDate::currentDate();
        form.resize(290, 600);
        form.show();
        QCOMPARE(picker.firstMonth().month(), today.addDays(-30).month());
        form.resize(100, 200);
        QTRY_COMPARE(picker.firstMonth().month(), today.month());
        // Both fill the form; the view shows one of them.
        QCOMPARE(picker.geometry(), form.rect());
        QCOMPARE(form.frmRahm1->geometry(), form.rect());

        QVERIFY(picker.multipleSelection());
        QCOMPARE(picker.todayButtonCaption() + '|' + picker.noneButtonCaption() + '|' + picker.toolTip(),
                 "Markiere Heute|Markiere Keine|Markieren Sie bitte den gewünschten Tag");
        QCOMPARE(picker.dayLook({2024, 3, 3}).textColor, Qt::red);
    }

    void aCatalogueGroupOpensItsFolderOnlyWhileBusy()
    {
        RunningProgram program;
        program.goTo(TabId::Eintraege);
        TreeView &tree = *program.forms().kataloge().trvList2;
        tree.addNode("K1", "Gruppe", 580);
        for (const auto &[busy, image] : {std::pair(false, 580), {true, 581}}) {
            program.state().blnBeschf = busy;
            QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                              tree.visualItemRect(tree.topLevelItem(0)).center());
            QCOMPARE(tree.topLevelItem(0)->icon(0).pixmap(16).toImage(),
                     program.window().imgManag->icon(image).pixmap(16).toImage());
        }
    }

    void dropChoosesTheAddressGroup()
    {
        RunningProgram program;
        program.goTo(TabId::Adressen);
        TreeView &tree = *program.forms().adresse().trvList1;
        QCOMPARE(tree.selectedNode(), "P01");
        // One open root holds the address groups, in their order.
        const std::tuple<QString, QString, int> nodes[] = {
            {"P00", "Adressen", 667},        {"P01", "Adressgruppen", 579},
            {"P02", "Mandanten", 648},       {"P03", "Serienbriefadressen", 583},
            {"P05", "Outlookadressen", 646}, {"P04", "Eigene Filter", 580},
        };
        QTreeWidgetItem *item = tree.topLevelItem(0);
        QCOMPARE(tree.topLevelItemCount(), 1);
        QCOMPARE(item->childCount(), std::size(nodes) - 1);
        for (const auto &[key, text, image] : nodes) {
            QVERIFY(item);
            QCOMPARE(tree.nodeAt(tree.visualItemRect(item).center()), key);
            QCOMPARE(item->text(0), text);
            QCOMPARE(item->icon(0).pixmap(16).toImage(),
                     program.window().imgManag->icon(image).pixmap(16).toImage());
            item = tree.itemBelow(item);
        }
        const auto dropAt = [&tree](const QPoint &position) {
            const QMimeData data;
            QDragEnterEvent enter(position, Qt::CopyAction, &data, Qt::LeftButton, {});
            QDragMoveEvent move(position, Qt::CopyAction, &data, Qt::LeftButton, {});
            QDropEvent drop(position, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(tree.viewport(), &enter);
            QApplication::sendEvent(tree.viewport(), &move);
            const QString highlighted = tree.dropHighlight();
            QApplication::sendEvent(tree.viewport(), &drop);
            return highlighted;
        };

        program.state().udtSuAdre.text = "M";
        QCOMPARE(dropAt(tree.viewport()->rect().bottomLeft()), "");
        QCOMPARE(program.state().udtSuAdre.text, "M");

        QCOMPARE(dropAt(tree.visualItemRect(tree.topLevelItem(0)->child(2)).center()), "P03");
        QCOMPARE(tree.dropHighlight(), "");
        QCOMPARE(program.state().strAktKno, "P03");
        QCOMPARE(program.state().udtSuAdre, udtSuLeer);

        program.goTo(TabId::Mandanten);
        QCOMPARE(tree.selectedNode(), "P02");
        QCOMPARE(program.state().strAktKno, "P02");
    }

    void patientFieldsShareWhatThePictureLeaves()
    {
        frmSC_Patient form;
        form.resize(200, 337);
        form.show();
        QCOMPARE(form.txtDeta4->geometry(), QRect(3, 137, 194, 100));
        QCOMPARE(form.txtDeta2->geometry(), QRect(3, 238, 194, 96));
        QCOMPARE(form.picBild1->geometry(), QRect(3, 3, 93, 93));
        QCOMPARE(form.picBild2->geometry(), form.picBild1->geometry());
        // The patient's details begin at the top left, and break where the line ends.
        QCOMPARE(form.lblDeta5->alignment(), Qt::AlignTop | Qt::AlignLeft);
        QVERIFY(form.lblDeta5->wordWrap());
        QCOMPARE(form.txtDeta4->accessibleName() + '|' + form.txtDeta2->accessibleName(),
                 "Oberer Patiententext|Unterer Patiententext");
        form.resize(100, 100);
        QTRY_COMPARE(form.txtDeta2->height(), 0);
        QCOMPARE(form.lblDeta5->width(), 0);
    }
};

PRAXIS_TEST_MAIN(TestForms)
#include "tst_forms.moc"
