// The indexed-list rules shared by both list classes, on the list that owns
// nothing: the elements live in the fixture.
#include <domain/tassociationlist.h>

#include <domain/eassertionfailure.h>
#include <domain/tpredicate.h>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace {

// Accepts every object but the ones it is given; counts its evaluations.
class TRejectingPredicate : public TPredicate
{
public:
    // With no argument the set is empty and the predicate accepts everything. Objects are told
    // apart by address.
    explicit TRejectingPredicate(std::set<const TRootObject *> rejected = {})
        : FRejected(std::move(rejected))
    {}

    bool evaluate(const TRootObject *obj) override
    {
        // Counted before the lookup, so a rejection counts as an evaluation too.
        ++FEvaluations;
        return FRejected.count(obj) == 0;
    }

    int Evaluations() const { return FEvaluations; }

private:
    std::set<const TRootObject *> FRejected;
    int FEvaluations = 0;
};

class TAssociationListTest : public ::testing::Test
{
protected:
    void AddABC()
    {
        list.add(&a);
        list.add(&b);
        list.add(&c);
    }

    // Reads the list through its index bounds. On an empty list these are 1 and 0, so the loop
    // body does not run and the result is empty.
    std::vector<TRootObject *> Elements() const
    {
        std::vector<TRootObject *> elements;
        for (int i = list.getFirstIndex(); i <= list.getLastIndex(); ++i)
            elements.push_back(list.getItem(i));
        return elements;
    }

    // The elements are declared before the list and so outlive it. AddABC leaves x out, which
    // makes it the stranger for the tests on absent or rejected objects.
    TRootObject a, b, c, x;
    TAssociationList list;
};

using TElements = std::vector<TRootObject *>;

TEST_F(TAssociationListTest, empty_list_has_first_index_1_last_index_0_and_finds_nothing)
{
    EXPECT_EQ(list.size(), 0);
    EXPECT_EQ(list.getFirstIndex(), 1);
    EXPECT_EQ(list.getLastIndex(), 0);
    // Indexes start at 1, which leaves 0 free to mean not found. A null pointer is searched for
    // like any other value and is not found here either.
    EXPECT_EQ(list.indexOf(&a), 0);
    EXPECT_EQ(list.indexOf(nullptr), 0);
    EXPECT_FALSE(list.includes(&a));
}

TEST_F(TAssociationListTest, add_appends_at_1_based_positions)
{
    AddABC();
    EXPECT_EQ(Elements(), (TElements{&a, &b, &c}));
    EXPECT_EQ(list.getLastIndex(), 3);
    EXPECT_EQ(list.indexOf(&a), 1);
    EXPECT_EQ(list.indexOf(&c), 3);
    EXPECT_EQ(list.indexOf(&x), 0);
    EXPECT_TRUE(list.includes(&b));
    EXPECT_FALSE(list.includes(&x));
}

TEST_F(TAssociationListTest, duplicates_are_found_and_removed_first_occurrence_first)
{
    list.add(&a);
    list.add(&b);
    list.add(&a);
    EXPECT_EQ(list.indexOf(&a), 1);

    // Removes the entry at index 1 and leaves the second a, which moves from index 3 to 2.
    list.remove(&a);
    EXPECT_EQ(Elements(), (TElements{&b, &a}));
    EXPECT_EQ(list.indexOf(&a), 2);

    // Removing an object that is not in the list is no error and changes nothing.
    list.remove(&x);
    EXPECT_EQ(Elements(), (TElements{&b, &a}));
}

TEST_F(TAssociationListTest, insert_goes_before_the_element_at_the_index_and_after_the_last)
{
    list.add(&b);
    list.insert(1, &a);
    // Index size + 1 appends: {a, b} becomes {a, b, x}. The next insert at 3 then pushes x on to
    // 4, giving {a, b, c, x}.
    list.insert(3, &x);
    list.insert(3, &c);
    EXPECT_EQ(Elements(), (TElements{&a, &b, &c, &x}));
}

