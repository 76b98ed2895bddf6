// Test helper: the message of the EPlovaError an action throws.
#pragma once

#include <util/eplovaerror.h>

#include <gtest/gtest.h>

#include <functional>

/// Fails the test when `action` throws no EPlovaError.
inline QString ErrorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const EPlovaError &error) {
        return error.Message();
    }
    ADD_FAILURE() << "no EPlovaError thrown";
    return {};
}
