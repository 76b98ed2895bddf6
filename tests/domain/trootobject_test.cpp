// The default text form of a domain object is its class name.
#include <domain/trootobject.h>

#include <domain/tcropobject.h>
#include <domain/torbikscenario.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each object is held through a base-class pointer, so the checks pass only if asString() finds
// the class at run time. A name fixed in the base would give "TRootObject" for the crop and
// scenario too.
TEST(TRootObjectTest, text_form_is_the_dynamic_class_name)
{
    const std::unique_ptr<TRootObject> root = std::make_unique<TRootObject>();
    const std::unique_ptr<TRootObject> crop = std::make_unique<TCropObject>();
    const std::unique_ptr<TRootObject> scenario = std::make_unique<TOrbikScenario>();
    EXPECT_EQ(root->asString(), QStringLiteral("TRootObject"));
    EXPECT_EQ(crop->asString(), QStringLiteral("TCropObject"));
    EXPECT_EQ(scenario->asString(), QStringLiteral("TOrbikScenario"));
}

} // namespace
