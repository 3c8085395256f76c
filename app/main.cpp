#include "app/CpondixApp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    int code = 1;
    {
        CpondixApp app;
        if (app.InitInstance(QApplication::arguments()))
            code = app.ExitInstance(QApplication::exec());
    }
    return code;
}
