#include "Dialogs.h"
#include "ShellOpener.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Jotwell"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/jotwell.svg")));

    QtDialogs dialogs;
    QtShellOpener shell;
    TForm1 form1(dialogs, shell);
    TForm2 form2(&form1);
    form1.Form2 = &form2;
    form1.show();
    return application.exec();
}
