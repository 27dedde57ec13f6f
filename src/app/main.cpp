#include "Dialogs.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Jotwell"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/jotwell.svg")));

    QtDialogs dialogs;
    TForm1 form1(dialogs);
    form1.show();
    return application.exec();
}
