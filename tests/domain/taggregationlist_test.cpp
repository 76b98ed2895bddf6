// Ownership of the list that owns its elements: which operations free an
// element, in which order, and which never do.
#include <domain/taggregationlist.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// One entry of the destruction log. Comparison takes id and list size together, so a single
// expectation shows which element was freed and whether it had already left the list by then.
struct TDestruction
{
    int id;
    int listSize; // size of the list while the element was freed; -1 once it is gone

    bool operator==(const TDestruction &other) const { return id == other.id && listSize == other.listSize; }
};

void PrintTo(const TDestruction &d, std::ostream *os)
{
    *os << "{id " << d.id << ", list size " << d.listSize << "}";
}

// Records its own destruction in a log shared by the test. It reaches the
// list through its owner, which is empty while the list is being destroyed.
class TCountedObject : public TRootObject
{
public:
    TCountedObject(int id, std::vector<TDestruction> &log, const std::unique_ptr<TAggregationList> &list)
        : FID(id)
        , FLog(log)
        , FList(list)
    {}
    // std::unique_ptr::reset stores the null pointer before it deletes the old object, so an
    // element freed by list.reset() logs -1. An element freed by deleteAt still finds the list and
    // logs its current size.
    ~TCountedObject() override { FLog.push_back({FID, FList ? FList->size() : -1}); }

private:
    int FID;
    std::vector<TDestruction> &FLog;
    const std::unique_ptr<TAggregationList> &FList;
};

class TAggregationListTest : public ::testing::Test
{
protected:
    TAggregationListTest()
        : list(std::make_unique<TAggregationList>())
    {}

    // Ownership passes to the list with add; the returned pointer is for looking at the element,
    // not for deleting it.
    TCountedObject *Add(int id)
    {
        auto *obj = new TCountedObject(id, log, list);
        list->add(obj);
        return obj;
    }

    void AddUpTo(int count)
    {
        for (int id = 1; id <= count; ++id)
            Add(id);
    }

    std::vector<int> FreedIDs() const
    {
        std::vector<int> ids;
        for (const TDestruction &d : log)
            ids.push_back(d.id);
        return ids;
    }

    // Declared before list and therefore destroyed after it: elements still in the list when the
    // fixture ends write to this log.
    std::vector<TDestruction> log;
    std::unique_ptr<TAggregationList> list;
};

TEST_F(TAggregationListTest, remove_hands_the_element_back_unfreed)
{
    AddUpTo(3);
    // From here until remove returns, both the pointer and the list count as owner, so remove has
    // to come before either is destroyed.
    std::unique_ptr<TRootObject> second(list->getItem(2));
    list->remove(second.get());
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(list->includes(second.get()));

    list.reset();
    EXPECT_EQ(FreedIDs(), (std::vector<int>{1, 3}));

    second.reset();
    EXPECT_EQ(FreedIDs(), (std::vector<int>{1, 3, 2}));
}

TEST_F(TAggregationListTest, delete_at_frees_the_element_after_taking_it_out)
{
    AddUpTo(3);
    list->deleteAt(2);
    // Three elements less the one taken out gives size 2. Freeing it before taking it out would
    // have logged 3.
    EXPECT_EQ(log, (std::vector<TDestruction>{{2, 2}}));
    EXPECT_EQ(list->size(), 2);
}

TEST_F(TAggregationListTest, delete_range_frees_highest_index_first)
{
    AddUpTo(4);
    list->deleteRange(2, 4);
    // Elements 4, 3 and 2 go in turn, and each logs the size left after its own removal: 3, 2, 1.
    EXPECT_EQ(log, (std::vector<TDestruction>{{4, 3}, {3, 2}, {2, 1}}));
    ASSERT_EQ(list->size(), 1);
}

TEST_F(TAggregationListTest, delete_range_over_the_whole_list_empties_it)
{
    AddUpTo(3);
    list->deleteRange(1, list->size());
    EXPECT_EQ(list->size(), 0);
    EXPECT_EQ(FreedIDs(), (std::vector<int>{3, 2, 1}));

    // The log still has three entries afterwards, so the list kept no pointer to an element it had
    // already freed.
    list.reset();
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(TAggregationListTest, destruction_frees_every_element_in_index_order)
{
    AddUpTo(3);
    // Element 4 is created last but sits at index 1, which tells index order apart from creation
    // order.
    list->insert(1, new TCountedObject(4, log, list));
    list.reset();
    EXPECT_EQ(FreedIDs(), (std::vector<int>{4, 1, 2, 3}));
}

TEST_F(TAggregationListTest, destruction_skips_a_null_entry)
{
    AddUpTo(3);
    std::unique_ptr<TRootObject> second(list->getItem(2));
    // setItem overwrites the slot without freeing what was there: 2 is missing from the log, and
    // second remains its owner.
    list->setItem(2, nullptr);
    list.reset();
    EXPECT_EQ(FreedIDs(), (std::vector<int>{1, 3}));
}

TEST_F(TAggregationListTest, delete_at_of_a_null_entry_only_shortens_the_list)
{
    AddUpTo(2);
    std::unique_ptr<TRootObject> first(list->getItem(1));
    list->setItem(1, nullptr);
    list->deleteAt(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(list->size(), 1);
}

} // namespace