TEST_F(TAssociationListTest, delete_at_and_delete_range_take_elements_out)
{
    AddABC();
    list.add(&x);
    list.deleteAt(2);
    EXPECT_EQ(Elements(), (TElements{&a, &c, &x}));

    // A range whose end lies one below its start is empty and is accepted without an exception.
    // This lets deleteRange(1, size()) work on an empty list as well.
    list.deleteRange(3, 2);
    EXPECT_EQ(list.size(), 3);

    // The list is {a, c, x} by now, so 2 to 3 takes out c and x.
    list.deleteRange(2, 3);
    EXPECT_EQ(Elements(), (TElements{&a}));

    list.deleteRange(1, list.size());
    EXPECT_EQ(list.size(), 0);
}

TEST_F(TAssociationListTest, null_entries_can_be_stored_and_searched)
{
    AddABC();
    list.setItem(2, nullptr);
    EXPECT_EQ(Elements(), (TElements{&a, nullptr, &c}));
    EXPECT_EQ(list.indexOf(nullptr), 2);
    EXPECT_FALSE(list.includes(&b));
}

// add refuses silently, so a caller that needs to know must ask validateElement or look at the
// list afterwards. insert and setItem store the object without asking the constraint.
TEST_F(TAssociationListTest, rejected_add_changes_nothing_while_insert_and_set_item_ignore_the_constraint)
{
    AddABC();
    TRejectingPredicate rejectX({&x});
    ASSERT_TRUE(list.setElementConstraint(&rejectX));

    EXPECT_FALSE(list.validateElement(&x));
    EXPECT_NO_THROW(list.add(&x));
    EXPECT_EQ(Elements(), (TElements{&a, &b, &c}));

    list.insert(1, &x);
    // After the insert the list is {x, a, b, c}, so index 3 is b, and x now stands in the list
    // twice.
    list.setItem(3, &x);
    EXPECT_EQ(Elements(), (TElements{&x, &a, &x, &c}));
}

TEST_F(TAssociationListTest, constraint_rejecting_a_present_element_is_refused_after_evaluating_all)
{
    AddABC();
    TRejectingPredicate oldConstraint({&x});
    ASSERT_TRUE(list.setElementConstraint(&oldConstraint));
    // One evaluation for each of a, b and c: a new constraint is tried on the present elements
    // before it is taken over.
    EXPECT_EQ(oldConstraint.Evaluations(), 3);

    // Rejects the first element: the later ones are evaluated all the same.
    TRejectingPredicate newConstraint({&a});
    EXPECT_FALSE(list.setElementConstraint(&newConstraint));
    EXPECT_EQ(newConstraint.Evaluations(), 3);

    // The old constraint is still the one in force.
    list.add(&x);
    // The two constraints disagree on both objects: the old one rejects x and accepts a, the new
    // one the reverse. The result {a, b, c, a} can only come from the old one.
    list.add(&a);
    EXPECT_EQ(Elements(), (TElements{&a, &b, &c, &a}));
}

TEST_F(TAssociationListTest, empty_list_accepts_any_constraint_and_then_applies_it)
{
    TRejectingPredicate rejectA({&a});
    EXPECT_TRUE(list.setElementConstraint(&rejectA));
    // There is nothing to check at this point; the predicate first matters for the adds below.
    EXPECT_EQ(rejectA.Evaluations(), 0);

    list.add(&a);
    list.add(&b);
    EXPECT_EQ(Elements(), (TElements{&b}));
}

TEST_F(TAssociationListTest, null_constraint_removes_the_constraint)
{
    AddABC();
    TRejectingPredicate rejectX({&x});
    ASSERT_TRUE(list.setElementConstraint(&rejectX));

    // Null is a valid argument that switches the checking off, so x, refused until now, is
    // accepted and lands at index 4.
    EXPECT_TRUE(list.setElementConstraint(nullptr));
    EXPECT_TRUE(list.validateElement(&x));
    list.add(&x);
    EXPECT_EQ(list.indexOf(&x), 4);
}

TEST_F(TAssociationListTest, swap_exchanges_two_elements)
{
    AddABC();
    list.swap(1, 3);
    EXPECT_EQ(Elements(), (TElements{&c, &b, &a}));
    // Equal indexes are allowed and pass swap's own check, since the element is where it should
    // be.
    list.swap(2, 2);
    EXPECT_EQ(Elements(), (TElements{&c, &b, &a}));
}

