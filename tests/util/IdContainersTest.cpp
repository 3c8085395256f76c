/*
 * Pins down the shared rules of the id containers: lookup by key, order, duplicates, ownership and
 * the numbering of ids. The pointer lists are filled with Tracked values, whose destructor raises
 * a counter in the test, so each deletion by a container can be counted. The two managers hand out
 * their own ids, and their tests check that removed or cleared ids do not come back.
 */
#include "util/tlvIdPtrVector.h"
#include "util/tlvIdVector.h"
#include "util/tlvIPVectorManager.h"
#include "util/tlvTreeDataMgr.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Counts destructions so the tests can see which values a container deleted.
struct Tracked {
    // The counter is held by reference, so a test declares it before the container that will
    // delete the values.
    explicit Tracked(int& deaths, int tag = 0) : m_deaths(deaths), m_tag(tag) {}
    virtual ~Tracked() { ++m_deaths; }
    int& m_deaths;
    int m_tag;
};

TEST(IdPtrVector, EmptyContainerFindsNothingAndHasNoBack)
{
    utils::tlvIdPtrVector<int, Tracked> list;
    EXPECT_EQ(list.Find(1), nullptr);
    EXPECT_EQ(list.Back(), nullptr);
    EXPECT_EQ(list.Size(), 0u);
}

TEST(IdPtrVector, DuplicateKeysFindAndRemoveOnlyTheFirst)
{
    int deaths = 0;
    talven::utils::tlvIdPtrVector<std::string, Tracked> list;
    list.Add("A", new Tracked(deaths, 1));
    list.Add("A", new Tracked(deaths, 2));
    EXPECT_EQ(list.Find("A")->m_tag, 1);
    EXPECT_TRUE(list.Remove("A"));
    // Remove deletes the value as well as the entry, and only for the first "A"; the second is
    // then the one found.
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(list.Find("A")->m_tag, 2);
    EXPECT_FALSE(list.Remove("B"));
}

TEST(IdPtrVector, RemovingTheMiddleKeepsTheOthersInOrder)
{
    int deaths = 0;
    utils::tlvIdPtrVector<int, Tracked> list;
    for (int key : {10, 20, 30})
        list.Add(key, new Tracked(deaths, key));
    ASSERT_TRUE(list.Remove(20));
    std::vector<int> keys;
    list.GetKeys(keys);
    EXPECT_EQ(keys, (std::vector<int>{10, 30}));
    EXPECT_EQ(list.At(0)->m_tag, 10);
    EXPECT_EQ(list.At(1)->m_tag, 30);
    EXPECT_EQ(list.Back()->m_tag, 30);
}

TEST(IdPtrVector, IndexAtSizeThrowsOutOfRange)
{
    int deaths = 0;
    utils::tlvIdPtrVector<double, Tracked> list;
    list.Add(1.5, new Tracked(deaths));
    // Caught by hand and not with EXPECT_THROW, because the message text is part of the check.
    try {
        list.At(1);
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "index is out of range");
    }
}

TEST(IdPtrVector, ClearDeletesEveryValueAndSkipsNull)
{
    int deaths = 0;
    {
        utils::tlvIdPtrVector<int, Tracked> list;
        list.Add(1, new Tracked(deaths));
        list.Add(2, static_cast<Tracked*>(nullptr));
        list.Add(3, new Tracked(deaths));
        // A null result therefore does not tell a null value from a missing key.
        EXPECT_EQ(list.Find(2), nullptr);
        list.Clear();
        // Two values were real, so two deaths; the null adds none.
        EXPECT_EQ(deaths, 2);
        EXPECT_EQ(list.Size(), 0u);
        // The list stays usable after Clear, and this value is left for the destructor to delete.
        list.Add(4, new Tracked(deaths));
    }
    EXPECT_EQ(deaths, 3); // the destructor clears too
}

