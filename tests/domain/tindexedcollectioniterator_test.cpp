// The iterator over indexed lists, used the way the program walks its lists.
#include <domain/tindexedcollectioniterator.h>

#include <domain/eassertionfailure.h>
#include <domain/tassociationlist.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<TRootObject *> Walk(IIterator &iterator)
{
    std::vector<TRootObject *> elements;
    // The loop has no step of its own: nextElement returns the current element and moves on.
    // Calling first makes the walk independent of where the iterator stood.
    for (iterator.first(); !iterator.done();)
        elements.push_back(iterator.nextElement());
    return elements;
}

TEST(TIndexedCollectionIteratorTest, over_an_empty_list_is_done_at_once)
{
    TAssociationList list;
    const auto iterator = list.createIterator();
    EXPECT_TRUE(iterator->done());
    // Going past the end raises instead of returning null, because null can be a stored element,
    // as in the next test.
    EXPECT_THROW(iterator->nextElement(), EAssertionFailure);
}

TEST(TIndexedCollectionIteratorTest, hands_out_every_element_in_order_then_restarts_on_first)
{
    TRootObject a, b;
    TAssociationList list;
    list.add(&a);
    list.add(nullptr);
    list.add(&b);
    const auto iterator = list.createIterator();

    // Positioned at the first element without a call to first.
    EXPECT_EQ(iterator->nextElement(), &a);
    // One element has already been taken, so a appears at the front again only because Walk
    // rewinds.
    EXPECT_EQ(Walk(*iterator), (std::vector<TRootObject *>{&a, nullptr, &b}));
    EXPECT_TRUE(iterator->done());
    EXPECT_EQ(Walk(*iterator), (std::vector<TRootObject *>{&a, nullptr, &b}));
}

TEST(TIndexedCollectionIteratorTest, sees_elements_added_after_it_was_created)
{
    TRootObject a;
    TAssociationList list;
    const auto iterator = list.createIterator();
    // The iterator was made over an empty list. That it now has an element to give shows that the
    // end is not fixed at creation.
    list.add(&a);
    EXPECT_FALSE(iterator->done());
    EXPECT_EQ(iterator->nextElement(), &a);
}

TEST(TIndexedCollectionIteratorTest, text_form_names_the_iterator)
{
    TAssociationList list;
    EXPECT_EQ(TIndexedCollectionIterator(list).asString(), QStringLiteral("IndexedCollectionIterator"));
}

} // namespace
