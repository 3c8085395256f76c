#pragma once

#include <QDialog>

// The about box: the program's icon and name with its version, a second line, and a contact
// address.
class CAboutDlg : public QDialog {
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
