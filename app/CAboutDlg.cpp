/*
 * Builds the about box once, in the constructor, as a grid: the icon on the left, three text rows
 * beside it, and an OK button below that closes the dialog through accept.
 */
#include "app/CAboutDlg.h"

#include "app/Resource.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("About pondix");
    auto* layout = new QGridLayout(this);
    auto* icon = new QLabel(this);
    // Without a window icon the style's standard computer icon stands in, so the label is not left
    // blank.
    icon->setPixmap(windowIcon().isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32)
                                          : windowIcon().pixmap(32, 32));
    layout->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(new QLabel("pondix, Version 1.0", this), 0, 1);
    layout->addWidget(new QLabel(QString::fromUtf8("油藏数值模拟结果分析与特征建模工作台"), this), 1, 1);
    // The address is shown, not opened: the program starts no other program for it.
    auto* link = new QLabel("pondix@localhost", this);
    // The control id goes into the object name, which lets findChild reach the label.
    link->setObjectName(QString("control-%1").arg(IDC_ABOUT_LINK));
    link->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(link, 2, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons, 3, 0, 1, 2);
}