// A list whose setItem drops the write, so that swap's check has to fail.
class TReadOnlyItemsList : public TAssociationList
{
public:
    void setItem(int, TRootObject *) override {}
};

// swap writes through the virtual setItem. With the writes dropped the list stays {a, b}, and swap
// notices that index 1 does not hold b.
TEST_F(TAssociationListTest, swap_that_does_not_exchange_raises_assertion_failure)
{
    TReadOnlyItemsList readOnly;
    readOnly.add(&a);
    readOnly.add(&b);
    try {
        readOnly.swap(1, 2);
        FAIL() << "swap did not raise";
    } catch (const EAssertionFailure &e) {
        EXPECT_STREQ(e.what(), "Assertion failure");
    }
}

TEST_F(TAssociationListTest, text_form_is_three_stars)
{
    EXPECT_EQ(list.asString(), QStringLiteral("***"));
}

TEST_F(TAssociationListTest, typed_access_gives_the_element_itself)
{
    list.add(&a);
    EXPECT_EQ(list.getItemAs<TRootObject>(1), &a);
}

// Index preconditions on a list of two elements.
struct TIndexCase
{
    const char *name;
    // Gets the list under test and a spare object that is not in it; the cases that need just
    // indexes ignore the object.
    std::function<void(TAssociationList &, TRootObject *)> operation;
};

// googletest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const TIndexCase &c, std::ostream *os)
{
    *os << c.name;
}

class TAssociationListIndexTest : public ::testing::TestWithParam<TIndexCase>
{
};

// The list has two elements, so 1 and 2 are valid for access, and insert takes 3 as well, which is
// why its upper case uses 4. swap(1, 3) and deleteRange(2, 3) each start with a valid index and
// must still change nothing before they raise.
TEST_P(TAssociationListIndexTest, out_of_range_raises_assertion_failure_and_leaves_the_list)
{
    TRootObject first, second, other;
    TAssociationList list;
    list.add(&first);
    list.add(&second);
    try {
        GetParam().operation(list, &other);
        FAIL() << "no exception";
    } catch (const EAssertionFailure &e) {
        EXPECT_STREQ(e.what(), "Assertion failure");
    }
    // An assertion that ends the test, because getItem below would itself raise on a shorter list.
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.getItem(1), &first);
    EXPECT_EQ(list.getItem(2), &second);
}

// One case a line reads as the table it is.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Indexes, TAssociationListIndexTest,
    ::testing::Values(
        TIndexCase{"getItem_0", [](TAssociationList &l, TRootObject *) { l.getItem(0); }},
        TIndexCase{"getItem_size_plus_1", [](TAssociationList &l, TRootObject *) { l.getItem(3); }},
        TIndexCase{"getItem_negative", [](TAssociationList &l, TRootObject *) { l.getItem(-1); }},
        TIndexCase{"setItem_0", [](TAssociationList &l, TRootObject *o) { l.setItem(0, o); }},
        TIndexCase{"setItem_size_plus_1", [](TAssociationList &l, TRootObject *o) { l.setItem(3, o); }},
        TIndexCase{"swap_with_size_plus_1", [](TAssociationList &l, TRootObject *) { l.swap(1, 3); }},
        TIndexCase{"insert_0", [](TAssociationList &l, TRootObject *o) { l.insert(0, o); }},
        TIndexCase{"insert_size_plus_2", [](TAssociationList &l, TRootObject *o) { l.insert(4, o); }},
        TIndexCase{"deleteAt_0", [](TAssociationList &l, TRootObject *) { l.deleteAt(0); }},
        TIndexCase{"deleteAt_size_plus_1", [](TAssociationList &l, TRootObject *) { l.deleteAt(3); }},
        TIndexCase{"deleteRange_past_the_end", [](TAssociationList &l, TRootObject *) { l.deleteRange(2, 3); }}),
    [](const ::testing::TestParamInfo<TIndexCase> &info) { return std::string(info.param.name); });
// clang-format on

} // namespace
