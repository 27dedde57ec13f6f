#include "BaseFolder.h"
#include "FakeDialogs.h"
#include "FakeShellOpener.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

const QByteArray ThreeNotes = "alpha~01/01/2001 - 01:01:01~a~\r\n"
                              "bravo~02/02/2002 - 02:02:02~b~\r\n"
                              "charlie~03/03/2003 - 03:03:03~c~\r\n";

// The status bar's messages as they came, each with whether the busy cursor was on.
struct Busy {
    QString message;
    bool busyCursor;
    bool operator==(const Busy&) const = default;
};

} // namespace

Q_DECLARE_METATYPE(Busy)

// Long work shows a busy cursor and a message in place of the status panels while it runs.
class LongWorkTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<BaseFolder> base;
    FakeDialogs dialogs;
    FakeShellOpener shell;
    std::unique_ptr<TForm1> form;
    QList<Busy> seen;

    void start(int busyFromNotes) {
        base->write("default.jw", ThreeNotes);
        form = std::make_unique<TForm1>(dialogs, shell);
        form->Form2 = new TForm2(form.get());
        form->BusyFromNotes = busyFromNotes;
        form->show();
        connect(form->statusBar(), &QStatusBar::messageChanged, form.get(),
                [this](const QString& message) {
                    const QCursor* cursor = QApplication::overrideCursor();
                    seen << Busy{message, cursor && cursor->shape() == Qt::WaitCursor};
                });
    }

private slots:
    void init() {
        base = std::make_unique<BaseFolder>();
        dialogs = FakeDialogs{};
        seen.clear();
    }
    void cleanup() {
        form.reset();
        base.reset();
    }

    void eachLongOperationShowsItselfAndTheTextsComeBack_data() {
        QTest::addColumn<QString>("message");
        QTest::newRow("open") << "Opening default.jw...";
        QTest::newRow("save") << "Saving saved.jw...";
        QTest::newRow("search") << "Searching the notes...";
        QTest::newRow("export") << "Exporting the notes...";
        QTest::newRow("print") << "Laying out the pages...";
    }
    void eachLongOperationShowsItselfAndTheTextsComeBack() {
        QFETCH(QString, message);
        start(0); // any work is long here
        const QString counter = form->StatusPanel[1]->text();
        const QString tag = QTest::currentDataTag();
        if (tag == "open") {
            dialogs.fileNames = {base->path("default.jw")};
            form->ToolbarButton975->click();
        } else if (tag == "save") {
            dialogs.fileNames = {base->path("saved.jw")};
            form->ToolbarButton974->click();
        } else if (tag == "search") {
            form->Form2->Edit1->setText("bravo");
            QTimer::singleShot(0, form->Form2, &QDialog::accept);
            form->ToolbarButton9710->click();
        } else if (tag == "export") {
            form->ToolbarButton9712->click();
        } else {
            dialogs.printFiles = {base->path("printed.pdf")};
            form->ToolbarButton971->click();
        }
        QCOMPARE(seen, (QList<Busy>{{message, true}, {QString(), false}}));
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(form->StatusPanel[1]->isVisible());
        QVERIFY(!form->StatusPanel[1]->text().isEmpty());
        if (tag == "open" || tag == "export" || tag == "print")
            QCOMPARE(form->StatusPanel[1]->text(), counter);
        QVERIFY(dialogs.errors.isEmpty());
    }

    void shortWorkAndFailuresLeaveNothingBehind() {
        start(1000);
        form->ToolbarButton9712->click();
        QVERIFY(seen.isEmpty());

        form->BusyFromNotes = 0;
        base->write("plain", "x");
        dialogs.fileNames = {base->path("plain/below.jw")};
        form->ToolbarButton974->click();
        QCOMPARE(dialogs.errors.size(), 1);
        QCOMPARE(seen.last(), (Busy{QString(), false}));
        QVERIFY(!QApplication::overrideCursor());
    }
};

QTEST_MAIN(LongWorkTest)
#include "LongWorkTest.moc"
