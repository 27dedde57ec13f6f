#include "Dialogs.h"
#include "ShellOpener.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"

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
    TForm3 form3(dialogs, &form1);
    form1.Form3 = &form3;
    TForm4 form4(shell, &form1);
    form1.Form4 = &form4;
    form1.show();
    return application.exec();
}
