#include "app/CpondixApp.h"
#include "results/tlvResModelManager.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    int code = 1;
    {
        CpondixApp app;
        if (app.InitInstance(QApplication::arguments()))
            code = app.ExitInstance(QApplication::exec());
        // The main frame is gone and its loader with it: no one reads a case any more, so the
        // cases go before the application object.
        g_resModelManager.reset();
    }
    return code;
}
