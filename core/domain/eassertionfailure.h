// A broken precondition of the domain framework: a programming error, never
// a user's mistake.
#pragma once

#include <stdexcept>

class EAssertionFailure : public std::logic_error
{
public:
    EAssertionFailure()
        : std::logic_error("Assertion failure")
    {}
};
