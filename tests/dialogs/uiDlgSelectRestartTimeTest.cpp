/*
 * Checks that a settings tree without report times leaves the list empty, and that accepting then
 * stores -1.
 */
#include "dialogs/uiDlgSelectRestartTime.h"

#include <QComboBox>

#include <gtest/gtest.h>

TEST(uiDlgSelectRestartTime, ACaseWithoutReportTimesListsNothingAndOkWritesMinusOne)
{
    boost::property_tree::ptree settings;
    settings.put("model.id", 987654);
    uiDlgSelectRestartTime dialog(settings);
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.m_timeCombo->count(), 0);
    dialog.accept();
    EXPECT_EQ(settings.get<int>("model.time"), -1);

    // Cancel writes nothing.
    boost::property_tree::ptree untouched;
    // A fresh tree is needed because accept() already wrote model.time into the first.
    uiDlgSelectRestartTime cancelled(untouched);
    cancelled.OnInitDialog();
    cancelled.reject();
    EXPECT_FALSE(untouched.get_optional<int>("model.time"));
}
