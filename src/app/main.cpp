#include "Dialogs.h"
#include "Unit1.h"
#include "Unit3.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Jotwell"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/jotwell.svg")));

    QtDialogs dialogs;
    TForm1 form1(dialogs);
    TForm3 form3(dialogs, &form1);
    form1.Form3 = &form3;
    form1.show();
    return application.exec();
}