TEST(IdVector, ValueFormFollowsTheSameRules)
{
    utils::tlvIdVector<std::string, int> counts;
    EXPECT_EQ(counts.Find("x"), nullptr);
    EXPECT_EQ(counts.Back(), nullptr);
    counts.Add("CASE", 1);
    counts.Add("OTHER", 2);
    counts.Add("CASE", 3);
    *counts.Find("CASE") += 10;
    // Find returns a pointer to the stored value, so adding 10 through it turns the first "CASE"
    // from 1 into 11 and leaves the later one at 3.
    EXPECT_EQ(counts.At(0), 11);
    EXPECT_EQ(*counts.Back(), 3);
    EXPECT_TRUE(counts.Remove("CASE"));
    EXPECT_EQ(*counts.Find("CASE"), 3);
    // Removing the first entry moves the others down one place, so "OTHER" goes from index 1 to 0.
    EXPECT_EQ(counts.KeyAt(0), "OTHER");
    // Two entries remain, so 2 is the first index out of range.
    EXPECT_THROW(counts.At(2), std::out_of_range);
}

} // namespace

namespace {

TEST(IdPtrVector, ListsOfTextsRefuseNull)
{
    talven::utils::tlvIdPtrVector<int, std::string> texts;
    // Add reports the refusal by returning false, and the size below shows that no entry was made.
    EXPECT_FALSE(texts.Add(1, static_cast<std::string*>(nullptr)));
    EXPECT_TRUE(texts.Add(2, new std::string("a")));
    EXPECT_EQ(texts.Size(), 1u);
}

TEST(TreeDataMgr, IdsStartAtOneAndContinueAfterClear)
{
    talven::utils::tlvTreeDataMgr<int, std::string> registry;
    EXPECT_EQ(registry.Add("SIM@3@0@ROOT"), 1);
    EXPECT_EQ(registry.Add("SIM@3@0@ROOT"), 2); // the same text twice gives two ids
    EXPECT_EQ(talven::utils::LookupTreeItemKey(registry, 2), "SIM@3@0@ROOT");
    // Id 0 is never handed out and 9 has not been reached; both give an empty text and no error.
    EXPECT_EQ(talven::utils::LookupTreeItemKey(registry, 0), "");
    EXPECT_EQ(talven::utils::LookupTreeItemKey(registry, 9), "");
    registry.Clear();
    EXPECT_EQ(talven::utils::LookupTreeItemKey(registry, 1), "");
    // Clear drops the items but not the counter, so an id kept from before it cannot find a newer
    // item.
    EXPECT_EQ(registry.Add("GEOGRID@INITPROP@PORO"), 3);

    int keyword = 5;
    talven::utils::tlvTreeDataMgr<int, talven::utils::tlvTreeDataMgrItem<int>> items;
    const int id = items.Add(std::make_unique<talven::utils::tlvTreeDataMgrItem<int>>(&keyword));
    // The same address comes back: the item refers to the caller's keyword and holds no copy, so
    // the keyword must outlive its use.
    EXPECT_EQ(items.Find(id)->GetData(), &keyword);
}

TEST(IPVectorManager, IdsStartAtZeroAndTheNewestIsCurrent)
{
    int deaths = 0;
    talven::utils::tlvIPVectorManager<Tracked> models;
    EXPECT_EQ(models.Add(new Tracked(deaths, 1)), 0);
    EXPECT_EQ(models.Add(new Tracked(deaths, 2)), 1);
    // Adding a model makes it current without a separate call.
    EXPECT_EQ(models.GetCurrentId(), 1);
    EXPECT_EQ(models.Find(0)->m_tag, 1);
    EXPECT_TRUE(models.Remove(0));
    EXPECT_EQ(deaths, 1);
    // One model is left, yet the new id is 2: ids come from a running count, not from the size, so
    // id 0 stays unused.
    EXPECT_EQ(models.Add(new Tracked(deaths, 3)), 2);
    EXPECT_EQ(models.Find(0), nullptr);
}

} // namespace
