#include "util/TreeItemKey.h"

#include <gtest/gtest.h>

using namespace talven::utils;

namespace {

TEST(TreeItemKey, RootKeyRoundTrips)
{
    std::string key;
    MakeTreeItemKey(key, "SIM", 3, 0, "ROOT", "@");
    EXPECT_EQ(key, "SIM@3@0@ROOT");
    tlvTreeItemKeyRecord record;
    EXPECT_EQ(ParseTreeItemKey(key, record, "@"), 0);
    EXPECT_EQ(record.kind, "SIM");
    EXPECT_EQ(record.id, 3);
    EXPECT_EQ(record.depth, 0);
    EXPECT_EQ(record.name, "ROOT");
}

TEST(TreeItemKey, BadKeysGiveMinusOneAndLeaveTheRecord)
{
    for (const char* key : {"SIM@3@0@ROOT@X", "SIM@3@0@", "SIM@3@0", "SIM@x@0@ROOT", "SIM@3@1.5@ROOT", "SIM@@0@A",
                            "SIM@99999999999@0@A", ""}) {
        tlvTreeItemKeyRecord record{"kept", 7, 8, "kept"};
        EXPECT_EQ(ParseTreeItemKey(key, record, "@"), -1) << key;
        EXPECT_EQ(record.kind, "kept") << key;
        EXPECT_EQ(record.id, 7) << key;
    }
}

TEST(TreeItemKey, TreeItemDataParsesThreeOrMoreFields)
{
    const tlvTreeItemData data("WELL@2@1@PROD@OIL", "@");
    EXPECT_FALSE(data.m_invalid);
    EXPECT_EQ(data.m_kind, "WELL");
    EXPECT_EQ(data.m_caseId, 2);
    EXPECT_EQ(data.m_depth, 1);
    EXPECT_EQ(data.m_name, "OIL");
    EXPECT_EQ(data.GetField(3), "PROD");
    EXPECT_EQ(data.GetField(9), "");

    EXPECT_TRUE(tlvTreeItemData("SIM@3", "@").m_invalid);
    EXPECT_TRUE(tlvTreeItemData("SIM@x@0@ROOT", "@").m_invalid);
    EXPECT_EQ(tlvTreeItemData("", "@").m_kind, "");
}

} // namespace
