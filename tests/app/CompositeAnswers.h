#pragma once

#include "platform/ModalRunner.h"

#include <QStringList>

// Scripted answers to the composite page's dialogs: the data selection with these cases, groups,
// wells and quantities ticked and history on, and the page layout with rows and columns.
platform::ModalRunner CompositeSelectionAnswer(QStringList cases, QStringList groups, QStringList wells,
                                               QStringList quantities);
platform::ModalRunner PageLayoutAnswer(int rows, int columns);
